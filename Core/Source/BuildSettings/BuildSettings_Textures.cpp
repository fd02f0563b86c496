#include "Core/Source/BuildSettings/BuildSettings_Textures.h"

#include "Core/Source/BuildSettings/BuildSettingsFieldTable.h"
#include "Core/Source/PortingManager.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Include/RTTI/ClassRegistration.h"
#include "ZarnelKernel/Source/Utilities/TextUtils.h"

#include <cstddef>
#include <string>

namespace zk {

ZK_RTTI_IMPLEMENT(CBuildSettings_Textures, CBuildSettings_ResourcesSetBase, 0)

namespace {

const char* const kAlphaGroup = "Optimize For Size (alpha)";
const std::string kColorDownscale = std::string(kAlphaGroup) + ".Color Downscale";
const std::string kAlphaDownscale = std::string(kAlphaGroup) + ".Alpha Downscale";

bool IsJpg(const SAtlasFormat& format) {
    return format.m_ContainerFormat == ETextureContainer::JPG && format.m_TextureFormat == ETextureFormat::JPG;
}

// An integer key of a device type: decimal or "0x" hexadecimal; fallback
// when missing or not a whole number.
int32_t IntKey(const IDeviceTypeInfo& info, const std::string& key, int32_t fallback) {
    const char* text = info.GetValue(key.c_str());
    int32_t value = 0;
    return text && ParseInt(text, value) ? value : fallback;
}

bool BoolKey(const IDeviceTypeInfo& info, const std::string& key) {
    const char* text = info.GetValue(key.c_str());
    bool value = false;
    return text && ParseBool(text, value) && value;
}

}  // namespace

bool CBuildSettings_Textures::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CBuildSettings_Textures;
    BuildSettingsFieldTable<C> fields(type);
    fields.Category("Textures");
    fields.Field("Default DPI", &C::m_DefaultDpi);

    fields.Category("Atlas Format");
    for (int32_t kind = 0; kind < ETextureCompression::kCount; ++kind) {
        const char* group = TextureCompressionToString(kind).c_str();
        auto at = [kind](size_t member) { return ElementOffset<C>(&C::m_AtlasFormats, kind, member); };
        fields.At<int32_t>(group, "Container Format", at(offsetof(SAtlasFormat, m_ContainerFormat)), kBuildFieldChoice)
            .Description("Atlas texture container");
        fields.At<int32_t>(group, "Texture Format", at(offsetof(SAtlasFormat, m_TextureFormat)), kBuildFieldChoice)
            .Description("Atlas texture format");
        fields.At<int32_t>(group, "Texture quality", at(offsetof(SAtlasFormat, m_TextureQuality)))
            .Description("Texture quality (1-100, JPG only)");
        fields.At<int32_t>(group, "Max Size", at(offsetof(SAtlasFormat, m_MaxSize)))
            .Description("Maximum size of altas texture");
        fields.At<int32_t>(group, "Frame Size", at(offsetof(SAtlasFormat, m_FrameSize)))
            .Description("Determines the spacing between textures in the atlas texture");
        fields.At<bool>(group, "Dithering", at(offsetof(SAtlasFormat, m_Dithering)))
            .Description("Add dithering to atlas texture");
        fields.At<bool>(group, "Square Only", at(offsetof(SAtlasFormat, m_SquareOnly)))
            .Description("Allow only square size of atlas texture");
        if (kind == kAlphaKind) {
            fields
                .At<int32_t>(group, "Color Downscale", at(offsetof(SAtlasFormat, m_ColorDownscale)), kBuildFieldChoice)
                .Description("Downscale factor for color atlas");
            fields
                .At<int32_t>(group, "Alpha Downscale", at(offsetof(SAtlasFormat, m_AlphaDownscale)), kBuildFieldChoice)
                .Description("Downscale factor for alpha atlas");
        }
    }
    fields.Field("Use Zarnel Texture Format", &C::m_UseZarnelTextureFormat)
        .Description("Use Zarnel Texture Format for atlas textures");

    fields.Category("Scene Zooming");
    for (int32_t scene = 0; scene < ESceneType::kCount; ++scene) {
        const char* group = ESceneType::ToString(scene);
        auto at = [scene](size_t member) { return ElementOffset<C>(&C::m_SceneZoom, scene, member); };
        // The class keeps the description text for the life of the process.
        static std::string descriptions[ESceneType::kCount];
        descriptions[scene] =
            std::string("Factor used to determine target DPI of textures used on scene of type ") + group;
        fields.At<float>(group, "Textures DPI factor", at(offsetof(SSceneZoom, m_TexturesDpiFactor)))
            .Precision(5)
            .Step(0.1f)
            .Description(descriptions[scene].c_str());
        fields.At<float>(group, "Max Zoom Factor", at(offsetof(SSceneZoom, m_MaxZoomFactor)))
            .Precision(5)
            .Step(0.1f)
            .Description("Specifies how much the scene can be zoomed by the user");
    }
    fields.Field("Items", "Item Slot Scale", &C::m_ItemSlotScale)
        .Description("Scale of item slots in relation to scene");
    fields.Field("Item Slot Scale Default", &C::m_ItemSlotScaleDefault, kBuildFieldInternal);
    return true;
}

void CBuildSettings_Textures::Initialize(CHierarchy* hierarchy) {
    CBuildSettings_ResourcesSetBase::Initialize(hierarchy);
    UpdateDownscaleFields();
}

void CBuildSettings_Textures::OnLoad() {
    CBuildSettings_ResourcesSetBase::OnLoad();
    UpdateDownscaleFields();
    // Files older than the item-slot scale take it from the DPI factor of
    // the item scenes.
    if (m_ItemSlotScaleDefault) {
        m_ItemSlotScale = m_SceneZoom[ESceneType::Items].m_TexturesDpiFactor;
        m_ItemSlotScaleDefault = false;
    }
}

void CBuildSettings_Textures::UpdateDownscaleFields() {
    const SAtlasFormat& alpha = m_AtlasFormats[kAlphaKind];
    const bool editable =
        (alpha.m_ContainerFormat == ETextureContainer::PKM && alpha.m_TextureFormat == ETextureFormat::ETC1) ||
        IsJpg(alpha);
    SetPropertyActive(kColorDownscale, editable);
    SetPropertyActive(kAlphaDownscale, editable);
}

void CBuildSettings_Textures::OnPropertyChange(const std::shared_ptr<CClassField>& field) {
    if (field) {
        const std::string& name = field->GetName();
        const bool formatField = name == "Container Format" || name == "Texture Format";
        if (formatField && field->GetCategory() == "Atlas Format" && field->GetGroup() == kAlphaGroup)
            UpdateDownscaleFields();
        if (name == "Item Slot Scale" && field->GetGroup() == "Items") m_ItemSlotScaleDefault = false;
        if (name == "Texture quality")
            for (SAtlasFormat& format : m_AtlasFormats)
                if (format.m_TextureQuality < 1 || format.m_TextureQuality > 100) format.m_TextureQuality = 95;
        if (formatField)
            for (int32_t kind = 0; kind < ETextureCompression::kCount; ++kind)
                SetPropertyActive(TextureCompressionToString(kind) + ".Texture quality", IsJpg(m_AtlasFormats[kind]));
    }
    CBuildSettings_ResourcesSetBase::OnPropertyChange(field);
}

float CBuildSettings_Textures::GetMaxZoomFactor(int32_t sceneType) const {
    if (sceneType < 0 || sceneType >= ESceneType::kCount) return 1.0f;
    return m_SceneZoom[sceneType].m_MaxZoomFactor;
}

void CBuildSettings_Textures::ApplyTextureDefaults() {
    CBuildSettings_ResourcesSetBase::SetDefaults();
    const int32_t platform = GetGroupPlatform();

    if (platform == EPlatform::Android) {
        for (int32_t kind = 0; kind < ETextureCompression::kCount; ++kind) {
            SAtlasFormat format;  // the unnamed members as at construction
            const bool best = kind == 3;
            format.m_ContainerFormat = best ? ETextureContainer::PVR : ETextureContainer::PKM;
            format.m_TextureFormat = best ? ETextureFormat::OGL8888 : ETextureFormat::ETC1;
            format.m_FrameSize = best ? 1 : 4;
            m_AtlasFormats[kind] = format;
        }
    } else {
        const std::string device = m_SupportedDevices.empty() ? std::string("windows") : m_SupportedDevices.front();
        std::shared_ptr<IDeviceTypeInfo> info = GetPortingManager()->GetDeviceTypeInfoByName(device.c_str());
        for (int32_t kind = 0; kind < ETextureCompression::kCount; ++kind) {
            SAtlasFormat& format = m_AtlasFormats[kind];
            if (!info) {
                format.m_ContainerFormat = 0;
                format.m_TextureFormat = 0;
                format.m_MaxSize = 1024;
                format.m_FrameSize = 1;
                format.m_Dithering = false;
                format.m_SquareOnly = false;
            } else if (kind == kAlphaKind) {
                format = m_AtlasFormats[0];
            } else {
                const std::string prefix = "Atlas.Category." + std::to_string(kind + 1) + ".Configuration.";
                // A missing key reads as no name and so gives the table's
                // "no match" value, as an unknown name does.
                const char* container = info->GetValue((prefix + "Type").c_str());
                const char* textureFormat = info->GetValue((prefix + "Format").c_str());
                format.m_ContainerFormat = TextureFileTypeFromString(container ? container : "");
                format.m_TextureFormat = TextureFormatFromString(textureFormat ? textureFormat : "");
                format.m_MaxSize = IntKey(*info, prefix + "MaxSize", 1024);
                format.m_FrameSize = IntKey(*info, prefix + "FrameSize", 1);
                format.m_Dithering = BoolKey(*info, prefix + "Dithering");
                format.m_SquareOnly = BoolKey(*info, prefix + "SquareOnly");
            }
        }
    }

    if (platform == EPlatform::iOS) m_SceneZoom[ESceneType::HO].m_MaxZoomFactor = 2.0f;
    m_ItemSlotScale = 1.0f;
    m_ItemSlotScaleDefault = false;
}

void CBuildSettings_Textures::SetDefaults() {
    ApplyTextureDefaults();
    FireAllPropertyChanges();
}

}  // namespace zk

// Classes: CProject_ResourcesRoot, CProject_Resources, CProject_TextureResources, CProject_TextureResourcesUsed,
//    CProject_TextureResourcesUnused, CProject_Resource, CProject_FontResource, CProject_LocalizedTextResource,
//    CProject_TextureAtlasResource, CProject_SpineSkeletonResource, CProject_SoundResource, CProject_VideoResource,
//    CProject_TextureResource

#include "Core/Source/ProjectObjects/ProjectResources.h"

#include "Core/Source/RTTI/TypeInfo.h"
#include "Core/Source/SchemaAndProperty/DropDownList.h"
#include "Include/RTTI/ClassRegistration.h"

namespace zk {

namespace {
constexpr uint32_t kResourceFieldFlags = 1;

std::shared_ptr<CDropDownList> SoundCategories() {
    std::shared_ptr<CDropDownList> list = CDropDownList::Create(kValueInt32);
    const char* const names[] = {"Sound", "Music", "Voice", "Ambient"};
    for (int32_t i = 0; i < 4; ++i) list->AddIntItem(i, names[i]);
    return list;
}
std::shared_ptr<CDropDownList> AtlasCategories() {
    std::shared_ptr<CDropDownList> list = CDropDownList::Create(kValueInt32);
    for (int32_t i = 0; i < 8; ++i) list->AddIntItem(i, "Category " + std::to_string(i));
    return list;
}
std::shared_ptr<CDropDownList> DownscaleChoices() {
    std::shared_ptr<CDropDownList> list = CDropDownList::Create(kValueInt32);
    const char* const names[] = {"x1", "/2", "/4", "/8", "x2", "x4", "x8"};
    for (int32_t i = 0; i < 7; ++i) list->AddIntItem(i, names[i]);
    return list;
}
std::shared_ptr<CDropDownList> ScaleChoices() {
    std::shared_ptr<CDropDownList> list = CDropDownList::Create(kValueFloat);
    for (double scale : {1.0, 0.75, 0.5, 0.25})
        list->AddFloatItem(scale, std::to_string(static_cast<int>(scale * 100)) + "%");
    return list;
}
}  // namespace

ZK_RTTI_IMPLEMENT(CProject_ResourcesRoot, CHierarchyRoot, kClassProject)
ZK_RTTI_IMPLEMENT_NO_FIELDS(CProject_Resources, CHierarchyObject, kClassProject | kClassFlag8)
ZK_RTTI_IMPLEMENT_NO_FIELDS(CProject_TextureResources, CProject_Resources, kClassProject | kClassFlag8)
ZK_RTTI_IMPLEMENT_NO_FIELDS(CProject_TextureResourcesUsed, CProject_Resources, kClassProject | kClassFlag8)
ZK_RTTI_IMPLEMENT_NO_FIELDS(CProject_TextureResourcesUnused, CProject_Resources, kClassProject | kClassFlag8)
ZK_RTTI_IMPLEMENT(CProject_Resource, CHierarchyObject, kClassProject | kClassFlag8)
ZK_RTTI_IMPLEMENT_NO_FIELDS(CProject_FontResource, CProject_Resource, kClassProject | kClassFlag8)
ZK_RTTI_IMPLEMENT_NO_FIELDS(CProject_LocalizedTextResource, CProject_Resource, kClassProject | kClassFlag8)
ZK_RTTI_IMPLEMENT_NO_FIELDS(CProject_TextureAtlasResource, CProject_Resource, kClassProject | kClassFlag8)
ZK_RTTI_IMPLEMENT_NO_FIELDS(CProject_SpineSkeletonResource, CProject_Resource, kClassProject | kClassFlag8)
ZK_RTTI_IMPLEMENT(CProject_SoundResource, CProject_Resource, kClassProject | kClassFlag8)
ZK_RTTI_IMPLEMENT(CProject_VideoResource, CProject_Resource, kClassProject | kClassFlag8)
ZK_RTTI_IMPLEMENT(CProject_TextureResource, CProject_Resource, kClassProject | kClassFlag8)

bool CProject_ResourcesRoot::DeclareFields(const ClassTypeInfoPtr& type) {
    FieldTable<CProject_ResourcesRoot> fields(type);
    fields.Field("GatheredContexts", &CProject_ResourcesRoot::m_GatheredContexts);
    return true;
}

bool CProject_Resource::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CProject_Resource;
    FieldTable<C> fields(type);
    fields.Field("ErrorMessages", &C::m_ErrorMessages, kResourceFieldFlags);
    fields.Field("MessageKeys", &C::m_MessageKeys, kResourceFieldFlags);
    fields.Field("Resource type", &C::m_ResourceType, kResourceFieldFlags);
    return true;
}

bool CProject_SoundResource::DeclareFields(const ClassTypeInfoPtr& type) {
    FieldTable<CProject_SoundResource> fields(type);
    fields.Field("Sound category", &CProject_SoundResource::m_SoundCategory, kFieldDropDown).DropDown(&SoundCategories);
    return true;
}

bool CProject_VideoResource::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CProject_VideoResource;
    FieldTable<C> fields(type);
    fields.Field("Fullscreen video", &C::m_FullscreenVideo);
    fields.Field("Force source format", &C::m_ForceSourceFormat);
    fields.Field("Size scale", &C::m_SizeScale, kFieldDropDown).DropDown(&ScaleChoices);
    fields.Field("Bitrate scale", &C::m_BitrateScale, kFieldDropDown).DropDown(&ScaleChoices);
    return true;
}

bool CProject_TextureResource::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CProject_TextureResource;
    FieldTable<C> fields(type);
    fields.Field("Exclude from atlas", &C::m_ExcludeFromAtlas)
        .Description("When this flag is set, the texture will not be stored in atlases, but added to packs as-is.");
    fields.Field("Force common group", &C::m_ForceCommonGroup)
        .Description(
            "When this flag is set, the texture will be stored in common group (i.e. HUD), instead of "
            "automatic assignment to per-location atlas.");
    fields.Field("Atlas downscale factor", &C::m_AtlasDownscaleFactor, kFieldDropDown).DropDown(&DownscaleChoices);
    fields.Field("Sharpen if scaled", &C::m_SharpenIfScaled)
        .Description("For now sharpen is always disabled when downsaling texture");
    fields.Field("Is wrapped", &C::m_IsWrapped)
        .Description("Check this flag when texture is used wrapped or with UV values beyond [0,1] range");
    fields.Field("Atlas category", &C::m_AtlasCategory, kFieldDropDown).DropDown(&AtlasCategories);
    return true;
}

}  // namespace zk

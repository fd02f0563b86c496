// The carousel's fields, its life cycle and the reading of its descriptors
// from the game's files (and, when a remote file service exists, from its
// cache and the network).

#include "Core/Source/Widgets/Rotor2.h"

#include "Core/Source/Atlas/IMorlAtlasManager.h"
#include "Core/Source/Config/Config.h"
#include "Core/Source/DeviceTypeInfo.h"
#include "Core/Source/FileSystem/IFileSystem.h"
#include "Core/Source/HierarchyAndObjects/ClassDropDownProviders.h"
#include "Core/Source/Localization/TextLookup.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/Services/FeaturePackServices.h"
#include "Core/Source/Services/Services.h"
#include "Core/Source/Widgets/DynamicLabel.h"
#include "Core/Source/Widgets/RemoteFileService.h"
#include "Core/Source/Widgets/Rotor2Tag.h"
#include "Include/RTTI/ClassRegistration.h"
#include "Include/RTTI/FunctionDefImpl.h"
#include "ZarnelKernel/Source/IO/Stream.h"
#include "ZarnelKernel/Source/Platform/UrlOpener.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"
#include "ZarnelKernel/Source/Utilities/TextUtils.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace zk {

ZK_RTTI_IMPLEMENT(CRotor2, CWidget, 0)

const char* const CRotor2::kChecksumSaltOption = "Carousel.ChecksumSalt";
const char* const CRotor2::kServiceAddressOption = "Carousel.ServiceAddress";

namespace {

// Names here are unique in the build: unity batches join this unit with
// others of the folder.
const char* const kRotor2JsonFilter = "JSON (*.json)";

// Fields whose change rebuilds the ring.
const char* const kRotor2LayoutFields[] = {"Rotor Radius",
                                           "Element Deviation",
                                           "Offset From Center",
                                           "Far Element Size Percentage",
                                           "Far Element Over Percentage",
                                           "Far Element Shadow Percentage",
                                           "Inactive Elements Rows",
                                           "Element Image Size",
                                           "Over Image Size",
                                           "Element Glow Size",
                                           "Element Shadow Size",
                                           "Over Image"};

// The whole of a file of the engine's file system; empty when it does not
// open or is empty.
std::string Rotor2ReadFile(const std::string& path) {
    std::shared_ptr<IFileSystem> files = GetFileSystem();
    std::shared_ptr<IStreamReader> reader = files ? files->ReadStream(path) : nullptr;
    std::shared_ptr<IStream> stream = reader ? reader->GetStream() : nullptr;
    const uint32_t size = stream ? stream->GetSize() : 0;
    std::string text(size, '\0');
    if (size == 0 || reader->Read(text.data(), size) != size) return std::string();
    return text;
}

}  // namespace

bool CRotor2::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CRotor2;
    FieldTable<C> fields(type);
    fields.Field("Rotor Radius", &C::m_RotorRadius).Description("");
    fields.Field("Element Deviation", &C::m_ElementDeviation).Description("");
    fields.Field("Offset From Center", &C::m_OffsetFromCenter).Description("");
    fields.Field("Far Element Size Percentage", &C::m_FarElementSizePercentage).Description("");
    fields.Field("Far Element Over Percentage", &C::m_FarElementOverPercentage).Description("");
    fields.Field("Far Element Shadow Percentage", &C::m_FarElementShadowPercentage).Description("");
    fields.Field("Element Switch Time", &C::m_ElementSwitchTime).Description("");
    fields.Field("Element Button Fade Time", &C::m_ElementButtonFadeTime).Description("");
    fields.Field("Auto Scroll Delay", &C::m_AutoScrollDelay).Description("");
    fields.Field("Inactive Elements Rows", &C::m_InactiveElementsRows).Description("");
    fields.Field("Auto Scroll Enabled", &C::m_AutoScrollEnabled).Description("");
    fields.Field("Element Button Enabled", &C::m_ElementButtonEnabled).Description("");
    for (auto [name, member] : {std::pair{"Element Image Size", &C::m_ElementImageSize},
                                {"Over Image Size", &C::m_OverImageSize},
                                {"Element Active Size", &C::m_ElementActiveSize},
                                {"Element Glow Size", &C::m_ElementGlowSize},
                                {"Element Shadow Size", &C::m_ElementShadowSize}})
        fields.Field(name, member).Precision(0).Step(1.0f).Description("");
    fields.Field("Glow Image", &C::m_GlowImage, kFieldResourceName).FileFilter(kImageFileFilter);
    fields.Field("Shadow Image", &C::m_ShadowImage, kFieldResourceName).FileFilter(kImageFileFilter);
    fields.Field("Default Descriptor", &C::m_DefaultDescriptor, kFieldResourceName).FileFilter(kRotor2JsonFilter);
    fields.Field("Remote Descriptor", &C::m_RemoteDescriptor, kFieldResourceName).FileFilter(kRotor2JsonFilter);
    fields.Field("Images Descriptor", &C::m_ImagesDescriptor, kFieldResourceName).FileFilter(kRotor2JsonFilter);
    fields.Field("Dynamic Title Charset", &C::m_DynamicTitleCharset, kFieldDisplayedText).Description("");
    fields.Field("Title Label", &C::m_TitleLabel).Description("");
    fields.Field("Subtitle Label", &C::m_SubtitleLabel).Description("");
    fields.Field("Element Widget", &C::m_ElementWidget).Description("");
    fields.Field("Element Widget Label", &C::m_ElementWidgetLabel).Description("");
    fields.Field("Next Element Widget", &C::m_NextElementWidget).Description("");
    fields.Field("Prev Element Widget", &C::m_PrevElementWidget).Description("");
    fields.Field("Button Text", &C::m_ButtonText, kFieldDisplayedText);
    fields.Field("Over Image", &C::m_OverImage, kFieldResourceName).FileFilter(kImageFileFilter);
    fields.Field("Over Color", &C::m_OverColor);
    fields.Plain("", "Tags", kFieldDropDown).DropDown(&CRotor2Tag::TagClassDropDownProvider);
    DeclareFunction(type, "OnClickNext", &C::OnClickNext);
    DeclareFunction(type, "OnClickPrev", &C::OnClickPrev);
    DeclareFunction(type, "OnClickElementButton", &C::OnClickElementButton);
    fields.Plain("", "Switch element", kFieldCommandButton);
    fields.Plain("", "Switch between key positions", kFieldCommandButton);
    fields.Plain("", "Show/hide over image", kFieldCommandButton);
    fields.Plain("Events", "OnElementSnap", kFieldDropDown).DropDown(&ActionClassDropDownProvider);
    fields.Plain("Events", "OnSideTileClicked", kFieldDropDown).DropDown(&ActionClassDropDownProvider);
    return true;
}

void CRotor2::ClampInactiveRows() {
    if (m_InactiveElementsRows <= kMaxInactiveRows) return;
    ZK_LOG_WARNING(0, "Carousel %s: \"Inactive Elements Rows\" %u is more than %u, clamped", GetPath().c_str(),
                   m_InactiveElementsRows, kMaxInactiveRows);
    m_InactiveElementsRows = kMaxInactiveRows;
}

void CRotor2::Relayout() {
    BuildKeyframes();
    RebuildElements();
    UpdateLayout();
    UpdateElementWidgets();
}

void CRotor2::OnLoad() {
    CWidget::OnLoad();
    ClampInactiveRows();
    if (!IsEditorMode()) {
        const std::shared_ptr<CRttiClass> self = GetSelf();
        if (auto next = m_NextElementWidget.lock()) next->ConnectUniqueTriggerTo("OnClick", self, "OnClickNext");
        if (auto prev = m_PrevElementWidget.lock()) prev->ConnectUniqueTriggerTo("OnClick", self, "OnClickPrev");
        if (auto button = m_ElementWidget.lock())
            button->ConnectUniqueTriggerTo("OnClick", self, "OnClickElementButton");
    }
    PrepareImages();
    LoadDescriptor();
    Relayout();
    m_Loaded = true;
}

void CRotor2::EnterLocation() {
    if (!m_RemoteUpdated) return;
    LoadDescriptor();
    Relayout();
    m_RemoteUpdated = false;
}

void CRotor2::OnPropertyChange(const std::shared_ptr<CClassField>& field) {
    CWidget::OnPropertyChange(field);
    if (!field) return;
    const std::string& name = field->GetName();
    if (name == "Switch element") {
        SetCurrentPosition(m_Position + 1.0f);
        return;
    }
    if (name == "Switch between key positions") {
        static bool halfStep = true;
        SetCurrentPosition(halfStep ? std::trunc(m_Position) + 0.5f : std::trunc(m_Position));
        halfStep = !halfStep;
        return;
    }
    if (name == "Show/hide over image") {
        static bool show = true;
        if (show)
            ShowOverImage(0);
        else
            HideOverImages();
        show = !show;
        return;
    }
    for (const char* layoutField : kRotor2LayoutFields) {
        if (name != layoutField) continue;
        ClampInactiveRows();
        BuildKeyframes();
        RebuildElements();
        UpdateLayout();
        UpdateOverHighlight();
        return;
    }
}

void CRotor2::GatherFontTexts(std::vector<std::pair<std::string, std::string>>& out) {
    CWidget::GatherFontTexts(out);
    if (auto label = m_TitleLabel.lock()) out.emplace_back(label->GetFont(), m_DynamicTitleCharset);
    if (auto label = m_SubtitleLabel.lock()) out.emplace_back(label->GetFont(), m_DynamicTitleCharset);
    if (auto label = m_ElementWidgetLabel.lock()) out.emplace_back(label->GetFont(), m_ButtonText);
    for (const auto& [name, tag] : CollectTags())
        for (int p = 0; p < tag->GetPartCount(); ++p) out.emplace_back(tag->GetPartFont(p), "0123456789%");
}

SRotor2ParseContext CRotor2::MakeParseContext() const {
    SRotor2ParseContext context;
    context.path = const_cast<CRotor2*>(this)->GetPath();
    std::shared_ptr<IFileSystem> files = GetFileSystem();
    context.language = files ? files->GetLanguage() : "en";
    if (std::shared_ptr<IConfig> config = GetConfig()) config->GetString(kChecksumSaltOption, context.salt);
    context.pictureExists = [this](const SRotor2ElementRecord& record) {
        const std::string name = GetImageFileName(record);
        if (name.empty()) return false;
        std::shared_ptr<IMorlAtlasManager> atlas = GetAtlasManager();
        if (atlas && atlas->HasTexture(name)) return true;
        std::shared_ptr<IFileSystem> fileSystem = GetFileSystem();
        return fileSystem && fileSystem->HasFile(name);
    };
    return context;
}

bool CRotor2::ParseSourceElements(const std::string& text, bool remote) {
    m_LargestTagCount = 0;
    SRotor2ParseResult result;
    const bool parsed = ParseRotor2Descriptor(text, remote, MakeParseContext(), result);
    m_Records = std::move(result.records);
    m_VisibleCount = result.visibleCount;
    return parsed;
}

bool CRotor2::ValidateJson(const std::string& text) const {
    std::string salt;
    if (std::shared_ptr<IConfig> config = GetConfig()) config->GetString(kChecksumSaltOption, salt);
    return ValidateRotor2Descriptor(text, salt, const_cast<CRotor2*>(this)->GetPath());
}

bool CRotor2::LoadDescriptorFile(const std::string& path, bool remote) {
    if (path.empty()) return false;
    const std::string text = Rotor2ReadFile(path);
    return !text.empty() && ParseSourceElements(text, remote);
}

bool CRotor2::LoadDescriptor() {
    if (!IsEditorMode()) {
        if (LoadDescriptorFile(m_RemoteDescriptor, true)) return true;
        if (!m_RemoteUpdated) RefreshRemoteDescriptor();
        if (!m_RemoteText.empty() && ParseSourceElements(m_RemoteText, true)) return true;
    }
    return LoadDescriptorFile(m_DefaultDescriptor, false);
}

std::shared_ptr<IRemoteFileService> GetRemoteFileService() {
    const std::shared_ptr<IFeaturePack> pack = GetFeaturePack();
    return pack ? pack->GetRemoteFileService() : nullptr;
}

std::string CRotor2::MakeRemoteAddress(std::string& game, std::string& store) const {
    LookupText("json:XPROMO_NAME", game);
    LookupText("json:STORE", store);
    // The mobile profiles name their store themselves, whatever the data says.
    if (const std::shared_ptr<IDeviceTypeInfo> device = GetDeviceTypeInfo()) {
        const std::string profile = device->GetName() ? device->GetName() : "";
        if (profile.rfind("iphone", 0) == 0)
            store = "iPhone";
        else if (profile.rfind("ipad", 0) == 0)
            store = "iPad";
    }
    std::string model;
    LookupText("json:SALES_MODEL", model);
    for (char& c : model) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    const std::string version = model == "full" ? "full" : "free";
    std::string base;
    if (std::shared_ptr<IConfig> config = GetConfig()) config->GetString(kServiceAddressOption, base);
    // Values from the game's data go into the query percent-encoded, so that
    // none can add or change a parameter.
    return base + "/json/rotor?game=" + Internal::EncodeUrlComponent(game) +
           "&store=" + Internal::EncodeUrlComponent(store) +
           "&type=rotor&download=0&version=" + Internal::EncodeUrlComponent(version);
}

// Without a remote file service (this system creates none) the refresh
// only reports the empty remote text.
bool CRotor2::RefreshRemoteDescriptor() {
    static const char* const kFunction = "zk::CRotor2::RefreshRemoteDescriptor";
    m_RemoteText.clear();
    if (std::shared_ptr<IRemoteFileService> service = GetRemoteFileService()) {
        const std::string& key = m_DefaultDescriptor;
        const bool found = service->Read(key, m_RemoteText, false);
        const bool cached = m_RemoteText.empty() ? found : ValidateJson(m_RemoteText);
        if (!cached) {
            m_RemoteText.clear();
            service->Read(key, m_RemoteText, true);
            if (!m_RemoteText.empty() && !ValidateJson(m_RemoteText)) m_RemoteText.clear();
            std::string game, store;
            const std::string url = MakeRemoteAddress(game, store);
            if (game.empty() || game == "json:XPROMO_NAME") {
                LogError(__FILE__, __LINE__, kFunction, 0, "Game Id is empty!");
            } else if (store.empty() || store == "json:STORE") {
                LogError(__FILE__, __LINE__, kFunction, 0, "Store Id is empty!");
            } else {
                std::weak_ptr<CRotor2> weak = rtti_pointer_cast<CRotor2>(GetSelf());
                service->Request(
                    url, key,
                    [weak](bool ok, const std::string& text) {
                        if (auto self = weak.lock()) self->OnRemoteDescriptorReceived(ok, text);
                    },
                    [weak](const std::string& text) {
                        auto self = weak.lock();
                        return self && self->ValidateJson(text);
                    },
                    0);
            }
        }
    }
    LogMessage(__FILE__, __LINE__, kFunction, 0, "Remote data lenght: %d", static_cast<int>(m_RemoteText.size()));
    return !m_RemoteText.empty();
}

void CRotor2::OnRemoteDescriptorReceived(bool ok, const std::string& text) {
    if (!ok || text == m_RemoteText) return;
    m_RemoteText = text;
    m_RemoteUpdated = true;
}

bool CRotor2::PrepareImages() {
    if (m_ImagesDescriptor.empty()) return false;
    const std::string text = Rotor2ReadFile(m_ImagesDescriptor);
    if (text.empty()) return false;
    return ParseRotor2ImagesDescriptor(text, GetPath(), m_Pictures);
}

std::string CRotor2::GetImageFileName(const SRotor2ElementRecord& record) const {
    const auto found = m_Pictures.find(record.id);
    return found == m_Pictures.end() ? std::string() : found->second;
}

}  // namespace zk

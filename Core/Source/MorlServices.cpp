// The engine root's service getters and object factories: each getter copies
// its slot of the service table; none of them creates a service.
#include "Core/Source/Morl.h"

#include "Core/Source/Audio/MusicManager.h"
#include "Core/Source/Audio/SoundManager.h"
#include "Core/Source/BuildSystem/IBuildSystem.h"
#include "Core/Source/Config/Config.h"
#include "Core/Source/EventReporter/IEventReporter.h"
#include "Core/Source/FileSystem/IFileSystem.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/ImageLoaders/MorlImageParser.h"
#include "Core/Source/Input/Input.h"
#include "Core/Source/Input/LowLevelInputSource.h"
#include "Core/Source/Effects/EffectManager.h"
#include "Core/Source/PortingManager.h"
#include "Core/Source/RTTI/RttiSystem.h"
#include "Core/Source/SchemaAndProperty/DropDownList.h"
#include "Core/Source/SchemaAndProperty/SchemaSelection.h"
#include "Core/Source/Services/ObjectLibrary.h"
#include "Core/Source/Services/Regex.h"
#include "Core/Source/Services/ServiceTable.h"
#include "Core/Source/XMLParser/XMLFactory.h"
#include "NewRenderer/Source/Interfaces/GfxRendererInterface.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

#include <cstdlib>

namespace zk {

std::shared_ptr<CHierarchy> CMorl::CreateHierarchy(bool editorMode, bool forceBinary) {
    auto hierarchy = std::make_shared<CHierarchy>(Link(), editorMode, forceBinary);
    hierarchy->Initialize(hierarchy);
    return hierarchy;
}

std::shared_ptr<IXMLNode> CMorl::LoadXMLNode(const std::shared_ptr<IStreamReader>& reader) {
    if (!reader) return std::shared_ptr<IXMLNode>();
    return zk::LoadXMLNode(reader, 0);
}

std::shared_ptr<IXMLNode> CMorl::CreateXMLNode() { return zk::CreateXMLNode(); }

std::shared_ptr<CXMLSaxParser> CMorl::CreateXMLSaxParser(const std::shared_ptr<IStreamReader>& reader) {
    if (!reader) return std::shared_ptr<CXMLSaxParser>();
    return zk::CreateXMLSaxParser(reader, 0);
}

std::shared_ptr<IFileSystem> CMorl::GetFileSystem() { return zk::GetFileSystem(); }
std::shared_ptr<ILocaleSystem> CMorl::GetLocaleSystem() { return zk::GetLocaleSystem(); }
std::shared_ptr<IConfig> CMorl::GetConfig() { return zk::GetConfig(); }
std::shared_ptr<IEventReporter> CMorl::GetEventReporter() { return zk::GetEventReporter(); }
std::shared_ptr<IMorlAtlasManager> CMorl::GetAtlasManager() { return zk::GetAtlasManager(); }
std::shared_ptr<IInput> CMorl::GetInput() { return zk::GetInput(); }
std::shared_ptr<ICursor> CMorl::GetCursor() { return zk::GetCursor(); }
std::shared_ptr<ICurveManager> CMorl::GetCurveManager() { return zk::GetCurveManager(); }
std::shared_ptr<IIOManager> CMorl::GetIOManager() { return zk::GetIOManager(); }
std::shared_ptr<ITextureInformationManager> CMorl::GetTextureInformationManager() {
    return zk::GetTextureInformationManager();
}
std::shared_ptr<IResourceInformationManager> CMorl::GetResourceInformationManager() {
    return zk::GetResourceInformationManager();
}
std::shared_ptr<IProfileManager> CMorl::GetProfileManager() { return zk::GetProfileManager(); }
std::shared_ptr<CSoundManager> CMorl::GetSoundManager() { return CSoundManager::GetInstance(); }
std::shared_ptr<CMusicManager> CMorl::GetMusicManager() { return CMusicManager::GetInstance(); }
std::shared_ptr<IAudioDevice> CMorl::GetAudioDevice() { return zk::GetAudioDevice(); }
std::shared_ptr<IGfxRenderer> CMorl::GetRenderer() { return zk::GetRenderer(); }
std::shared_ptr<IJSONManager> CMorl::GetJSONManager() { return zk::GetJSONManager(); }
std::shared_ptr<IBuildSystem> CMorl::GetBuildSystem() { return zk::GetBuildSystem(); }
std::shared_ptr<ILoadInfo> CMorl::GetLoadInfo(bool onlyWhenLoaded) { return zk::GetLoadInfo(onlyWhenLoaded); }
std::shared_ptr<CPortingManager> CMorl::GetPortingManager() { return zk::GetPortingManager(); }

void CMorl::SetFeaturePack(const std::shared_ptr<IFeaturePack>& featurePack) {
    m_FeaturePack = featurePack;
    if (Instance() == this) zk::SetFeaturePack(featurePack);
}

std::shared_ptr<IFeaturePack> CMorl::GetFeaturePack() { return m_FeaturePack; }

std::shared_ptr<CEffectManager> CMorl::GetEffectManager() {
    if (!m_EffectManager) {
        m_EffectManager = std::make_shared<CEffectManager>(Link());
        if (Instance() == this) WriteService(&SServiceTable::effectManager, m_EffectManager);
    }
    return m_EffectManager;
}

std::shared_ptr<IDropDownList> CMorl::CreateDropDownList(int32_t valueType) { return CDropDownList::Create(valueType); }

std::shared_ptr<CClassTypeInfo> CMorl::FindClassType(const std::string& name) {
    return CRTTISystem::FindType(name, true);
}

std::shared_ptr<ISchemaSelection> CMorl::CreateSchemaSelection() { return zk::CreateSchemaSelection(); }

std::shared_ptr<IMorlImageParser> CMorl::CreateImageParser() { return std::make_shared<CMorlImageParser>(); }

std::vector<std::string> CMorl::RegexFindAll(const std::string& pattern, const std::string& text) {
    return zk::RegexFindAll(pattern, text);
}

bool CMorl::RegexMatch(const std::string& pattern, const std::string& text) { return zk::RegexMatch(pattern, text); }

std::string CMorl::RegexReplace(const std::string& pattern, const std::string& text, const std::string& replacement) {
    return zk::RegexReplace(pattern, text, replacement);
}

std::shared_ptr<IGfxFont> CMorl::GetFont(const std::string& name) {
    std::shared_ptr<IGfxRenderer> renderer = zk::GetRenderer();
    return renderer ? renderer->GetFont(name) : std::shared_ptr<IGfxFont>();
}

bool CMorl::GetTextureSize(const std::string& name, int32_t& width, int32_t& height) {
    std::shared_ptr<IGfxRenderer> renderer = zk::GetRenderer();
    if (!renderer) return false;
    int w = 0;
    int h = 0;
    renderer->GetTextureSize(name, w, h);
    width = w;
    height = h;
    return w != 0 && h != 0;
}

void CMorl::LoadExternalObjectsStaticLibrary(std::shared_ptr<IObjectLibrary> library) {
    if (!library) return;
    LogMessage(__FILE__, __LINE__, "zk::CMorl::LoadExternalObjectsStaticLibrary", 1,
               "Objects static library loaded %s!", library->GetName().c_str());
    AddLoadedObjectLibrary(library);
    // The library's classes were registered when it was made.
    LogMessage(__FILE__, __LINE__, "zk::CMorl::LoadExternalObjectsStaticLibrary", 3, "Refresh BuildClasses");
    LogMessage(__FILE__, __LINE__, "zk::CMorl::LoadExternalObjectsStaticLibrary", 3, "Refresh BuildClasses Done");
}

void CMorl::OnOSPowerChange(int32_t state) {
    if (state != 1) return;
    LogMessage(__FILE__, __LINE__, "zk::CMorl::OnOSPowerChange", 0,
               "Resuming from suspend mode - request for low level renderer reset");
    if (std::shared_ptr<IGfxRenderer> renderer = zk::GetRenderer()) renderer->RequestAutoReset();
}

void CMorl::FreeUnusedRenderResources() {
    if (std::shared_ptr<IGfxRenderer> renderer = zk::GetRenderer()) renderer->FreeUnusedBuffers(true);
}

// The device

void CMorl::SetDeviceTypeInfo(const std::shared_ptr<IDeviceTypeInfo>& device) { zk::SetDeviceTypeInfo(device); }
std::shared_ptr<IDeviceTypeInfo> CMorl::GetDeviceTypeInfo() { return zk::GetDeviceTypeInfo(); }

int32_t CMorl::GetPlatform() {
    std::shared_ptr<IDeviceTypeInfo> device = zk::GetDeviceTypeInfo();
    return device ? device->GetPlatform() : -1;
}

const std::string& CMorl::GetLanguage() {
    // The file system answers by value; the root keeps the last answer so
    // that callers may hold a reference, as its interface promises.
    static thread_local std::string language;
    language = zk::GetLanguage();
    return language;
}

float CMorl::GetDeviceDPI() {
    if (m_SimulatingDevice) {
        std::shared_ptr<IDeviceTypeInfo> device = zk::GetDeviceTypeInfo();
        const char* value = device ? device->GetValue("DPI") : nullptr;
        return value ? static_cast<float>(std::atof(value)) : 96.0f;
    }
    std::shared_ptr<IInput> input = zk::GetInput();
    std::shared_ptr<ILowLevelInputSource> source = input ? input->GetLowLevelInputSource() : nullptr;
    return source ? source->GetDpi() : 96.0f;
}

// Options and small registries

bool CMorl::IsAtlasEnabled() {
    std::shared_ptr<IConfig> config = zk::GetConfig();
    if (!config) return false;
    bool enabled = false;
    if (config->GetBool("UseAtlas", enabled)) return enabled;
    config->SetInt("UseAtlas", 0);
    return false;
}

void CMorl::AddNamedFlag(const char* text) { m_NamedSettings.AddFlag(text); }
bool CMorl::HasNamedFlag(const std::string& text) { return m_NamedSettings.HasFlag(text); }
void CMorl::SetNamedValue(const std::string& name, int32_t value) { m_NamedSettings.SetValue(name, value); }
int32_t CMorl::GetNamedValue(const std::string& name) const { return m_NamedSettings.GetValue(name); }

// Editor listeners

void CMorl::AddEditorModeListener(const std::shared_ptr<IEditorModeListner>& listener) {
    m_EditorModeDispatcher.AddListener(listener);
    m_RunningInEditor = true;
}

void CMorl::RemoveEditorModeListener(const std::shared_ptr<IEditorModeListner>& listener) {
    m_EditorModeDispatcher.RemoveListener(listener);
}

}  // namespace zk

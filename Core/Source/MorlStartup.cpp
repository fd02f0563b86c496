// The engine's start-up: from a host's description to a running root with
// every service published, in the order the services depend on each other.
#include "Core/Source/MorlStartup.h"

#include "Audio/Source/Audio2/AudioDevice.h"
#include "Core/Source/Atlas/MorlAtlasManager.h"
#include "Core/Source/Audio/MusicManager.h"
#include "Core/Source/Audio/SoundManager.h"
#include "Core/Source/BuildSettings/BuildSettings_Build.h"
#include "Core/Source/BuildSystem/FileSystemLoadInfo.h"
#include "Core/Source/BuildSystem/IBuildSystem.h"
#include "Core/Source/BuildSystem/LoadInfo.h"
#include "Core/Source/Config/Config.h"
#include "Core/Source/Cursor/Cursor.h"
#include "Core/Source/Curves/CurveManager.h"
#include "Core/Source/EventReporter/EventReporter.h"
#include "Core/Source/FileSystem/FileSystem.h"
#include "Core/Source/FileSystem/IOManager.h"
#include "Core/Source/Input/Input.h"
#include "Core/Source/Input/InputHost.h"
#include "Core/Source/Input/NewInput.h"
#include "Core/Source/JSON/JSONManager.h"
#include "Core/Source/Localization/LocaleSystem.h"
#include "Core/Source/Morl.h"
#include "Core/Source/MorlInitLock.h"
#include "Core/Source/MorlStartupBuildSteps.h"
#include "Core/Source/Effects/EffectManager.h"
#include "Core/Source/PortingManager.h"
#include "Core/Source/Profile/ProfileManager.h"
#include "Core/Source/RTTI/RttiSystem.h"
#include "Core/Source/RendererFactory.h"
#include "Core/Source/ResourceInformation/ResourceInformationManagers.h"
#include "Core/Source/Services/HandedServices.h"
#include "Core/Source/Services/ObjectLibrary.h"
#include "NewRenderer/Source/Interfaces/GfxRendererInterface.h"
#include "ZarnelKernel/Source/Platform/Host.h"
#include "ZarnelKernel/Source/Platform/SystemInfo.h"
#include "ZarnelKernel/Source/Threading/Dispatcher.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"
#include "ZarnelKernel/Source/Utilities/Random.h"
#include "ZarnelKernel/Source/Utilities/StringOps.h"
#include "ZarnelKernel/Source/Utilities/TextUtils.h"
#include "ZarnelKernel/Source/Utilities/ValueParse.h"

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <thread>

namespace zk {
namespace {

const char* const kInit = "zk::CMorl::Initialize";

// The root's answers to the input's questions: focus changes become the
// root's activity, idle requests go to the host's activity objects.
class CMorlInputHost : public IInputHost {
public:
    void SetInputActive(bool active) override {
        if (CMorl* root = CMorl::Instance()) root->SetApplicationActive(active);
    }
    std::shared_ptr<void> RequestNamedObject(const std::string& name) override {
        IHost* host = GetHost();
        return host ? host->BeginActivity(name.c_str()) : nullptr;
    }
    void ReleaseNamedObject(const std::shared_ptr<void>& object) override {
        if (IHost* host = GetHost()) host->EndActivity(object);
    }
};

void LogBuildAndSystem() {
    LogMessage(__FILE__, __LINE__, kInit, 0, "Build stamp:         %s %s", __DATE__, __TIME__);
    LogMessage(__FILE__, __LINE__, kInit, 0, "Build architecture:  %s", sizeof(void*) == 8 ? "64-bit" : "32-bit");
    LogMessage(__FILE__, __LINE__, kInit, 0, "Build number:        %s", "dev");
    LogMessage(__FILE__, __LINE__, kInit, 0, "System:              %s", GetPlatformName().c_str());
    LogMessage(__FILE__, __LINE__, kInit, 0, "System version:      %s", GetOSVersionName().c_str());
    LogMessage(__FILE__, __LINE__, kInit, 0, "Device:              %s", GetDeviceKind().c_str());
    LogMessage(__FILE__, __LINE__, kInit, 0, "Device architecture: %s", GetArchitectureName().c_str());
}

// The option store with its defaults and the host's overrides, in that
// order: what the host says wins over the defaults, the defaults over the
// option file.
std::shared_ptr<CConfig> CreateOptionStore(CMorl& root, const HostDescription& description) {
    auto config = std::make_shared<CConfig>(description.optionFileName);
    SetDataServices(config, nullptr);
    root.SetDefaultOptions();
    for (const auto& [name, value] : description.optionOverrides) config->SetString(name, value);
    if (description.language) config->SetString("CURRENT_LANGUAGE", description.language);
    if (description.rendererType) config->SetString("RendererType", description.rendererType);
    if (description.fileSystemRootPaths) config->SetString("FileSystem.RootPaths", description.fileSystemRootPaths);
    const std::pair<const char*, int> integers[] = {{"USE_SAVE", description.useSave},
                                                    {"NO_MUSIC", description.noMusic},
                                                    {"NO_SOUND", description.noSound},
                                                    {"UseAtlas", description.useAtlas}};
    for (const auto& [name, value] : integers)
        if (value >= 0) config->SetInt(name, value);
    return config;
}

std::string ChooseStartupProject(const HostDescription& description, IConfig& config, IFileSystem& fileSystem) {
    std::string project = description.defaultStartupProject ? description.defaultStartupProject : "";
    std::string option;
    if (config.GetString("STARTUP_PROJECT", option) && !option.empty()) return option;
    const std::string found = fileSystem.GetProjectFileName();
    if (!found.empty()) {
        project = found;
        config.SetString("STARTUP_PROJECT", project);
    }
    return project;
}

void ReadLocalizationTest(SLocalizationTestSettings& test, IConfig& config, IFileSystem& fileSystem) {
    bool enabled = false;
    config.GetBool("LOCALIZE_TEST", enabled);
    test.enabled = enabled;
    if (!enabled) return;
    bool atlas = false;
    config.GetBool("UseAtlas", atlas);
    test.useAtlas = atlas;
    std::string text;
    config.GetString("LOCALIZE_TEST_LANG", text);
    const std::string lowered = ToLower(text);
    test.languages.clear();
    Tokenize(lowered, test.languages, " ,", true, true);
    if (lowered == "all" || lowered.empty() || test.languages.empty()) {
        test.languages.clear();
        for (int i = 0; i < fileSystem.GetLanguageCount(); ++i)
            test.languages.push_back(ToLower(fileSystem.GetLanguageAt(i)));
    }
    if (test.languages.empty()) test.enabled = false;
}

void LoadObjectLibraries(CMorl& root, const HostDescription& description) {
    std::vector<std::string> names = {"ZarnelMinigames", "FeaturePack", "Game"};
    std::sort(names.begin(), names.end());
    names.erase(std::unique(names.begin(), names.end()), names.end());
    for (const std::string& name : names) root.LoadExternalObjectsLibrary(name);
    for (const ObjectLibraryFactory& factory : description.libraryFactories) {
        if (!factory) continue;
        std::shared_ptr<IObjectLibrary> library;
        factory(library, &root);
        root.LoadExternalObjectsStaticLibrary(library);
    }
}

void StartAudio(CMorl& root, IConfig* config) {
    // One device per process: the one the services hold stays.
    if (!GetAudioDevice()) SetAudioDevice(CreateAudioDevice(root.GetFileSystem(), &root, 0));
    CreateSoundManager(root.Link());
    int value = 0;
    if (config && config->GetInt("NO_SOUND", value) && value == 1)
        if (std::shared_ptr<CSoundManager> sound = CSoundManager::GetInstance()) sound->Disable();
    if (!CMusicManager::GetInstance()) CMusicManager::CreateInstance(root.Link());
    value = 0;
    if (config && config->GetInt("NO_MUSIC", value) && value == 1)
        if (std::shared_ptr<CMusicManager> music = CMusicManager::GetInstance()) music->Disable();
}

}  // namespace

Mutex& EngineInitLock() {
    static Mutex lock;
    return lock;
}

bool CMorl::DecideLowResources(int mode, const std::shared_ptr<IDeviceTypeInfo>& device,
                               const int32_t requestedSize[2]) {
    if (mode == 1) return true;
    if (mode != 0) return false;
    const char* value = device ? device->GetValue("LowResourcesResolution") : "";
    if (device && !value) return false;
    const vec2 limit = StringToVec2(value ? value : "");
    float width = 9999.0f;
    float height = 9999.0f;
    if (requestedSize && requestedSize[0] > 0 && requestedSize[1] > 0) {
        width = static_cast<float>(requestedSize[0]);
        height = static_cast<float>(requestedSize[1]);
    } else if (const std::vector<SDisplayMode>* modes = device ? device->GetDisplayModes() : nullptr;
               modes && !modes->empty()) {
        width = static_cast<float>(modes->front().width);
        height = static_cast<float>(modes->front().height);
    }
    return limit.x + 0.5f >= width && limit.y + 0.5f >= height;
}

// The start-up, one step per function, in the order the services depend on
// each other. Each service is handed what it depends on: the services made
// before it (SHandedServices), or the root itself when it needs one made
// after it. The root publishes every service in the service table too.
class CMorlStartup {
public:
    explicit CMorlStartup(HostDescription& description) : m_Description(description) {}

    // The root, or null when the file system cannot mount.
    CMorl* Run();

private:
    void LogStart();
    CMorl* CreateRoot();
    std::shared_ptr<IDeviceTypeInfo> ConfigureDevice();
    bool StartDataServices(bool lowResources);
    void StartInputAndTools();
    void StartProfiles();
    void StartGameServices();
    void StartPresentation();
    SHandedServices Handed() const;

    HostDescription& m_Description;
    CMorl* m_Root = nullptr;
    std::shared_ptr<CConfig> m_Config;
    std::shared_ptr<CLoadInfo> m_LoadInfo;
    std::shared_ptr<CJSONManager> m_Json;
    std::shared_ptr<CFileSystem> m_FileSystem;
    std::string m_Project;
};

SHandedServices CMorlStartup::Handed() const {
    SHandedServices handed;
    handed.config = m_Config;
    handed.fileSystem = m_FileSystem;
    handed.json = m_Json;
    handed.loadInfo = m_LoadInfo;
    handed.handed = true;
    return handed;
}

void CMorlStartup::LogStart() {
    // A job that only learns the main thread: the dispatcher's first pass
    // then runs on the thread that started the engine.
    PostToMainThread([] { (void)std::this_thread::get_id(); });
    LogBuildAndSystem();
    LogMessage(__FILE__, __LINE__, kInit, 3, "BuildClasses");
    CRTTISystem::RegisterStaticTypes();
    LogMessage(__FILE__, __LINE__, kInit, 3, "BuildClasses Done");
}

CMorl* CMorlStartup::CreateRoot() {
    // The host is registered only once it is known to be the root's: a
    // second start-up must not swap the kernel's host under the running root.
    zk::SetHost(m_Description.host);
    LogMessage(__FILE__, __LINE__, kInit, 1, "Zarnel initialization");
    SRand(static_cast<uint32_t>(std::time(nullptr)));
    CMorl* root = new CMorl();
    root->TakeDescription(m_Description);
    root->m_Initialized = true;
    SetInputHost(std::make_shared<CMorlInputHost>());
    return root;
}

std::shared_ptr<IDeviceTypeInfo> CMorlStartup::ConfigureDevice() {
    const char* profile = m_Description.deviceProfile ? m_Description.deviceProfile : "windows";
    std::shared_ptr<IDeviceTypeInfo> device = m_Root->GetPortingManager()->GetDeviceTypeInfoByName(profile);
    if (device) {
        LogMessage(__FILE__, __LINE__, kInit, 0, "Configuring for \"%s\" device.", device->GetName());
        m_Root->SetDeviceTypeInfo(device);
        const char* dictionaries = device->GetValue("Dictionaries");
        SetDeviceDictionaries(dictionaries ? dictionaries : "");
    } else {
        LogError(__FILE__, __LINE__, kInit, 0, "Device does not match to any known configuration.");
    }
    return device;
}

// The option store, the background loader, the load information, the JSON
// store and the file system, which mounts the roots and packages.
bool CMorlStartup::StartDataServices(bool lowResources) {
    m_Config = CreateOptionStore(*m_Root, m_Description);
    SetIOManager(CIOManager::GetInstance());
    m_LoadInfo = std::make_shared<CLoadInfo>(m_Root->Link());
    SetBuildServices(m_LoadInfo, nullptr);
    m_Json = std::make_shared<CJSONManager>();
    SetJSONManager(m_Json);
    std::shared_ptr<CJSONManager> json = m_Json;
    m_FileSystem = std::make_shared<CFileSystem>(
        m_Config, [json](const std::string& key, std::string& out) { return json->GetValue(key, out); },
        std::make_shared<CFileSystemLoadInfo>(m_LoadInfo));
    SetDataServices(m_Config, m_FileSystem);
    return m_FileSystem->Initialize(true, lowResources);
}

// The project to start, the simulated build, the input with its cursor, the
// curves and the resource tools.
void CMorlStartup::StartInputAndTools() {
    m_Project = ChooseStartupProject(m_Description, *m_Config, *m_FileSystem);
    if (m_Description.simulatedBuild && StartupSteps::SimulateBuild(*m_Root, m_Description))
        m_Root->m_SimulatedBuildName = m_Description.simulatedBuild;

    std::shared_ptr<CNewInput> input = CNewInput::Create();
    SetInput(input);
    SetCursor(std::make_shared<CCursor>(m_Root->Link(), input, m_Json));
    std::shared_ptr<CCurveManager> curves = CCurveManager::GetInstance();
    SetCurveManager(curves);
    if (curves) {
        curves->UseServices(Handed());
        curves->Load();
    }
    SetTextureInformationManager(std::make_shared<CTextureInformationManager>(m_Root->Link()));
    SetResourceInformationManager(std::make_shared<CResourceInformationManager>(m_Root->Link()));
    RegisterAllClasses();
    TouchObjectsUnitClasses();
}

// The project's identity read ahead, then the profiles of that game.
void CMorlStartup::StartProfiles() {
    CMorl::SProjectIdentity identity;
    IHost* host = m_Description.host;
    if (m_Root->ReadProjectIdentity(m_Project, identity) && host) {
        host->SetApplicationId(identity.gameName);
        host->SetProductName(identity.gameName);
        host->SetCompanyName(identity.companyName);
    }
    std::shared_ptr<CProfileManager> profiles = CProfileManager::GetInstance();
    if (!profiles) profiles = CProfileManager::CreateInstance(TRootLink<IRootServices>(m_Root->Link()));
    if (profiles && !m_Root->IsRunningInEditor()) {
        profiles->SetGameName(identity.gameName);
        // Each edition keeps its own profiles.
        profiles->SetDataFolderName(identity.editionSuffix);
        profiles->SetHostName(host ? host->GetCompanyName() : std::string());
        profiles->LoadProfiles();
        StartupSteps::ApplyBuildProfiles(*m_Root, *profiles, m_Root->m_HdTargetHeight);
    }
}

// The localisation test, the locale system, the effect registry, the atlas
// manager and the event reporter.
void CMorlStartup::StartGameServices() {
    ReadLocalizationTest(m_Root->m_LocalizationTest, *m_Config, *m_FileSystem);
    SetLocaleSystem(CreateLocaleSystem(Handed()));
    m_Root->GetEffectManager();
    auto atlases = std::make_shared<CMorlAtlasManager>(Handed());
    SetBuildServices(m_LoadInfo, atlases);
    atlases->Initialize();
    if (m_Description.bundleIdentifier && m_Description.host)
        m_Description.host->SetApplicationId(m_Description.bundleIdentifier);
    SetEventReporter(std::make_shared<CEventReporter>());
}

// The object libraries, the fonts, the renderer and the audio.
void CMorlStartup::StartPresentation() {
    LoadObjectLibraries(*m_Root, m_Description);
    StartupSteps::InitializeFonts(*m_Root);
    if (CreateRenderer(m_Description.host, m_Root)) StartupSteps::ConfigureRenderer(*m_Root, m_Description);
    StartAudio(*m_Root, m_Config.get());
}

CMorl* CMorlStartup::Run() {
    LogStart();
    ScopedLock lock(EngineInitLock());
    if (CMorl* existing = CMorl::Instance()) {
        LogWarning(__FILE__, __LINE__, kInit, 3, "Zarnel core is already initialized");
        return existing;
    }
    m_Root = CreateRoot();
    std::shared_ptr<IDeviceTypeInfo> device = ConfigureDevice();
    const bool lowResources = CMorl::DecideLowResources(m_Description.lowResourcesMode, m_Root->GetDeviceTypeInfo(),
                                                        m_Root->m_RequestedWindowSize);
    const bool mounted = StartDataServices(lowResources);
    device.reset();
    // The host reads the reason and finalises the half-built root.
    if (!mounted) return nullptr;
    StartInputAndTools();
    StartProfiles();
    StartGameServices();
    StartPresentation();
    LogWarning(__FILE__, __LINE__, kInit, 3, "Zarnel core was created");
    return m_Root;
}

IMorl* CMorl::StartUp(HostDescription* given) {
    HostDescription none;
    CMorlStartup startup(given ? *given : none);
    return startup.Run();
}

void CreateMorl(IMorl** root, HostDescription* description) {
    IMorl* started = CMorl::StartUp(description);
    if (root) *root = started;
}

void DestroyMorl() { CMorl::ShutDown(); }

}  // namespace zk

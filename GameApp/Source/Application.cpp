// Creation, start-up, shut-down and the host's answers to the engine.
#include "GameApp/Source/Application.h"
#include "GameApp/Source/Web/WebHostImpl.h"

#include "Core/Source/Config/Config.h"
#include "Core/Source/DeviceTypeInfo.h"
#include "Core/Source/Input/Input.h"
#include "Core/Source/Morl.h"
#include "Core/Source/MorlStartup.h"
#include "Core/Source/ProjectObjects/Project.h"
#include "Core/Source/Services/FeaturePackServices.h"
#include "Core/Source/Services/ReportForwards.h"
#include "Core/Source/Services/Services.h"
#include "GameApp/Source/DataFailure.h"
#include "GameApp/Source/DesktopInputSource.h"
#include "GameApp/Source/DeviceProfileChoice.h"
#include "ZarnelKernel/Source/Platform/Paths.h"
#include "ZarnelKernel/Source/Platform/SystemInfo.h"
#include "ZarnelKernel/Source/Threading/Dispatcher.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"
#include "platform/shell/Screen.h"

#include <cstring>

namespace {

Timer::Counter g_timerCounter = nullptr;

}  // namespace

void Application::SetTimerCounterForTesting(Timer::Counter counter) { g_timerCounter = counter; }

std::shared_ptr<Application> Application::Create(int argc, char** argv) {
    auto application = std::make_shared<Application>();
    if (!application->Initialize(application, argc, argv)) application.reset();
    return application;
}

Application::Application() : m_Timer(g_timerCounter), m_ErrorTrail(std::make_unique<GameApp::ErrorTrail>()) {}

Application::~Application() { ShutDown(); }

bool Application::CreateMainWindow() {
    const char* function = "Application::Initialize";
    // No DPI awareness to ask for and no timer resolution to raise here: the
    // platform's windows and clocks already work in pixels and nanoseconds.
    m_StickyKeys = plat::shell::AccessibilityKeys::GetStickyKeys();
    m_ToggleKeys = plat::shell::AccessibilityKeys::GetToggleKeys();
    m_FilterKeys = plat::shell::AccessibilityKeys::GetFilterKeys();

    plat::shell::WindowClass windowClass;
    windowClass.name = m_ClassName;
    windowClass.procedure = &Application::StaticWndProc;
    if (plat::shell::RegisterWindowClass(windowClass) == plat::shell::RegisterResult::Failed) {
        zk::LogError(__FILE__, __LINE__, function, 0, "Failed to register window class.");
        return false;
    }
    plat::shell::CreateParams params;
    params.className = m_ClassName;
    params.title = m_Title;
    params.style = plat::shell::WindowStyle::Windowed;
    params.createParam = this;
    m_Window = plat::shell::CreateWindow(params);
    if (!m_Window) {
        zk::LogError(__FILE__, __LINE__, function, 0, "Failed to create window.");
        return false;
    }
    return true;
}

void Application::CreateInputSource() { m_InputSource = DesktopInputSource::Create(m_Window); }

bool Application::Initialize(const std::shared_ptr<Application>& /*self*/, int /*argc*/, char** /*argv*/) {
    const char* function = "Application::Initialize";
    // The game takes no command-line options.
    if (!CreateMainWindow()) return false;

    int screenWidth = 0, screenHeight = 0;
    plat::shell::GetPrimaryScreenSize(screenWidth, screenHeight);

    m_Description = zk::HostDescription();
    m_Description.host = this;
    m_Description.deviceProfile = GameApp::ChooseDeviceProfile(screenHeight);
    m_Description.bundleIdentifier = "com.orreryworks.vembo.desktop";
    // The object libraries of the minigames, the feature pack and the game
    // join the description here once they are built.
    // The game folder beside the executable, as an absolute path, so the
    // game starts from any working folder.
    m_RootPaths = zk::GetExecutableFolder() + "Game";
    m_Description.fileSystemRootPaths = m_RootPaths.c_str();

    m_RootCreated = true;
    zk::CreateMorl(&m_Root, &m_Description);
    if (!m_Root) {
        // The box only for missing packages; the cause goes to the terminal
        // in every case.
        const bool noPacks = zk::GetInitFailureReason() == "no_packs";
        GameApp::ReportDataFailure(
            *m_ErrorTrail, GameApp::DiagnoseRootFailure(zk::GetExecutablePath(false) + ".morl", m_RootPaths), noPacks);
        return false;
    }
    zk::LogMessage(__FILE__, __LINE__, function, 0, "Core was successfully initialized.");

    m_DeviceTypeInfo = m_Root->GetDeviceTypeInfo();
    if (!m_DeviceTypeInfo) {
        zk::LogError(__FILE__, __LINE__, function, 0, "Device is not set.");
        return false;
    }

    CreateInputSource();
    if (m_InputSource) {
        if (std::shared_ptr<zk::IInput> input = m_Root->GetInput()) input->SetLowLevelInputSource(m_InputSource);
    }

    std::string projectPath = "project_test.morlproject";
    if (std::shared_ptr<zk::IConfig> config = m_Root->GetConfig()) {
        if (!config->GetString("STARTUP_PROJECT", projectPath)) config->SetString("STARTUP_PROJECT", projectPath);
    }

    zk::CMorl* root = zk::CMorl::Instance();
    m_Project = root ? root->LoadProject(projectPath, 0, false) : nullptr;
    if (!m_Project) {
        zk::LogError(__FILE__, __LINE__, function, 1, "Failed to load project \"%s\".", projectPath.c_str());
        GameApp::ReportDataFailure(*m_ErrorTrail, GameApp::DiagnoseProjectFailure(m_RootPaths, projectPath), true);
        return false;
    }

    int32_t mode = kWindowed;
    zk::vec2i size{1024, 768};
    root->GetPreferedWindowSettings(mode, size);
    if (m_HeadlessRun.GetWindowSize(size.x, size.y)) mode = kWindowed;
    if (mode == kFullScreen)
        SetWindowMode(kFullScreen);
    else if (mode == kSimulatedDevice)
        m_WindowMode = kSimulatedDevice;
    ResizeWindow(size.x, size.y, true);
    m_SavedWindowRect = plat::shell::GetWindowRect(m_Window);

    plat::shell::SetWindowText(m_Window, GetWindowTitle());
    if (!IsUniqueGameInstance()) return false;
    zk::LogMessage(__FILE__, __LINE__, function, 0, "Project file \"%s\" was loaded successfully.",
                   projectPath.c_str());

    if (!StartProject(projectPath)) return false;
    zk::SetReportingAttribute("Device Type", "PC", 0);
    return true;
}

bool Application::StartProject(const std::string& projectPath) {
    m_Project->LoadProject();
    m_Project->LoadStartUpHierarchy();
    const std::string unloaded = GameApp::FindUnloadedMap(*m_Project);
    if (unloaded.empty()) return true;
    GameApp::ReportDataFailure(
        *m_ErrorTrail, "Start-up map \"" + m_RootPaths + "/" + unloaded + "\" of \"" + projectPath + "\" did not load.",
        true);
    return false;
}

void Application::CheckCurrentMap() {
    // A switch under way may hold its target's map unbound for a moment.
    if (m_DataFailed || !m_Project || m_Project->IsSwitchingMap()) return;
    const std::shared_ptr<zk::IHierarchy> current = m_Project->GetCurrentHierarchy();
    if (current && current == m_CheckedMap.lock()) return;
    const std::string unloaded = GameApp::FindUnloadedMap(*m_Project);
    if (unloaded.empty()) {
        m_CheckedMap = current;
        return;
    }
    m_DataFailed = true;
    GameApp::ReportDataFailure(*m_ErrorTrail, "Map \"" + m_RootPaths + "/" + unloaded + "\" did not load.", true);
}

void Application::ShutDown() {
    // After a fault in a frame the project's memory may be damaged: nothing
    // is saved from it, the saves of the last good moment stay.
    if (m_Project && !m_Crashed) m_Project->Close(false);
    m_Project.reset();
    // What the project's end posted to the main thread (edit boxes handing
    // back their text input, say) runs while the services it asks still
    // exist, so the queue is empty when the process ends.
    if (!m_Crashed) zk::DispatchPendingEvents();
    m_WebHost.reset();
    m_InputSource.reset();
    // A root that failed its start-up is taken down as well.
    if (m_RootCreated && !m_Crashed) zk::DestroyMorl();
    m_RootCreated = false;
    m_Root = nullptr;
    m_InstanceLock.reset();
    m_DeviceTypeInfo.reset();
    if (m_Window && plat::shell::IsWindow(m_Window)) plat::shell::DestroyWindow(m_Window);
    m_Window = nullptr;
}

std::shared_ptr<zk::IWebHost> Application::GetWebHost() {
    if (!m_WebHost) {
        m_WebHost = zk::CreateWebHost(m_Window);
        if (m_WebHost) m_WebHost->Resize(GetClientWidth(), GetClientHeight());
    }
    return m_WebHost;
}

bool Application::IsWebPageVisible() const { return m_WebHost && m_WebHost->IsVisible(); }

std::shared_ptr<zk::IFeaturePack> Application::GetFeaturePack() { return m_Root ? m_Root->GetFeaturePack() : nullptr; }

bool Application::IsRunningInBackground() {
    // The project's run-in-background query answers here once the project
    // has one; until then no project runs in the background.
    return false;
}

bool Application::AreProfilesInGameDirectory() {
    zk::IMorl* root = m_Root ? m_Root : m_Description.root;
    if (!root) return false;
    std::shared_ptr<zk::IConfig> config = root->GetConfig();
    bool inGameDirectory = false;
    if (!config || !config->GetBool("PROFILES_IN_GAME_DIR", inGameDirectory)) return false;
    return inGameDirectory;
}

void* Application::GetWindowHandle() { return m_Window ? plat::shell::GetNativeHandle(m_Window) : nullptr; }

int Application::GetClientWidth() { return m_Window ? plat::shell::GetClientRect(m_Window).width : 0; }

int Application::GetClientHeight() { return m_Window ? plat::shell::GetClientRect(m_Window).height : 0; }

std::string Application::GetDataPath() {
    if (!m_DataPathCached) {
        m_DataPathCached = true;
        SetDataPath(zk::GetDataFolder());
    }
    return BaseHost::GetDataPath();
}

void Application::GetSupportedWindowModes(std::vector<int>& modes) {
    int screenWidth = 0, screenHeight = 0;
    plat::shell::GetPrimaryScreenSize(screenWidth, screenHeight);
    int nativeWidth = 0, nativeHeight = 0;
    if (m_Project) {
        const float* native = zk::CProject::GetNativeResolution();
        nativeWidth = static_cast<int>(native[0] + 0.5f);
        nativeHeight = static_cast<int>(native[1] + 0.5f);
    }
    if (nativeWidth < screenWidth && nativeHeight < screenHeight) modes.push_back(kWindowed);
    modes.push_back(kFullScreen);
    modes.push_back(kSimulatedDevice);
}

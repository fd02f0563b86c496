#pragma once
// The host application: the one object through which the engine meets the
// desktop. It owns the game window, describes the host to the engine root,
// creates the root, the low-level input source and the start-up project,
// refuses to run twice, runs the message loop and the frame, and tears
// everything down in a fixed order when the loop ends.
//
// Bodies: Application.cpp (creation, start-up, shut-down, host answers),
// ApplicationWindow.cpp (window modes, size, title, single instance),
// ApplicationLoop.cpp (loop, frame, pause, activation and focus),
// WindowProcedure.cpp (the window's messages). Main thread only.

#include "Core/Source/Services/HostDescription.h"
#include "GameApp/Source/FrameTimer.h"
#include "GameApp/Source/HeadlessRun.h"
#include "ZarnelKernel/Source/Platform/BaseHost.h"
#include "platform/shell/AccessibilityKeys.h"
#include "platform/shell/InstanceLock.h"
#include "platform/shell/Message.h"
#include "platform/shell/Window.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace zk {
class CProject;
class IDeviceTypeInfo;
class IHierarchy;
class IFeaturePack;
class IMorl;
}  // namespace zk

class DesktopInputSource;

namespace GameApp {
class ErrorTrail;
}

class WebHostImpl;

class Application : public zk::BaseHost<zk::IHost> {
public:
    // Window modes.
    enum : int { kWindowed = 0, kFullScreen = 1, kSimulatedDevice = 3 };

    // The started application, or empty when start-up failed (what was
    // built is then torn down in order).
    static std::shared_ptr<Application> Create(int argc, char** argv);

    Application();
    ~Application() override;
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    bool Initialize(const std::shared_ptr<Application>& self, int argc, char** argv);
    // The message loop; answers the exit code.
    int Run();

    // Start-up steps up to the window (the window class and a hidden
    // window); false with a log line.
    bool CreateMainWindow();
    bool SetWindowMode(int mode) override;
    void ApplyFullScreenStyle(bool on);
    void ResizeWindow(int width, int height, bool centre);
    void AllowAccessibilityShortcutKeys(bool allow);
    std::string GetWindowTitle();
    std::shared_ptr<zk::IFeaturePack> GetFeaturePack();
    bool IsRunningInBackground();
    bool IsUniqueGameInstance();
    // The name the single-instance lock is taken under.
    std::string GetInstanceLockName();

    // The frame and the loop's state changes.
    void Tick();
    void Update(float step);
    void Render();
    void Pause(bool pause);
    void Activate(bool active);
    void Focus(bool focused);
    intptr_t WndProc(const plat::shell::Msg& msg);
    static intptr_t StaticWndProc(const plat::shell::Msg& msg);

    // zk::IHost
    bool AreProfilesInGameDirectory() override;
    void* GetWindowHandle() override;
    int GetClientWidth() override;
    int GetClientHeight() override;
    std::string GetDataPath() override;
    void GetSupportedWindowModes(std::vector<int>& modes) override;
    int GetWindowMode() override { return m_WindowMode; }
    // The window's web page, made on first use; empty where the platform
    // has none.
    std::shared_ptr<zk::IWebHost> GetWebHost() override;

    // State the loop keeps (for logs and tests).
    plat::shell::Window* GetWindow() const { return m_Window; }
    int GetPauseCount() const { return m_PauseCount; }
    bool IsPaused() const { return m_Paused; }
    bool IsActive() const { return m_Active; }
    bool IsFocused() const { return m_Focused; }
    bool IsMinimised() const { return m_Minimised; }
    bool IsForcedFramePending() const { return m_ForcedFrame; }
    double GetTotalTime() const { return m_TotalTime; }
    double GetFrameStep() const { return m_FrameStep; }
    uint64_t GetRenderedFrameCount() const { return m_RenderedFrames; }
    Timer& GetTimer() { return m_Timer; }
    const std::shared_ptr<DesktopInputSource>& GetInputSource() const { return m_InputSource; }
    // Creates the input source for the window (start-up step 13).
    void CreateInputSource();
    // A counter for the frame timer of applications made from now on
    // (tests walk through time with it); null restores the monotonic clock.
    static void SetTimerCounterForTesting(Timer::Counter counter);

private:
    void ApplyWindowMode(int mode);
    void OnSize(const plat::shell::Msg& msg);
    void OnActivateApp(bool active);
    intptr_t OnKey(const plat::shell::Msg& msg);
    intptr_t OnPowerBroadcast(const plat::shell::Msg& msg);
    void AfterRender();
    bool IsWebPageVisible() const;
    void ShutDown();
    // Starts the loaded project on its start-up map; false, the player
    // told, when that map did not load.
    bool StartProject(const std::string& projectPath);
    // After each update: a current map that did not load ends the game,
    // the player told.
    void CheckCurrentMap();

    zk::HostDescription m_Description;
    std::string m_RootPaths;
    plat::shell::Window* m_Window = nullptr;
    std::shared_ptr<WebHostImpl> m_WebHost;
    std::string m_Title = "Telvan";
    std::string m_ClassName = "TELVAN";
    std::unique_ptr<plat::shell::InstanceLock> m_InstanceLock;
    int m_WindowMode = kWindowed;
    bool m_Active = false;
    bool m_Focused = false;
    bool m_Minimised = false;
    bool m_FullScreenDeactivationPause = false;
    int m_ActivationStage = 0;
    bool m_InSizeMove = false;
    bool m_ForcedFrame = false;
    int m_ForcedFrameCountdown = 1;
    plat::shell::AccessibilityKeys::StickyKeys m_StickyKeys;
    plat::shell::AccessibilityKeys::ToggleKeys m_ToggleKeys;
    plat::shell::AccessibilityKeys::FilterKeys m_FilterKeys;
    zk::IMorl* m_Root = nullptr;
    bool m_RootCreated = false;
    std::shared_ptr<zk::CProject> m_Project;
    Timer m_Timer;
    double m_TotalTime = 0.0;
    double m_AbsoluteTime = 0.0;
    double m_FrameStep = 0.0;
    int m_PauseCount = 0;
    bool m_Paused = false;
    std::shared_ptr<zk::IDeviceTypeInfo> m_DeviceTypeInfo;
    plat::shell::Rect m_SavedWindowRect;
    std::shared_ptr<DesktopInputSource> m_InputSource;
    bool m_DataPathCached = false;
    // A fault inside a frame or the window procedure: the loop ends and the
    // shut-down saves nothing from memory that may be damaged.
    bool m_Crashed = false;
    // A map the game needs did not load: the player was told, the loop
    // ends and the game exits with -1.
    bool m_DataFailed = false;
    // The current map CheckCurrentMap found loaded: each map is looked at once.
    std::weak_ptr<zk::IHierarchy> m_CheckedMap;
    std::unique_ptr<GameApp::ErrorTrail> m_ErrorTrail;
    uint64_t m_RenderedFrames = 0;
    GameApp::HeadlessRun m_HeadlessRun;
};

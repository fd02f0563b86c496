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
class IFeaturePack;
class IMorl;
}  // namespace zk

class Win32LowLevelInputSource;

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
    int GetWindowMode() override { return m_windowMode; }
    // The window's web page, made on first use; empty where the platform
    // has none.
    std::shared_ptr<zk::IWebHost> GetWebHost() override;

    // State the loop keeps (for logs and tests).
    plat::shell::Window* GetWindow() const { return m_window; }
    int GetPauseCount() const { return m_pauseCount; }
    bool IsPaused() const { return m_paused; }
    bool IsActive() const { return m_active; }
    bool IsFocused() const { return m_focused; }
    bool IsMinimised() const { return m_minimised; }
    bool IsForcedFramePending() const { return m_forcedFrame; }
    double GetTotalTime() const { return m_totalTime; }
    double GetFrameStep() const { return m_frameStep; }
    uint64_t GetRenderedFrameCount() const { return m_renderedFrames; }
    Timer& GetTimer() { return m_timer; }
    const std::shared_ptr<Win32LowLevelInputSource>& GetInputSource() const { return m_inputSource; }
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

    zk::HostDescription m_description;
    std::string m_rootPaths;
    plat::shell::Window* m_window = nullptr;
    std::shared_ptr<WebHostImpl> m_webHost;
    std::string m_title = "Telvan";
    std::string m_className = "TELVAN";
    std::unique_ptr<plat::shell::InstanceLock> m_instanceLock;
    int m_windowMode = kWindowed;
    bool m_active = false;
    bool m_focused = false;
    bool m_minimised = false;
    bool m_fullScreenDeactivationPause = false;
    int m_activationStage = 0;
    bool m_inSizeMove = false;
    bool m_forcedFrame = false;
    int m_forcedFrameCountdown = 1;
    plat::shell::AccessibilityKeys::StickyKeys m_stickyKeys;
    plat::shell::AccessibilityKeys::ToggleKeys m_toggleKeys;
    plat::shell::AccessibilityKeys::FilterKeys m_filterKeys;
    zk::IMorl* m_root = nullptr;
    bool m_rootCreated = false;
    std::shared_ptr<zk::CProject> m_project;
    Timer m_timer;
    double m_totalTime = 0.0;
    double m_absoluteTime = 0.0;
    double m_frameStep = 0.0;
    int m_pauseCount = 0;
    bool m_paused = false;
    std::shared_ptr<zk::IDeviceTypeInfo> m_deviceTypeInfo;
    plat::shell::Rect m_savedWindowRect;
    std::shared_ptr<Win32LowLevelInputSource> m_inputSource;
    bool m_dataPathCached = false;
    // A fault inside a frame or the window procedure: the loop ends and the
    // shut-down saves nothing from memory that may be damaged.
    bool m_crashed = false;
    uint64_t m_renderedFrames = 0;
    GameApp::HeadlessRun m_headlessRun;
};

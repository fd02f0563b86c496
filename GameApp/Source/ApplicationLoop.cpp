// The message loop, the frame, the pause count, activation and focus.
#include "GameApp/Source/Application.h"
#include "GameApp/Source/Web/WebHostImpl.h"

#include "Core/Source/Config/Config.h"
#include "Core/Source/Morl.h"
#include "Core/Source/ProjectObjects/Project.h"
#include "Core/Source/Services/FeaturePackServices.h"
#include "Core/Source/Services/Services.h"
#include "GameApp/Source/DesktopInputSource.h"
#include "ZarnelKernel/Source/Platform/CallStack.h"
#include "ZarnelKernel/Source/Platform/FaultGuard.h"
#include "ZarnelKernel/Source/Platform/SystemInfo.h"
#include "ZarnelKernel/Source/Threading/Dispatcher.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"
#include "platform/shell/MessageQueue.h"

#include <algorithm>
#include <cstdio>

namespace {

// Logs a fault caught inside a frame or the window procedure with the call
// stack the handler recorded.
void LogFault(const zk::FaultRecord& fault) {
    zk::CallStackContext context;
    context.frames = fault.frames;
    context.frameCount = fault.frameCount;
    context.firstIsFault = true;
    const std::string stack = zk::GetCallStackText(15, 0, &context);
    const char* function = "Application::SehExceptionFilter";
    for (int i = 0; i < 3; ++i) zk::LogError(__FILE__, __LINE__, function, 1, "  ");
    std::printf("%s", stack.c_str());
    for (int i = 0; i < 3; ++i) zk::LogError(__FILE__, __LINE__, function, 1, "  ");
    zk::LogError(__FILE__, __LINE__, function, 0, "Stack:\n%s", stack.c_str());
}

}  // namespace

int Application::Run() {
    using namespace plat::shell;
    ShowWindow(m_Window, ShowCommand::Normal);
    m_Timer.Reset();
    Msg msg;
    PeekMessage(msg, PeekMode::NoRemove);
    for (;;) {
        bool retrieved = false;
        if (m_Active || IsRunningInBackground() || m_ForcedFrame) {
            retrieved = PeekMessage(msg, PeekMode::Remove);
        } else {
            // An inactive game waits for its next message and runs no frames.
            retrieved = true;
            if (!GetMessage(msg)) break;
        }
        if (retrieved) {
            if (msg.kind == MsgKind::Quit) break;
            TranslateMessage(msg);
            DispatchMessage(msg);
            continue;
        }
        Tick();
        if (std::shared_ptr<zk::IFeaturePack> featurePack = GetFeaturePack()) featurePack->Update();
        zk::DispatchPendingEvents();
    }
    return m_Crashed || m_DataFailed ? -1 : msg.exitCode;
}

void Application::Tick() {
    zk::FaultRecord fault{};
    const bool finished = zk::RunFaultGuarded(
        [](void* context) {
            auto* application = static_cast<Application*>(context);
            const bool background = application->IsRunningInBackground();
            application->m_Timer.Tick(application->m_TotalTime, application->m_AbsoluteTime, application->m_FrameStep);
            const bool forced = application->m_ForcedFrame;
            if (application->m_FrameStep > 0.0 || forced || background)
                application->Update(static_cast<float>(application->m_FrameStep));
            if (application->m_PauseCount > 0 && !forced && !background) return;
            application->Render();
            if (--application->m_ForcedFrameCountdown == 0) {
                application->m_ForcedFrame = false;
                application->m_ForcedFrameCountdown = 1;
            }
        },
        this, &fault);
    if (finished && m_DataFailed && m_Window) {
        // The frame that found the map missing has run out: the window goes
        // and the loop ends.
        plat::shell::DestroyWindow(m_Window);
        m_Window = nullptr;
    }
    if (finished) return;
    LogFault(fault);
    m_Crashed = true;
    plat::shell::DestroyWindow(m_Window);
}

void Application::Update(float step) {
    if (!m_Project) return;
    const float clamped = std::clamp(step, 0.0f, 0.1f);
    m_Project->UpdateProject(static_cast<double>(clamped));
    // A switch to a map that did not load leaves the player nothing to do.
    CheckCurrentMap();
}

void Application::Render() {
    // A visible web page covers the game: no frame is drawn under it.
    if (m_Project && !IsWebPageVisible()) m_Project->RenderProject();
    ++m_RenderedFrames;
    AfterRender();
}

void Application::AfterRender() {
    if (m_HeadlessRun.OnFrameRendered(m_RenderedFrames)) zk::QuitApplication(this);
}

void Application::Pause(bool pause) {
    const bool wasPaused = m_Paused;
    m_PauseCount = std::max(0, m_PauseCount + (pause ? 1 : -1));
    if (m_PauseCount > 0)
        m_Timer.Stop();
    else
        m_Timer.Start();
    if (!wasPaused && m_PauseCount > 0) Focus(false);
    if (wasPaused && m_PauseCount == 0) Focus(true);
    m_Paused = m_PauseCount > 0;
}

void Application::Activate(bool active) {
    if (active && !m_Active) {
        zk::LogTrace(__FILE__, __LINE__, "Application::Activate", 0, "Application was activated.");
        m_Active = true;
        if (std::shared_ptr<zk::IFeaturePack> featurePack = GetFeaturePack()) featurePack->OnApplicationActivated();
        Focus(true);
    } else if (!active && m_Active) {
        zk::LogTrace(__FILE__, __LINE__, "Application::Activate", 0, "Application was deactivated.");
        m_Active = false;
        if (std::shared_ptr<zk::IFeaturePack> featurePack = GetFeaturePack()) featurePack->OnApplicationDeactivated();
        Focus(false);
        if (m_WindowMode == kFullScreen) plat::shell::ShowWindow(m_Window, plat::shell::ShowCommand::Minimize);
    }
}

void Application::Focus(bool focused) {
    if (focused && !m_Focused) {
        zk::LogTrace(__FILE__, __LINE__, "Application::Focus", 0, "Application got focus.");
        m_Focused = true;
        zk::ResumeDispatcher();
        if (m_InputSource) m_InputSource->NotifyFocusGained();
        if (m_Project) m_Project->OnApplicationFocus(true);
    } else if (!focused && m_Focused) {
        zk::LogTrace(__FILE__, __LINE__, "Application::Focus", 0, "Application lost focus.");
        zk::SuspendDispatcher();
        m_Focused = false;
        m_ForcedFrame = true;
        if (m_Root && m_InputSource) m_InputSource->NotifyFocusLost();
        if (m_Project) {
            // The in-game menu opens unless the option says no (absent: yes).
            // Not for the pause of a window being sized or moved: the player
            // is still at the game and goes on when letting go.
            bool showMenu = true;
            if (std::shared_ptr<zk::IConfig> config = zk::GetConfig())
                config->GetBool("SHOW_MENU_ON_LOST_FOCUS", showMenu);
            if (showMenu && !m_InSizeMove && !IsWebPageVisible()) m_Project->ShowInGameMenuDialog(true);
            m_Project->OnApplicationFocus(false);
        }
    }
}

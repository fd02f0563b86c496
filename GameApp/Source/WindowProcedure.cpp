// The game window's messages.
#include "GameApp/Source/Application.h"
#include "GameApp/Source/Web/WebHostImpl.h"

#include "Core/Source/Morl.h"
#include "Core/Source/ProjectObjects/Project.h"
#include "GameApp/Source/DesktopInputSource.h"
#include "ZarnelKernel/Source/Platform/CallStack.h"
#include "ZarnelKernel/Source/Platform/FaultGuard.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"
#include "platform/shell/InputState.h"
#include "platform/shell/MessageQueue.h"

namespace {

using namespace plat::shell;

// The application the window procedure serves: set at NcCreate, cleared
// after NcDestroy.
Application* g_application = nullptr;

struct GuardedCall {
    Application* application;
    const Msg* msg;
    intptr_t result;
};

}  // namespace

intptr_t Application::StaticWndProc(const Msg& msg) {
    if (msg.kind == MsgKind::NcCreate) g_application = static_cast<Application*>(msg.createParam);
    Application* application = g_application;
    if (!application) return DefWindowProc(msg);
    GuardedCall call{application, &msg, 0};
    zk::FaultRecord fault{};
    const bool finished = zk::RunFaultGuarded(
        [](void* context) {
            auto* guarded = static_cast<GuardedCall*>(context);
            guarded->result = guarded->application->WndProc(*guarded->msg);
        },
        &call, &fault);
    if (msg.kind == MsgKind::NcDestroy) g_application = nullptr;
    if (finished) return call.result;
    zk::CallStackContext context;
    context.frames = fault.frames;
    context.frameCount = fault.frameCount;
    context.firstIsFault = true;
    zk::LogError(__FILE__, __LINE__, "Application::SehExceptionFilter", 0, "Stack:\n%s",
                 zk::GetCallStackText(15, 0, &context).c_str());
    application->m_Crashed = true;
    DestroyWindow(msg.window);
    return DefWindowProc(msg);
}

intptr_t Application::WndProc(const Msg& msg) {
    const bool handled = m_InputSource && m_InputSource->HandleMessage(msg);
    auto byDefault = [&]() -> intptr_t { return handled ? 0 : DefWindowProc(msg); };
    switch (msg.kind) {
        case MsgKind::Create:
            TrackMouseLeave(msg.window);
            Activate(true);
            return 0;
        case MsgKind::Destroy:
            m_WebHost.reset();
            PostQuitMessage(0);
            return 0;
        case MsgKind::Size:
            OnSize(msg);
            return 0;
        case MsgKind::Paint:
            if (m_Project) {
                zk::CProject::PaintWindow();
                if (!m_Active && !IsWebPageVisible()) m_Project->RenderProject();
            }
            return byDefault();
        case MsgKind::Close:
            zk::LogMessage(__FILE__, __LINE__, "Application::WndProc", 0, "Closing the game window.");
            DestroyWindow(msg.window);
            UnregisterWindowClass(m_ClassName);
            m_Window = nullptr;
            return 0;
        case MsgKind::ActivateApp:
            OnActivateApp(msg.active);
            return 0;
        case MsgKind::NcActivate:
            zk::LogTrace(__FILE__, __LINE__, "Application::WndProc", 0, "WM_NCACTIVATE: %s",
                         msg.active ? "TRUE" : "FALSE");
            if (!msg.active) {
                if (m_ActivationStage == 0) {
                    m_ActivationStage = 1;
                    zk::LogTrace(__FILE__, __LINE__, "Application::WndProc", 0, "STAGE 1");
                } else if (m_ActivationStage == 2) {
                    m_ActivationStage = 0;
                    zk::LogTrace(__FILE__, __LINE__, "Application::WndProc", 0, "STAGE 3 - RESET");
                    return 0;
                }
            }
            return byDefault();
        case MsgKind::KeyDown:
        case MsgKind::KeyUp:
        case MsgKind::SysKeyDown:
        case MsgKind::SysKeyUp:
            return OnKey(msg);
        case MsgKind::SysCommand:
            if (msg.sysCommand == SysCommandCode::KeyMenu) return 0;
            if (m_WindowMode == kFullScreen &&
                (msg.sysCommand == SysCommandCode::Size || msg.sysCommand == SysCommandCode::Move ||
                 msg.sysCommand == SysCommandCode::Maximize))
                return 0;
            return byDefault();
        case MsgKind::LButtonDown:
        case MsgKind::RButtonDown:
        case MsgKind::MButtonDown:
        case MsgKind::XButtonDown:
            SetFocus(msg.window);
            return 0;
        case MsgKind::PowerBroadcast:
            return OnPowerBroadcast(msg);
        case MsgKind::EnterSizeMove:
            m_InSizeMove = true;
            Pause(true);
            return 0;
        case MsgKind::ExitSizeMove:
            m_InSizeMove = false;
            Pause(false);
            return 0;
        case MsgKind::MouseLeave:
            return 0;
        default:
            return byDefault();
    }
}

void Application::OnSize(const Msg& msg) {
    const char* function = "Application::WndProc";
    switch (msg.sizeType) {
        case SizeType::Restored:
            zk::LogTrace(__FILE__, __LINE__, function, 0, "WM_SIZE: SIZE_RESTORED");
            break;
        case SizeType::Minimized:
            zk::LogTrace(__FILE__, __LINE__, function, 0, "WM_SIZE: SIZE_MINIMIZED");
            break;
        case SizeType::Maximized:
            zk::LogTrace(__FILE__, __LINE__, function, 0, "WM_SIZE: SIZE_MAXIMIZED");
            break;
    }
    if (m_WebHost) m_WebHost->Resize(msg.width, msg.height);
    if (msg.sizeType == SizeType::Minimized) {
        // A second minimise message (the system may send one) adds no level.
        if (!m_Minimised) Pause(true);
        m_Minimised = true;
        return;
    }
    const Rect client = GetClientRect(msg.window);
    if (client.width != 0 && client.height != 0) {
        if (m_InputSource) m_InputSource->SetClientSize(client.width, client.height);
        if (zk::CMorl* root = zk::CMorl::Instance(); root && m_Root) root->NotifyWindowSizeChanged();
    }
    if (client.height == 0 || msg.sizeType != SizeType::Restored) return;
    if (m_Minimised) {
        Pause(false);
        m_Minimised = false;
    }
    if (!m_Minimised && m_ActivationStage == 1) {
        m_ActivationStage = 2;
        zk::LogTrace(__FILE__, __LINE__, function, 0, "STAGE 2");
    }
}

void Application::OnActivateApp(bool active) {
    if (active && !m_Active) {
        Activate(true);
        Pause(false);
        if (m_FullScreenDeactivationPause) {
            Pause(false);
            m_FullScreenDeactivationPause = false;
        }
        AllowAccessibilityShortcutKeys(m_WindowMode != kFullScreen);
        m_ActivationStage = 0;
        zk::LogTrace(__FILE__, __LINE__, "Application::WndProc", 0, "STAGE 0");
    } else if (!active && m_Active) {
        Activate(false);
        Pause(true);
        if (m_WindowMode == kFullScreen) {
            Pause(true);
            m_FullScreenDeactivationPause = true;
        }
        AllowAccessibilityShortcutKeys(true);
    }
}

intptr_t Application::OnKey(const Msg& msg) {
    const bool down = msg.kind == MsgKind::KeyDown || msg.kind == MsgKind::SysKeyDown;
    const bool ctrl = GetAsyncKeyState(VK::Control);
    if (msg.kind == MsgKind::KeyUp && msg.key == VK::Snapshot && m_Project) {
        zk::RequestScreenshot();
        return 0;
    }
    if (down && msg.key == VK::F4 && msg.altDown && !ctrl) {
        zk::LogMessage(__FILE__, __LINE__, "Application::WndProc", 0, "Closing the game window.");
        DestroyWindow(msg.window);
        return 0;
    }
    return DefWindowProc(msg);
}

intptr_t Application::OnPowerBroadcast(const Msg& msg) {
    switch (msg.power) {
        case PowerEvent::QuerySuspend:
            return 1;
        case PowerEvent::Suspend:
            zk::LogMessage(__FILE__, __LINE__, "Application::WndProc", 0, "Windows is suspending");
            if (m_Root) m_Root->OnOSPowerChange(0);
            return DefWindowProc(msg);
        case PowerEvent::ResumeSuspend:
            m_Timer.Reset();
            return 1;
        case PowerEvent::ResumeAutomatic:
            zk::LogWarning(__FILE__, __LINE__, "Application::WndProc", 0, "Windows is resuming");
            if (m_Root) m_Root->OnOSPowerChange(1);
            return DefWindowProc(msg);
    }
    return DefWindowProc(msg);
}

// Window modes and size, the accessibility hot keys, the title and the
// single-instance lock.
#include "GameApp/Source/Application.h"

#include "Core/Source/Morl.h"
#include "Core/Source/ProjectObjects/Project.h"
#include "Core/Source/Services/Services.h"
#include "GameApp/Source/WindowTitle.h"
#include "NewRenderer/Source/Interfaces/GfxRendererInterface.h"
#include "ZarnelKernel/Source/Platform/SystemInfo.h"
#include "ZarnelKernel/Source/Threading/Dispatcher.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"
#include "platform/shell/InputState.h"
#include "platform/shell/Screen.h"

#include <memory>

namespace {

using namespace plat::shell;

void PlaceWindow(Window* window, const Rect& rect) {
    SetWindowPos(window, rect.x, rect.y, rect.width, rect.height);
    ShowWindow(window, ShowCommand::Normal);
}

}  // namespace

bool Application::SetWindowMode(int mode) {
    // The switch always runs from the main-thread queue, never inside the
    // caller, so options dialogs and the start-up may ask for it any time.
    zk::PostToMainThread([this, mode] { ApplyWindowMode(mode); });
    return true;
}

void Application::ApplyWindowMode(int mode) {
    if (!m_Window || mode == m_WindowMode) return;
    Pause(true);
    std::shared_ptr<zk::IGfxRenderer> renderer = m_Root ? m_Root->GetRenderer() : nullptr;
    if (renderer) {
        if (mode == kFullScreen) {
            zk::LogTrace(__FILE__, __LINE__, "Application::SetWindowMode", 0, "Switching to full-screen mode.");
            ApplyFullScreenStyle(true);
            int screenWidth = 0, screenHeight = 0;
            GetPrimaryScreenSize(screenWidth, screenHeight);
            renderer->SetFullScreenSize({screenWidth, screenHeight});
            if (renderer->SetFullScreen(true)) {
                int width = 0, height = 0;
                if (renderer->GetFullScreenResolution(width, height) &&
                    (width != screenWidth || height != screenHeight))
                    SetWindowPos(m_Window, 0, 0, width, height);
                m_WindowMode = kFullScreen;
            } else {
                ApplyFullScreenStyle(false);
            }
        } else {
            zk::LogTrace(__FILE__, __LINE__, "Application::SetWindowMode", 0, "Switching to windowed mode.");
            renderer->SetFullScreen(false);
            ApplyFullScreenStyle(false);
            m_WindowMode = mode;
        }
    }
    TrackMouseLeave(m_Window);
    AllowAccessibilityShortcutKeys(m_WindowMode != kFullScreen);
    if (zk::CMorl* root = zk::CMorl::Instance(); root && m_Root) root->NotifyWindowModeChanged();
    Pause(false);
}

void Application::ApplyFullScreenStyle(bool on) {
    if (on) {
        m_SavedWindowRect = GetWindowRect(m_Window);
        SetWindowStyle(m_Window, WindowStyle::Popup);
        int screenWidth = 0, screenHeight = 0;
        GetPrimaryScreenSize(screenWidth, screenHeight);
        PlaceWindow(m_Window, {0, 0, screenWidth, screenHeight});
    } else {
        SetWindowStyle(m_Window, WindowStyle::Windowed);
        PlaceWindow(m_Window, m_SavedWindowRect);
    }
}

void Application::ResizeWindow(int width, int height, bool centre) {
    const WindowStyle style = m_WindowMode == kFullScreen ? WindowStyle::Popup : WindowStyle::Windowed;
    const Rect outer = AdjustWindowRect({0, 0, width, height}, style);
    Rect placed = GetWindowRect(m_Window);
    const Rect workArea = GetPrimaryWorkArea();
    if (centre && workArea.width > 0 && workArea.height > 0) {
        // Centred in the usable area, which need not start at the screen's
        // corner (a panel on the left or at the top).
        placed.x = workArea.x + (workArea.width - outer.width) / 2;
        placed.y = workArea.y + (workArea.height - outer.height) / 2;
    }
    SetWindowPos(m_Window, placed.x, placed.y, outer.width, outer.height);
    if (zk::CMorl* root = zk::CMorl::Instance(); root && m_Root) root->NotifyWindowSizeChanged();
}

void Application::AllowAccessibilityShortcutKeys(bool allow) {
    namespace keys = plat::shell::AccessibilityKeys;
    // Keep the user's current on/off choice in the saved records.
    auto keepOnBit = [](uint32_t& saved, uint32_t current) {
        saved = (saved & ~keys::FlagOn) | (current & keys::FlagOn);
    };
    keepOnBit(m_StickyKeys.flags, keys::GetStickyKeys().flags);
    keepOnBit(m_ToggleKeys.flags, keys::GetToggleKeys().flags);
    keepOnBit(m_FilterKeys.flags, keys::GetFilterKeys().flags);
    if (allow) {
        keys::SetStickyKeys(m_StickyKeys);
        keys::SetToggleKeys(m_ToggleKeys);
        keys::SetFilterKeys(m_FilterKeys);
        return;
    }
    const uint32_t hotKeys = keys::FlagHotKeyActive | keys::FlagConfirmHotKey;
    if (!(m_StickyKeys.flags & keys::FlagOn)) {
        keys::StickyKeys off = m_StickyKeys;
        off.flags &= ~hotKeys;
        keys::SetStickyKeys(off);
    }
    if (!(m_ToggleKeys.flags & keys::FlagOn)) {
        keys::ToggleKeys off = m_ToggleKeys;
        off.flags &= ~hotKeys;
        keys::SetToggleKeys(off);
    }
    if (!(m_FilterKeys.flags & keys::FlagOn)) {
        keys::FilterKeys off = m_FilterKeys;
        off.flags &= ~hotKeys;
        keys::SetFilterKeys(off);
    }
}

std::string Application::GetWindowTitle() {
    return GameApp::MakeWindowTitle(GameApp::LookUpDictionaryText("GAME_TITLE"),
                                    m_Project ? m_Project->GetGameName() : std::string());
}

std::string Application::GetInstanceLockName() {
    // Named after the build and the game rather than the localised title,
    // so a second copy in another language is refused as well.
    std::string name = "ZARNEL|";
    if (m_Description.bundleIdentifier) name += m_Description.bundleIdentifier;
    name += "|";
    if (m_Project) name += m_Project->GetGameName();
    return name;
}

bool Application::IsUniqueGameInstance() {
    const InstanceLock::Result result = InstanceLock::Acquire(GetInstanceLockName(), m_InstanceLock);
    if (result != InstanceLock::Result::HeldElsewhere) return true;
    zk::LogMessage(__FILE__, __LINE__, "Application::IsUniqueGameInstance", 0,
                   "Another instance of an application is already running. Application will be closed.");
    std::string text = GameApp::LookUpDictionaryText("GAME_ALREADY_RUN");
    if (text.empty() || text == "GAME_ALREADY_RUN") text = "Another instance of application is running!";
    zk::ShowMessage(text, GetWindowTitle(), zk::MessageIcon::Information);
    return false;
}

#include "GameApp/Source/DesktopInputSource.h"

#include "Core/Source/HierarchyAndObjects/Transform2DMath.h"
#include "Core/Source/Input/LowLevelInput.h"
#include "GameApp/Source/Pad/GamepadInput.h"
#include "platform/shell/InputState.h"
#include "platform/shell/MessageQueue.h"
#include "platform/shell/Window.h"

#include <SDL.h>

#include <cmath>

namespace {

using plat::shell::MsgKind;
using plat::shell::VK;

bool IsModifierKey(VK key) {
    switch (key) {
        case VK::Shift:
        case VK::Control:
        case VK::Menu:
        case VK::LShift:
        case VK::RShift:
        case VK::LControl:
        case VK::RControl:
        case VK::LMenu:
        case VK::RMenu:
            return true;
        default:
            return false;
    }
}

// The engine's modifier key codes.
constexpr int kKeyAlt = 12;
constexpr int kKeyControl = 13;
constexpr int kKeyShift = 14;
// The key code of the right mouse button's virtual key: the game hears the
// right button as this key too (a flashlight highlight drops on it).
constexpr int kKeyRightButton = 2;

}  // namespace

std::shared_ptr<DesktopInputSource> DesktopInputSource::Create(plat::shell::Window* window) {
    std::shared_ptr<DesktopInputSource> source(new DesktopInputSource());
    source->Initialize(source, window);
    return source;
}

void DesktopInputSource::Initialize(const std::shared_ptr<DesktopInputSource>& self, plat::shell::Window* window) {
    m_Self = self;
    m_Window = window;
    // Touch needs no registration on this platform: contacts arrive as
    // messages whenever a touch screen is attached.
    m_Capabilities = kMouse | kKeyboard;
    if (plat::shell::HasTouchDevice()) m_Capabilities |= kTouch;
    m_Gamepads = GamepadInput::Create();
    m_MouseInside = false;
    m_ClientWidth = 0;
    m_ClientHeight = 0;
    // Text input runs only while an edit box asks for it, so keys do not
    // feed an input method in between.
    SDL_StopTextInput();
    if (m_Gamepads) CheckGamepads();
}

namespace {
constexpr uint32_t kGamepadCheckIntervalMs = 5000;
}

void DesktopInputSource::CheckGamepads() {
    if (!m_Gamepads) return;
    const bool had = (m_Capabilities & kGamepad) != 0;
    m_Gamepads->RefreshConnections();
    const bool has = m_Gamepads->HasGamepads();
    if (had != has) {
        if (has)
            m_Capabilities |= kGamepad;
        else
            m_Capabilities &= ~kGamepad;
        if (m_Listener) m_Listener->DevicesChanged();
    }
    if (m_Window) plat::shell::SetTimer(m_Window, reinterpret_cast<uintptr_t>(this), kGamepadCheckIntervalMs);
}

DesktopInputSource::~DesktopInputSource() {
    if (m_Window && m_Gamepads) plat::shell::KillTimer(m_Window, reinterpret_cast<uintptr_t>(this));
    m_Gamepads.reset();
    if (plat::shell::GetCapture() == m_Window) plat::shell::ReleaseCapture();
    m_Listener.reset();
}

void DesktopInputSource::SetLowLevelInput(std::shared_ptr<zk::ILowLevelInput> input) { m_Listener = std::move(input); }

void DesktopInputSource::Update() {
    const bool inside = IsPointerInWindow() || (m_Window && plat::shell::GetCapture() == m_Window);
    if (inside != m_MouseInside && m_Listener) {
        if (inside)
            m_Listener->PointerEntered();
        else
            m_Listener->PointerLeft();
        m_MouseInside = inside;
    }
    if (m_Gamepads && m_Gamepads->HasGamepads()) {
        m_Gamepads->Poll(m_Listener);
        if (!m_Gamepads->HasGamepads()) {
            m_Capabilities &= ~kGamepad;
            if (m_Listener) m_Listener->DevicesChanged();
        }
    }
}

void DesktopInputSource::SetCursorPosition(const zk::vec2& position) {
    plat::shell::SetCursorClientPos(m_Window, static_cast<int32_t>(position.x), static_cast<int32_t>(position.y));
}

zk::vec2 DesktopInputSource::GetCursorPosition() {
    int32_t x = 0, y = 0;
    plat::shell::GetCursorClientPos(m_Window, x, y);
    return {float(x), float(y)};
}

bool DesktopInputSource::IsPointInside(const zk::vec2& position) {
    const plat::shell::Rect client = plat::shell::GetClientRect(m_Window);
    const int x = static_cast<int>(position.x);
    const int y = static_cast<int>(position.y);
    return x >= 0 && y >= 0 && x < client.width && y < client.height;
}

bool DesktopInputSource::IsPointerInWindow() {
    if (!m_Window || plat::shell::GetMouseFocusWindow() != m_Window) return false;
    int32_t x = 0, y = 0;
    if (!plat::shell::GetCursorClientPos(m_Window, x, y)) return false;
    return IsPointInside({float(x), float(y)});
}

zk::vec2 DesktopInputSource::GetScreenSize() {
    if (m_ClientWidth != 0 && m_ClientHeight != 0) return {float(m_ClientWidth), float(m_ClientHeight)};
    if (plat::shell::IsWindow(m_Window)) {
        const plat::shell::Rect client = plat::shell::GetClientRect(m_Window);
        return {float(client.width), float(client.height)};
    }
    return {100.0f, 100.0f};
}

bool DesktopInputSource::ShowVirtualKeyboardForArea(int, const zk::SRect2D& windowArea) {
    SDL_Rect rect;
    rect.x = static_cast<int>(std::floor(windowArea.left));
    rect.y = static_cast<int>(std::floor(windowArea.top));
    rect.w = static_cast<int>(std::ceil(windowArea.right)) - rect.x;
    rect.h = static_cast<int>(std::ceil(windowArea.bottom)) - rect.y;
    SDL_SetTextInputRect(&rect);
    SDL_StartTextInput();
    return false;
}

void DesktopInputSource::HideVirtualKeyboard() { SDL_StopTextInput(); }

void DesktopInputSource::SetGamepadVibration(const zk::SGamepadVibration& vibration) {
    if (m_Gamepads && m_Gamepads->HasGamepads()) m_Gamepads->SetVibration(vibration);
}

void DesktopInputSource::SetClientSize(int width, int height) {
    m_ClientWidth = width;
    m_ClientHeight = height;
}

void DesktopInputSource::NotifyFocusGained() {
    if (m_Listener) m_Listener->FocusGained();
}

void DesktopInputSource::NotifyFocusLost() {
    if (m_Listener) m_Listener->FocusLost();
}

int DesktopInputSource::GetModifiers() {
    int modifiers = 0;
    if (plat::shell::GetAsyncKeyState(VK::Menu)) modifiers |= kAlt;
    if (plat::shell::GetAsyncKeyState(VK::Shift)) modifiers |= kShift;
    if (plat::shell::GetAsyncKeyState(VK::Control)) modifiers |= kControl;
    return modifiers;
}

bool DesktopInputSource::HandleMessage(const plat::shell::Msg& msg) {
    switch (msg.kind) {
        case MsgKind::KeyDown:
        case MsgKind::SysKeyDown:
            return HandleKey(msg, true);
        case MsgKind::KeyUp:
        case MsgKind::SysKeyUp:
            return HandleKey(msg, false);
        case MsgKind::Char:
            if (m_Listener) m_Listener->Char(int(msg.character));
            return true;
        case MsgKind::MouseMove:
        case MsgKind::LButtonDown:
        case MsgKind::LButtonUp:
        case MsgKind::RButtonDown:
        case MsgKind::RButtonUp:
        case MsgKind::MButtonDown:
        case MsgKind::MButtonUp:
        case MsgKind::MouseWheel:
            return HandleMouse(msg);
        case MsgKind::Touch:
            HandleTouch(msg);
            return true;
        case MsgKind::Timer:
            if (msg.timerId != reinterpret_cast<uintptr_t>(this) || msg.window != m_Window) return false;
            CheckGamepads();
            return true;
        default:
            return false;
    }
}

bool DesktopInputSource::HandleKey(const plat::shell::Msg& msg, bool down) {
    if (!m_Listener) return false;
    if (IsModifierKey(msg.key)) {
        const int modifiers = GetModifiers();
        auto report = [&](int key, int bit) {
            if (modifiers & bit)
                m_Listener->KeyDown(key, modifiers);
            else
                m_Listener->KeyUp(key, modifiers);
        };
        report(kKeyShift, kShift);
        report(kKeyControl, kControl);
        report(kKeyAlt, kAlt);
        return false;
    }
    const int code = TranslateVirtualKey(msg.key);
    if (code == 136) return false;
    if (down)
        m_Listener->KeyDown(code, GetModifiers());
    else
        m_Listener->KeyUp(code, GetModifiers());
    return false;
}

bool DesktopInputSource::HandleMouse(const plat::shell::Msg& msg) {
    // Mouse messages the system made from a touch contact: the contact
    // itself is reported.
    if (msg.fromTouch) return false;
    const zk::vec2 position{float(msg.x), float(msg.y)};
    const int modifiers = GetModifiers();
    auto buttonDown = [&](int button, bool& held) {
        plat::shell::SetCapture(m_Window);
        held = true;
        if (m_Listener) m_Listener->MouseDown(position, button, modifiers);
    };
    auto buttonUp = [&](int button, bool& held) {
        if (m_Listener) m_Listener->MouseUp(position, button, modifiers);
        held = false;
        if (!m_LeftDown && !m_RightDown && !m_MiddleDown && plat::shell::GetCapture() == m_Window)
            plat::shell::ReleaseCapture();
    };
    switch (msg.kind) {
        case MsgKind::MouseMove:
            if (m_Listener) m_Listener->MouseMove(position, modifiers);
            break;
        case MsgKind::LButtonDown:
            buttonDown(0, m_LeftDown);
            break;
        case MsgKind::RButtonDown:
            buttonDown(1, m_RightDown);
            if (m_Listener) m_Listener->KeyDown(kKeyRightButton, modifiers);
            break;
        case MsgKind::MButtonDown:
            buttonDown(2, m_MiddleDown);
            break;
        case MsgKind::LButtonUp:
            buttonUp(0, m_LeftDown);
            break;
        case MsgKind::RButtonUp:
            buttonUp(1, m_RightDown);
            if (m_Listener) m_Listener->KeyUp(kKeyRightButton, modifiers);
            break;
        case MsgKind::MButtonUp:
            buttonUp(2, m_MiddleDown);
            break;
        case MsgKind::MouseWheel:
            // One notch (120) is 72.
            if (m_Listener) m_Listener->MouseWheel(float(msg.wheelDelta) / 120.0f * 72.0f, modifiers);
            break;
        default:
            break;
    }
    return true;
}

void DesktopInputSource::HandleTouch(const plat::shell::Msg& msg) {
    if (!m_Listener) return;
    int32_t originX = 0, originY = 0;
    if (!plat::shell::ClientToScreen(m_Window, originX, originY)) return;
    const plat::shell::TouchInput& touch = msg.touch;
    // Touch positions are hundredths of a screen pixel.
    const zk::vec2 position{float(touch.x) / 100.0f - float(originX), float(touch.y) / 100.0f - float(originY)};
    const bool primary = (touch.flags & plat::shell::TouchFlagPrimary) != 0;
    const int id = static_cast<int>(touch.id);
    if (touch.flags & plat::shell::TouchFlagDown)
        m_Listener->TouchBegan(id, position, primary, 0.0f);
    else if (touch.flags & plat::shell::TouchFlagUp)
        m_Listener->TouchEnded(id, position, primary, 0.0f);
    else if (touch.flags & plat::shell::TouchFlagMove)
        m_Listener->TouchMoved(id, position, primary, 0.0f);
}

int DesktopInputSource::TranslateVirtualKey(VK key) {
    const int k = static_cast<int>(key);
    auto in = [k](VK first, VK last) { return k >= int(first) && k <= int(last); };
    if (in(VK::D0, VK::D9)) return 62 + (k - int(VK::D0));
    if (in(VK::A, VK::Z)) return 36 + (k - int(VK::A));
    if (in(VK::Numpad0, VK::Numpad9)) return 72 + (k - int(VK::Numpad0));
    if (in(VK::F1, VK::F24)) return 82 + (k - int(VK::F1));
    switch (key) {
        case VK::LButton:
            return 1;
        case VK::RButton:
            return 2;
        case VK::MButton:
            return 3;
        case VK::Back:
            return 10;
        case VK::Tab:
            return 20;
        case VK::Return:
            return 19;
        case VK::Shift:
        case VK::LShift:
        case VK::RShift:
            return 14;
        case VK::Control:
        case VK::LControl:
        case VK::RControl:
            return 13;
        case VK::Menu:
        case VK::LMenu:
        case VK::RMenu:
            return 12;
        case VK::Capital:
            return 21;
        case VK::Escape:
            return 23;
        case VK::Space:
            return 18;
        case VK::Prior:
            return 24;
        case VK::Next:
            return 25;
        case VK::End:
            return 27;
        case VK::Home:
            return 26;
        case VK::Left:
            return 5;
        case VK::Up:
            return 6;
        case VK::Right:
            return 4;
        case VK::Down:
            return 7;
        case VK::Snapshot:
            return 17;
        case VK::Insert:
            return 22;
        case VK::Delete:
            return 11;
        case VK::LWin:
        case VK::RWin:
            return 8;
        case VK::Multiply:
            return 28;
        case VK::Add:
            return 29;
        case VK::Separator:
            return 30;
        case VK::Subtract:
            return 31;
        case VK::Decimal:
            return 32;
        case VK::Divide:
            return 33;
        case VK::OemComma:
            return 34;
        case VK::OemPeriod:
            return 35;
        case VK::OemBackquote:
            return 107;
        default:
            return 136;
    }
}

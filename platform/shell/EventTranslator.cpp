#include "platform/shell/EventTranslator.h"

#include "platform/shell/InputState.h"
#include "platform/shell/ShellInternal.h"
#include "platform/shell/TextUnits.h"
#include "platform/shell/VirtualKeyMap.h"

#include <cmath>
#include <cstring>

namespace plat::shell {
namespace {

// Stamped with the event's own time, set below for the event at hand.
thread_local uint32_t t_eventTime = 0;

Msg MessageFor(Window* window, MsgKind kind) {
    Msg msg;
    msg.window = window;
    msg.kind = kind;
    msg.time = t_eventTime;
    return msg;
}

// Input goes to its own window, or where the keyboard focus is.
Window* InputWindow(uint32_t nativeId) {
    if (Window* window = internal::WindowFromNativeId(nativeId)) return window;
    return internal::DefaultInputWindow();
}

// The characters the system adds to these key presses.
char16_t ControlCharacter(VK key) {
    switch (key) {
        case VK::Back:
            return 8;
        case VK::Tab:
            return 9;
        case VK::Return:
            return 13;
        case VK::Escape:
            return 27;
        default:
            return 0;
    }
}

uint16_t ButtonBit(uint8_t button) {
    switch (button) {
        case SDL_BUTTON_LEFT:
            return MouseKeyLButton;
        case SDL_BUTTON_RIGHT:
            return MouseKeyRButton;
        case SDL_BUTTON_MIDDLE:
            return MouseKeyMButton;
        case SDL_BUTTON_X1:
            return MouseKeyXButton1;
        case SDL_BUTTON_X2:
            return MouseKeyXButton2;
        default:
            return 0;
    }
}

}  // namespace

void EventTranslator::Translate(const SDL_Event& event, std::deque<Msg>& out) {
    t_eventTime = event.common.timestamp;
    switch (event.type) {
        case SDL_QUIT:
            if (Window* window = internal::DefaultInputWindow()) out.push_back(MessageFor(window, MsgKind::Close));
            break;
        case SDL_WINDOWEVENT:
            TranslateWindowEvent(event.window, out);
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            TranslateKey(event.key, out);
            break;
        case SDL_TEXTINPUT:
            TranslateText(event.text, out);
            break;
        case SDL_MOUSEMOTION:
            TranslateMotion(event.motion, out);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            TranslateButton(event.button, out);
            break;
        case SDL_MOUSEWHEEL:
            TranslateWheel(event.wheel, out);
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION:
            TranslateFinger(event.tfinger, event.type, out);
            break;
        default:
            break;
    }
}

void EventTranslator::Reset() {
    m_Touch = TouchIdTable();
    m_Buttons = 0;
}

void EventTranslator::TranslateWindowEvent(const SDL_WindowEvent& event, std::deque<Msg>& out) {
    Window* window = internal::WindowFromNativeId(event.windowID);
    if (!window) return;
    auto size = [&](SizeType type, int32_t width, int32_t height) {
        Msg msg = MessageFor(window, MsgKind::Size);
        msg.sizeType = type;
        msg.width = width;
        msg.height = height;
        out.push_back(msg);
    };
    auto currentSize = [&](SizeType type) {
        const Rect client = GetClientRect(window);
        size(type, client.width, client.height);
    };
    const Uint32 flags = SDL_GetWindowFlags(window->native);
    const SizeType shown = (flags & SDL_WINDOW_MAXIMIZED) ? SizeType::Maximized : SizeType::Restored;
    switch (event.event) {
        case SDL_WINDOWEVENT_SHOWN:
            currentSize(shown);
            break;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            if (!(flags & SDL_WINDOW_MINIMIZED)) size(shown, event.data1, event.data2);
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
            size(SizeType::Minimized, 0, 0);
            break;
        case SDL_WINDOWEVENT_MAXIMIZED:
            currentSize(SizeType::Maximized);
            break;
        case SDL_WINDOWEVENT_RESTORED:
            currentSize(SizeType::Restored);
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
        case SDL_WINDOWEVENT_FOCUS_LOST: {
            Msg msg = MessageFor(window, MsgKind::ActivateApp);
            msg.active = event.event == SDL_WINDOWEVENT_FOCUS_GAINED;
            out.push_back(msg);
            break;
        }
        case SDL_WINDOWEVENT_EXPOSED:
            out.push_back(MessageFor(window, MsgKind::Paint));
            break;
        case SDL_WINDOWEVENT_LEAVE:
            out.push_back(MessageFor(window, MsgKind::MouseLeave));
            break;
        case SDL_WINDOWEVENT_CLOSE:
            out.push_back(MessageFor(window, MsgKind::Close));
            break;
        default:
            break;
    }
}

void EventTranslator::TranslateKey(const SDL_KeyboardEvent& event, std::deque<Msg>& out) {
    const VK key = VirtualKeyFromSdl(event.keysym.sym, event.keysym.scancode);
    if (key == VK::None) return;  // keys without a virtual key are not reported
    const bool down = event.type == SDL_KEYDOWN;
    internal::SetKeyState(key, down);
    Window* window = InputWindow(event.windowID);
    if (!window) return;

    const bool alt = (event.keysym.mod & KMOD_ALT) != 0;
    const VK reported = GenericKey(key);
    const bool system = alt || reported == VK::Menu;
    Msg msg = MessageFor(window, down ? (system ? MsgKind::SysKeyDown : MsgKind::KeyDown)
                                      : (system ? MsgKind::SysKeyUp : MsgKind::KeyUp));
    msg.key = reported;
    msg.altDown = alt;
    msg.repeat = event.repeat != 0;
    out.push_back(msg);

    const char16_t character = ControlCharacter(reported);
    if (down && character && !alt && !(event.keysym.mod & KMOD_CTRL)) {
        Msg charMsg = MessageFor(window, MsgKind::Char);
        charMsg.character = character;
        out.push_back(charMsg);
    }
}

void EventTranslator::TranslateText(const SDL_TextInputEvent& event, std::deque<Msg>& out) {
    Window* window = InputWindow(event.windowID);
    if (!window) return;
    const std::string_view text(event.text, strnlen(event.text, sizeof(event.text)));
    for (char16_t unit : Utf8ToUtf16Units(text)) {
        Msg msg = MessageFor(window, MsgKind::Char);
        msg.character = unit;
        out.push_back(msg);
    }
}

uint16_t EventTranslator::MouseKeys() const {
    uint16_t keys = m_Buttons;
    if (GetAsyncKeyState(VK::Shift)) keys |= MouseKeyShift;
    if (GetAsyncKeyState(VK::Control)) keys |= MouseKeyControl;
    return keys;
}

void EventTranslator::TranslateMotion(const SDL_MouseMotionEvent& event, std::deque<Msg>& out) {
    Window* window = InputWindow(event.windowID);
    if (!window) return;
    Msg msg = MessageFor(window, MsgKind::MouseMove);
    msg.x = event.x;
    msg.y = event.y;
    msg.mouseKeys = MouseKeys();
    msg.fromTouch = event.which == SDL_TOUCH_MOUSEID;
    out.push_back(msg);
}

void EventTranslator::TranslateButton(const SDL_MouseButtonEvent& event, std::deque<Msg>& out) {
    const uint16_t bit = ButtonBit(event.button);
    if (!bit) return;
    const bool down = event.type == SDL_MOUSEBUTTONDOWN;
    if (down)
        m_Buttons |= bit;
    else
        m_Buttons &= static_cast<uint16_t>(~bit);
    Window* window = InputWindow(event.windowID);
    if (!window) return;

    MsgKind kind = MsgKind::None;
    switch (event.button) {
        case SDL_BUTTON_LEFT:
            kind = down ? MsgKind::LButtonDown : MsgKind::LButtonUp;
            break;
        case SDL_BUTTON_RIGHT:
            kind = down ? MsgKind::RButtonDown : MsgKind::RButtonUp;
            break;
        case SDL_BUTTON_MIDDLE:
            kind = down ? MsgKind::MButtonDown : MsgKind::MButtonUp;
            break;
        default:
            kind = down ? MsgKind::XButtonDown : MsgKind::XButtonUp;
            break;
    }
    Msg msg = MessageFor(window, kind);
    msg.x = event.x;
    msg.y = event.y;
    msg.mouseKeys = MouseKeys();
    msg.xButton = event.button == SDL_BUTTON_X1 ? 1 : event.button == SDL_BUTTON_X2 ? 2 : 0;
    msg.fromTouch = event.which == SDL_TOUCH_MOUSEID;
    out.push_back(msg);
}

void EventTranslator::TranslateWheel(const SDL_MouseWheelEvent& event, std::deque<Msg>& out) {
    Window* window = InputWindow(event.windowID);
    if (!window) return;
    float notches = event.preciseY != 0.0f ? event.preciseY : static_cast<float>(event.y);
    if (event.direction == SDL_MOUSEWHEEL_FLIPPED) notches = -notches;
    if (!std::isfinite(notches)) return;
    // Bounded so that absurd values cannot overflow the delta.
    const float clamped = std::fmax(std::fmin(notches, 1.0e6f), -1.0e6f);
    const auto delta = static_cast<int32_t>(std::lround(clamped * kWheelDelta));
    if (delta == 0) return;
    Msg msg = MessageFor(window, MsgKind::MouseWheel);
    msg.wheelDelta = delta;
    msg.x = event.mouseX;
    msg.y = event.mouseY;
    msg.mouseKeys = MouseKeys();
    msg.fromTouch = event.which == SDL_TOUCH_MOUSEID;
    out.push_back(msg);
}

void EventTranslator::TranslateFinger(const SDL_TouchFingerEvent& event, uint32_t type, std::deque<Msg>& out) {
    TouchIdTable::Contact contact;
    uint16_t flags = 0;
    if (type == SDL_FINGERDOWN) {
        contact = m_Touch.Press(event.touchId, event.fingerId);
        flags = TouchFlagDown;
    } else {
        // Fingers no longer in the table (replaced by later ones) are dropped.
        if (!m_Touch.Find(event.touchId, event.fingerId, contact)) return;
        flags = type == SDL_FINGERUP ? TouchFlagUp : TouchFlagMove;
        if (type == SDL_FINGERUP) m_Touch.Release(event.touchId, event.fingerId);
    }
    if (contact.primary) flags |= TouchFlagPrimary;

    Window* window = InputWindow(event.windowID);
    if (!window) return;
    const Rect client = GetClientRect(window);
    int32_t originX = 0, originY = 0;
    ClientToScreen(window, originX, originY);
    // Contacts dragged off the window keep their place outside it, bounded.
    auto hundredths = [](int32_t origin, float normalised, int32_t extent) {
        const float position = std::isfinite(normalised) ? std::fmax(std::fmin(normalised, 16.0f), -16.0f) : 0.0f;
        return static_cast<int32_t>(std::lround((static_cast<double>(origin) + position * extent) * 100.0));
    };
    Msg msg = MessageFor(window, MsgKind::Touch);
    msg.touch.x = hundredths(originX, event.x, client.width);
    msg.touch.y = hundredths(originY, event.y, client.height);
    msg.touch.id = contact.id;
    msg.touch.flags = flags;
    out.push_back(msg);
}

}  // namespace plat::shell

#include "platform/shell/VirtualKeyMap.h"

namespace plat::shell {
namespace {

VK FromKeycode(SDL_Keycode key) {
    if (key >= SDLK_a && key <= SDLK_z) return VK::A + static_cast<int>(key - SDLK_a);
    if (key >= SDLK_0 && key <= SDLK_9) return VK::D0 + static_cast<int>(key - SDLK_0);
    if (key >= SDLK_F1 && key <= SDLK_F12) return VK::F1 + static_cast<int>(key - SDLK_F1);
    if (key >= SDLK_F13 && key <= SDLK_F24) return VK::F13 + static_cast<int>(key - SDLK_F13);
    if (key >= SDLK_KP_1 && key <= SDLK_KP_9) return VK::Numpad1 + static_cast<int>(key - SDLK_KP_1);
    switch (key) {
        case SDLK_BACKSPACE:
            return VK::Back;
        case SDLK_TAB:
            return VK::Tab;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
        case SDLK_RETURN2:
            return VK::Return;
        case SDLK_PAUSE:
            return VK::Pause;
        case SDLK_CAPSLOCK:
            return VK::Capital;
        case SDLK_ESCAPE:
            return VK::Escape;
        case SDLK_SPACE:
            return VK::Space;
        case SDLK_PAGEUP:
            return VK::Prior;
        case SDLK_PAGEDOWN:
            return VK::Next;
        case SDLK_END:
            return VK::End;
        case SDLK_HOME:
            return VK::Home;
        case SDLK_LEFT:
            return VK::Left;
        case SDLK_UP:
            return VK::Up;
        case SDLK_RIGHT:
            return VK::Right;
        case SDLK_DOWN:
            return VK::Down;
        case SDLK_PRINTSCREEN:
            return VK::Snapshot;
        case SDLK_INSERT:
            return VK::Insert;
        case SDLK_DELETE:
            return VK::Delete;
        case SDLK_APPLICATION:
            return VK::Apps;
        case SDLK_LSHIFT:
            return VK::LShift;
        case SDLK_RSHIFT:
            return VK::RShift;
        case SDLK_LCTRL:
            return VK::LControl;
        case SDLK_RCTRL:
            return VK::RControl;
        case SDLK_LALT:
            return VK::LMenu;
        case SDLK_RALT:
            return VK::RMenu;
        case SDLK_LGUI:
            return VK::LWin;
        case SDLK_RGUI:
            return VK::RWin;
        case SDLK_KP_0:
            return VK::Numpad0;
        case SDLK_KP_MULTIPLY:
            return VK::Multiply;
        case SDLK_KP_PLUS:
            return VK::Add;
        case SDLK_KP_COMMA:
            return VK::Separator;
        case SDLK_KP_MINUS:
            return VK::Subtract;
        case SDLK_KP_PERIOD:
        case SDLK_KP_DECIMAL:
            return VK::Decimal;
        case SDLK_KP_DIVIDE:
            return VK::Divide;
        case SDLK_NUMLOCKCLEAR:
            return VK::NumLock;
        case SDLK_SCROLLLOCK:
            return VK::Scroll;
        case SDLK_SEMICOLON:
            return VK::OemSemicolon;
        case SDLK_EQUALS:
            return VK::OemPlus;
        case SDLK_COMMA:
            return VK::OemComma;
        case SDLK_MINUS:
            return VK::OemMinus;
        case SDLK_PERIOD:
            return VK::OemPeriod;
        case SDLK_SLASH:
            return VK::OemSlash;
        case SDLK_BACKQUOTE:
            return VK::OemBackquote;
        case SDLK_LEFTBRACKET:
            return VK::OemOpenBracket;
        case SDLK_BACKSLASH:
            return VK::OemBackslash;
        case SDLK_RIGHTBRACKET:
            return VK::OemCloseBracket;
        case SDLK_QUOTE:
            return VK::OemQuote;
        default:
            return VK::None;
    }
}

// Keys whose layout names them with something else, by their place.
VK FromScancode(SDL_Scancode scancode) {
    if (scancode >= SDL_SCANCODE_A && scancode <= SDL_SCANCODE_Z)
        return VK::A + static_cast<int>(scancode - SDL_SCANCODE_A);
    if (scancode >= SDL_SCANCODE_1 && scancode <= SDL_SCANCODE_9)
        return VK::D1 + static_cast<int>(scancode - SDL_SCANCODE_1);
    switch (scancode) {
        case SDL_SCANCODE_0:
            return VK::D0;
        case SDL_SCANCODE_SEMICOLON:
            return VK::OemSemicolon;
        case SDL_SCANCODE_EQUALS:
            return VK::OemPlus;
        case SDL_SCANCODE_COMMA:
            return VK::OemComma;
        case SDL_SCANCODE_MINUS:
            return VK::OemMinus;
        case SDL_SCANCODE_PERIOD:
            return VK::OemPeriod;
        case SDL_SCANCODE_SLASH:
            return VK::OemSlash;
        case SDL_SCANCODE_GRAVE:
            return VK::OemBackquote;
        case SDL_SCANCODE_LEFTBRACKET:
            return VK::OemOpenBracket;
        case SDL_SCANCODE_BACKSLASH:
            return VK::OemBackslash;
        case SDL_SCANCODE_RIGHTBRACKET:
            return VK::OemCloseBracket;
        case SDL_SCANCODE_APOSTROPHE:
            return VK::OemQuote;
        default:
            return VK::None;
    }
}

}  // namespace

VK VirtualKeyFromSdl(SDL_Keycode key, SDL_Scancode scancode) {
    const VK byKey = FromKeycode(key);
    return byKey != VK::None ? byKey : FromScancode(scancode);
}

VK GenericKey(VK key) {
    switch (key) {
        case VK::LShift:
        case VK::RShift:
            return VK::Shift;
        case VK::LControl:
        case VK::RControl:
            return VK::Control;
        case VK::LMenu:
        case VK::RMenu:
            return VK::Menu;
        default:
            return key;
    }
}

}  // namespace plat::shell

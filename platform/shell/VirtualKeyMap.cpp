#include "platform/shell/VirtualKeyMap.h"

namespace plat::shell {
namespace {

// The keys outside the letter, digit, function-key and keypad ranges that
// FromKeycode maps by arithmetic.
struct SKeyName {
    SDL_Keycode key;
    VK vk;
};
constexpr SKeyName kNamedKeys[] = {
    {SDLK_BACKSPACE, VK::Back},
    {SDLK_TAB, VK::Tab},
    {SDLK_RETURN, VK::Return},
    {SDLK_KP_ENTER, VK::Return},
    {SDLK_RETURN2, VK::Return},
    {SDLK_PAUSE, VK::Pause},
    {SDLK_CAPSLOCK, VK::Capital},
    {SDLK_ESCAPE, VK::Escape},
    {SDLK_SPACE, VK::Space},
    {SDLK_PAGEUP, VK::Prior},
    {SDLK_PAGEDOWN, VK::Next},
    {SDLK_END, VK::End},
    {SDLK_HOME, VK::Home},
    {SDLK_LEFT, VK::Left},
    {SDLK_UP, VK::Up},
    {SDLK_RIGHT, VK::Right},
    {SDLK_DOWN, VK::Down},
    {SDLK_PRINTSCREEN, VK::Snapshot},
    {SDLK_INSERT, VK::Insert},
    {SDLK_DELETE, VK::Delete},
    {SDLK_APPLICATION, VK::Apps},
    {SDLK_LSHIFT, VK::LShift},
    {SDLK_RSHIFT, VK::RShift},
    {SDLK_LCTRL, VK::LControl},
    {SDLK_RCTRL, VK::RControl},
    {SDLK_LALT, VK::LMenu},
    {SDLK_RALT, VK::RMenu},
    {SDLK_LGUI, VK::LWin},
    {SDLK_RGUI, VK::RWin},
    {SDLK_KP_0, VK::Numpad0},
    {SDLK_KP_MULTIPLY, VK::Multiply},
    {SDLK_KP_PLUS, VK::Add},
    {SDLK_KP_COMMA, VK::Separator},
    {SDLK_KP_MINUS, VK::Subtract},
    {SDLK_KP_PERIOD, VK::Decimal},
    {SDLK_KP_DECIMAL, VK::Decimal},
    {SDLK_KP_DIVIDE, VK::Divide},
    {SDLK_NUMLOCKCLEAR, VK::NumLock},
    {SDLK_SCROLLLOCK, VK::Scroll},
    {SDLK_SEMICOLON, VK::OemSemicolon},
    {SDLK_EQUALS, VK::OemPlus},
    {SDLK_COMMA, VK::OemComma},
    {SDLK_MINUS, VK::OemMinus},
    {SDLK_PERIOD, VK::OemPeriod},
    {SDLK_SLASH, VK::OemSlash},
    {SDLK_BACKQUOTE, VK::OemBackquote},
    {SDLK_LEFTBRACKET, VK::OemOpenBracket},
    {SDLK_BACKSLASH, VK::OemBackslash},
    {SDLK_RIGHTBRACKET, VK::OemCloseBracket},
    {SDLK_QUOTE, VK::OemQuote},
};

VK FromKeycode(SDL_Keycode key) {
    if (key >= SDLK_a && key <= SDLK_z) return VK::A + static_cast<int>(key - SDLK_a);
    if (key >= SDLK_0 && key <= SDLK_9) return VK::D0 + static_cast<int>(key - SDLK_0);
    if (key >= SDLK_F1 && key <= SDLK_F12) return VK::F1 + static_cast<int>(key - SDLK_F1);
    if (key >= SDLK_F13 && key <= SDLK_F24) return VK::F13 + static_cast<int>(key - SDLK_F13);
    if (key >= SDLK_KP_1 && key <= SDLK_KP_9) return VK::Numpad1 + static_cast<int>(key - SDLK_KP_1);
    for (const SKeyName& named : kNamedKeys)
        if (named.key == key) return named.vk;
    return VK::None;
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

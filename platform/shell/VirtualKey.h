#pragma once
// The shell's virtual keys: the keys a key message names. The numbering is
// the shell's own; keys of the keyboard that have no entry here are not
// reported at all.

#include <cstdint>

namespace plat::shell {

enum class VK : uint16_t {
    None = 0,
    // Mouse buttons, for the asynchronous key state.
    LButton,
    RButton,
    MButton,
    XButton1,
    XButton2,
    Back,
    Tab,
    Return,
    Pause,
    Capital,
    Escape,
    Space,
    Prior,
    Next,
    End,
    Home,
    Left,
    Up,
    Right,
    Down,
    Snapshot,
    Insert,
    Delete,
    Apps,
    // The generic modifier keys name either side; key messages carry these.
    Shift,
    Control,
    Menu,
    LShift,
    RShift,
    LControl,
    RControl,
    LMenu,
    RMenu,
    LWin,
    RWin,
    D0,
    D1,
    D2,
    D3,
    D4,
    D5,
    D6,
    D7,
    D8,
    D9,
    A,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    Numpad0,
    Numpad1,
    Numpad2,
    Numpad3,
    Numpad4,
    Numpad5,
    Numpad6,
    Numpad7,
    Numpad8,
    Numpad9,
    Multiply,
    Add,
    Separator,
    Subtract,
    Decimal,
    Divide,
    F1,
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
    F8,
    F9,
    F10,
    F11,
    F12,
    F13,
    F14,
    F15,
    F16,
    F17,
    F18,
    F19,
    F20,
    F21,
    F22,
    F23,
    F24,
    NumLock,
    Scroll,
    // Punctuation keys by their place on a US keyboard.
    OemSemicolon,     // ;:
    OemPlus,          // =+
    OemComma,         // ,<
    OemMinus,         // -_
    OemPeriod,        // .>
    OemSlash,         // /?
    OemBackquote,     // `~
    OemOpenBracket,   // [{
    OemBackslash,     // \|
    OemCloseBracket,  // ]}
    OemQuote,         // '"
    Count
};

// Shorthand for arithmetic on the contiguous ranges above.
constexpr VK operator+(VK key, int offset) { return static_cast<VK>(static_cast<int>(key) + offset); }

}  // namespace plat::shell

#pragma once
// The typed message records the shell delivers to a window procedure, and
// the small records they carry.

#include "platform/shell/VirtualKey.h"

#include <cstdint>

namespace plat::shell {

class Window;

enum class MsgKind : uint16_t {
    None,
    NcCreate,   // first message of CreateWindow; createParam set
    Create,     // createParam set; a result of -1 makes CreateWindow fail
    Destroy,    // sent by DestroyWindow
    NcDestroy,  // the last message a window receives
    Close,      // the close button, the system's quit request
    Quit,       // ends GetMessage; exitCode set; never dispatched
    Size,       // sizeType, width, height (client pixels)
    Paint,
    ActivateApp,    // active
    NcActivate,     // active; not produced on this platform
    EnterSizeMove,  // not produced on this platform
    ExitSizeMove,   // not produced on this platform
    SysCommand,     // sysCommand; not produced on this platform (no system menu)
    KeyDown,
    KeyUp,  // key, altDown, repeat
    SysKeyDown,
    SysKeyUp,   // the same while Alt is held (and for Alt itself)
    Char,       // character: one UTF-16 unit
    MouseMove,  // x, y (client pixels), mouseKeys, fromTouch
    LButtonDown,
    LButtonUp,
    RButtonDown,
    RButtonUp,
    MButtonDown,
    MButtonUp,
    XButtonDown,
    XButtonUp,   // xButton 1 or 2
    MouseWheel,  // wheelDelta: 120 a notch, positive away from the user; x, y
    MouseLeave,
    Touch,           // touch: one contact
    Timer,           // timerId
    PowerBroadcast,  // power
    User,            // userCode, userParam: posted by the application
};

enum class SizeType : uint8_t { Restored, Minimized, Maximized };

enum class SysCommandCode : uint8_t { KeyMenu, Size, Move, Maximize, Minimize, Restore, Close };

enum class PowerEvent : uint8_t { QuerySuspend, Suspend, ResumeSuspend, ResumeAutomatic };

// Buttons and modifiers held during a mouse message.
enum MouseKey : uint16_t {
    MouseKeyLButton = 0x01,
    MouseKeyRButton = 0x02,
    MouseKeyShift = 0x04,
    MouseKeyControl = 0x08,
    MouseKeyMButton = 0x10,
    MouseKeyXButton1 = 0x20,
    MouseKeyXButton2 = 0x40,
};

// Touch record flags.
enum TouchFlag : uint16_t {
    TouchFlagMove = 0x01,
    TouchFlagDown = 0x02,
    TouchFlagUp = 0x04,
    TouchFlagPrimary = 0x10,
};

// One touch contact. Positions are in hundredths of a screen pixel; the
// client origin (ClientToScreen) turns them into client pixels. The id is
// unique among the contacts that are down and is reused afterwards.
struct TouchInput {
    int32_t x = 0;
    int32_t y = 0;
    uint32_t id = 0;
    uint16_t flags = 0;
};

struct Msg {
    Window* window = nullptr;
    MsgKind kind = MsgKind::None;
    uint32_t time = 0;  // milliseconds since the platform layer started

    // Size
    SizeType sizeType = SizeType::Restored;
    int32_t width = 0;
    int32_t height = 0;
    // ActivateApp, NcActivate
    bool active = false;
    // KeyDown, KeyUp, SysKeyDown, SysKeyUp
    VK key = VK::None;
    bool altDown = false;
    bool repeat = false;
    // Char
    char16_t character = 0;
    // mouse messages
    int32_t x = 0;
    int32_t y = 0;
    uint16_t mouseKeys = 0;
    uint8_t xButton = 0;
    bool fromTouch = false;  // synthesised by the system from a touch contact
    int32_t wheelDelta = 0;
    // Touch
    TouchInput touch;
    // Timer
    uintptr_t timerId = 0;
    // SysCommand
    SysCommandCode sysCommand = SysCommandCode::KeyMenu;
    // PowerBroadcast
    PowerEvent power = PowerEvent::QuerySuspend;
    // NcCreate, Create
    void* createParam = nullptr;
    // Quit
    int exitCode = 0;
    // User
    uint32_t userCode = 0;
    uintptr_t userParam = 0;
};

// Wheel delta of one notch.
inline constexpr int kWheelDelta = 120;

}  // namespace plat::shell

#pragma once
// What the program can ask about the input devices between messages: keys
// held (as the messages delivered so far left them), mouse capture, the
// cursor over a window, touch devices. Main thread only.

#include "platform/shell/VirtualKey.h"

#include <cstdint>

namespace plat::shell {

class Window;

// Whether the key is held. The generic modifiers (Shift, Control, Menu)
// answer for either side.
bool GetAsyncKeyState(VK key);

// Mouse capture: the window keeps receiving the mouse while a button is held
// outside it (where the system allows; the owner is remembered either way).
void SetCapture(Window* window);
void ReleaseCapture();
Window* GetCapture();

// The cursor in the window's client pixels; false when the window does not
// exist.
bool GetCursorClientPos(const Window* window, int32_t& x, int32_t& y);
// Moves the cursor to a client position of the window.
bool SetCursorClientPos(Window* window, int32_t x, int32_t y);
// The window the cursor is over, or null.
Window* GetMouseFocusWindow();

// Asks to be told (MouseLeave) when the cursor leaves the window. The system
// here always tells, so this only checks the window.
bool TrackMouseLeave(const Window* window);

// Whether a touch screen is attached. Touch needs no registration here.
bool HasTouchDevice();

}  // namespace plat::shell

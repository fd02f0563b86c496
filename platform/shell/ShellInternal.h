#pragma once
// Shared by the shell's own sources only: the window object and the few
// functions the window, the queue and the input state call on each other.

#include "platform/shell/Message.h"
#include "platform/shell/Window.h"

#include <SDL.h>

#include <string>
#include <vector>

namespace plat::shell {

class Window {
public:
    SDL_Window* native = nullptr;
    uint32_t nativeId = 0;
    WindowProc procedure = nullptr;
    std::string className;
    WindowStyle style = WindowStyle::Windowed;
    bool openGL = false;
    bool destroying = false;  // Destroy was sent: a second DestroyWindow does nothing
};

namespace internal {

// Starts SDL's video (and event) subsystem once, with the shell's hints.
bool EnsureVideo();
// Milliseconds since SDL started, the clock of SDL's event time stamps.
uint32_t Now();

Window* WindowFromNativeId(uint32_t nativeId);
// Where input without a window of its own goes: the window with the keyboard
// focus, else the first window.
Window* DefaultInputWindow();
// The existing windows in creation order.
const std::vector<Window*>& Windows();

void SetKeyState(VK key, bool down);
// Releases the window's capture; with the last window the keys held.
void ForgetWindowInput(Window* window);
// Drops the window's queued messages and timers.
void ForgetWindowMessages(Window* window);

}  // namespace internal
}  // namespace plat::shell

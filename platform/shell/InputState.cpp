#include "platform/shell/InputState.h"

#include "platform/shell/ShellInternal.h"

#include <SDL.h>

#include <array>

namespace plat::shell {
namespace {

std::array<bool, static_cast<size_t>(VK::Count)>& KeyTable() {
    static std::array<bool, static_cast<size_t>(VK::Count)> table{};
    return table;
}

Window*& CaptureOwner() {
    static Window* owner = nullptr;
    return owner;
}

}  // namespace

namespace internal {

void SetKeyState(VK key, bool down) {
    if (key != VK::None && key < VK::Count) KeyTable()[static_cast<size_t>(key)] = down;
}

void ForgetWindowInput(Window* window) {
    if (CaptureOwner() == window) ReleaseCapture();
    // Without windows no key can be held for the program.
    if (Windows().empty()) KeyTable().fill(false);
}

}  // namespace internal

bool GetAsyncKeyState(VK key) {
    const auto& table = KeyTable();
    auto held = [&](VK k) { return table[static_cast<size_t>(k)]; };
    switch (key) {
        case VK::Shift:
            return held(VK::LShift) || held(VK::RShift);
        case VK::Control:
            return held(VK::LControl) || held(VK::RControl);
        case VK::Menu:
            return held(VK::LMenu) || held(VK::RMenu);
        default:
            return key < VK::Count && held(key);
    }
}

void SetCapture(Window* window) {
    if (!IsWindow(window)) return;
    CaptureOwner() = window;
    SDL_CaptureMouse(SDL_TRUE);  // unsupported by some drivers: the owner still counts
}

void ReleaseCapture() {
    if (!CaptureOwner()) return;
    CaptureOwner() = nullptr;
    SDL_CaptureMouse(SDL_FALSE);
}

Window* GetCapture() { return CaptureOwner(); }

bool GetCursorClientPos(const Window* window, int32_t& x, int32_t& y) {
    if (!IsWindow(window)) return false;
    int mouseX = 0, mouseY = 0;
    auto* native = static_cast<SDL_Window*>(GetNativeHandle(window));
    SDL_Window* focus = SDL_GetMouseFocus();
    if (focus == native || !focus) {
        // Relative to the window the mouse was last over: with one window
        // (and on drivers that track no focus) that is this one.
        SDL_GetMouseState(&mouseX, &mouseY);
    } else {
        int windowX = 0, windowY = 0;
        SDL_GetGlobalMouseState(&mouseX, &mouseY);
        SDL_GetWindowPosition(native, &windowX, &windowY);
        mouseX -= windowX;
        mouseY -= windowY;
    }
    x = mouseX;
    y = mouseY;
    return true;
}

bool SetCursorClientPos(Window* window, int32_t x, int32_t y) {
    if (!IsWindow(window)) return false;
    SDL_WarpMouseInWindow(static_cast<SDL_Window*>(GetNativeHandle(window)), x, y);
    return true;
}

Window* GetMouseFocusWindow() { return FromNativeHandle(SDL_GetMouseFocus()); }

bool TrackMouseLeave(const Window* window) { return IsWindow(window); }

bool HasTouchDevice() { return SDL_GetNumTouchDevices() > 0; }

}  // namespace plat::shell

#pragma once
// What the host's in-process tests share: an application with its real
// window (offscreen) and input source but no engine root, a hand-driven
// frame-timer counter, and SDL events pushed into the real queue and pumped
// through the application's window procedure.

#include "Core/Source/Input/LowLevelInput.h"
#include "GameApp/Source/Application.h"

#include <SDL.h>

#include <cstdint>
#include <functional>
#include <list>
#include <memory>

namespace HostTest {

// The counter the applications' frame timers read, in nanoseconds.
extern int64_t g_counter;
int64_t ReadCounter();
constexpr int64_t kMillisecond = 1'000'000;
constexpr int64_t kSecond = 1'000'000'000;

class WindowedApplication {
public:
    WindowedApplication();
    ~WindowedApplication();

    Application& App() { return *m_Application; }
    zk::CLowLevelInput& Input() { return *m_Input; }
    uint32_t WindowId() const;
    // Pushes an SDL event addressed to the window (windowID filled in).
    void Push(SDL_Event event) const;
    void PushWindowEvent(uint8_t windowEvent) const;
    // The pointer at a window point, with these buttons held (SDL's mask).
    void PushMouseMove(int x, int y, uint32_t heldButtons = 0) const;
    // The left button pressed or released at a window point (one click).
    void PushMouseButton(bool down, int x, int y) const;
    void PushKey(bool down, SDL_Keycode key, SDL_Scancode scancode) const;
    // A left click at a window point as a player makes it: the pointer
    // moved there, the button pressed, then released, `frame` run after
    // each of the three.
    void Click(int x, int y, const std::function<void()>& frame) const;
    // The key pressed, then released, `frame` run after each.
    void TapKey(SDL_Keycode key, SDL_Scancode scancode, const std::function<void()>& frame) const;
    // Hands every waiting message to the window procedure; true when a
    // quit request was among them.
    bool Pump() const;
    std::list<zk::SLowLevelEvent> TakeInput();
    bool Created() const { return m_Created; }

private:
    std::unique_ptr<Application> m_Application;
    std::shared_ptr<zk::CLowLevelInput> m_Input;
    bool m_Created = false;
};

}  // namespace HostTest

#pragma once
// The engine's low-level input source for the game window: it turns the
// window's key, character, mouse, wheel and touch messages into calls on the
// engine's low-level input, answers the engine's questions about the cursor,
// the window and the machine's input devices, and is polled once per frame
// by the input step. Main thread only.

#include "Core/Source/Input/LowLevelInputSource.h"
#include "platform/shell/Message.h"

#include <memory>

class GamepadInput;

namespace zk {
class ILowLevelInput;
}

class DesktopInputSource : public zk::ILowLevelInputSource {
public:
    // Capability bits.
    enum : int { kMouse = 1, kKeyboard = 2, kTouch = 8, kGamepad = 0x20 };
    // Modifier bits of GetModifiers.
    enum : int { kAlt = 1, kShift = 2, kControl = 4 };

    static std::shared_ptr<DesktopInputSource> Create(plat::shell::Window* window);
    ~DesktopInputSource() override;

    void SetLowLevelInput(std::shared_ptr<zk::ILowLevelInput> input) override;
    int GetDeviceCapabilities() override { return m_Capabilities; }
    void Update() override;
    void SetCursorPosition(const zk::vec2& position) override;
    zk::vec2 GetCursorPosition() override;
    // The desktop has no on-screen keyboard: the answer is always false.
    bool ShowVirtualKeyboard(int) override { return false; }
    // Starts the window's text input (typed characters, the input method's
    // candidates placed by the area); stopped again by the hide.
    bool ShowVirtualKeyboardForArea(int kind, const zk::SRect2D& windowArea) override;
    void HideVirtualKeyboard() override;
    bool IsPointInside(const zk::vec2& position) override;
    bool IsPointerInWindow() override;
    zk::vec2 GetScreenSize() override;
    float GetDpi() override { return 96.0f; }
    int GetPrimaryInputDevice() override { return 1; }
    void SetGamepadVibration(const zk::SGamepadVibration& vibration) override;

    // Hands a window message to the source; true when the source handled it
    // (the window procedure then skips the system's default handling).
    bool HandleMessage(const plat::shell::Msg& msg);
    void SetClientSize(int width, int height);
    void NotifyFocusGained();
    void NotifyFocusLost();

    static int GetModifiers();
    // Virtual key to engine key code; 136 (no key) for keys the engine has
    // no code for.
    static int TranslateVirtualKey(plat::shell::VK key);

private:
    DesktopInputSource() = default;
    void Initialize(const std::shared_ptr<DesktopInputSource>& self, plat::shell::Window* window);
    bool HandleKey(const plat::shell::Msg& msg, bool down);
    bool HandleMouse(const plat::shell::Msg& msg);
    void HandleTouch(const plat::shell::Msg& msg);
    // Lists the connected gamepads again (every 5 seconds, on the window's
    // timer) and reports a change of the gamepad capability.
    void CheckGamepads();

    std::weak_ptr<DesktopInputSource> m_Self;
    plat::shell::Window* m_Window = nullptr;
    int m_Capabilities = 0;
    std::shared_ptr<zk::ILowLevelInput> m_Listener;
    std::shared_ptr<GamepadInput> m_Gamepads;
    bool m_MouseInside = false;
    int m_ClientWidth = 0;
    int m_ClientHeight = 0;
    bool m_LeftDown = false;
    bool m_RightDown = false;
    bool m_MiddleDown = false;
};

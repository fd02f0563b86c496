#pragma once
// What the input object relies on from a platform input source; the host
// owns the source and attaches it after the engine root is up.

#include "Core/Source/Input/LowLevelEvent.h"

#include <memory>
#include <vector>

namespace zk {

class ILowLevelInput;
struct SRect2D;

class ILowLevelInputSource {
public:
    virtual ~ILowLevelInputSource() = default;
    // From now on reports into this queue; an empty pointer detaches.
    virtual void SetLowLevelInput(std::shared_ptr<ILowLevelInput> input) = 0;
    virtual int GetDeviceCapabilities() = 0;
    // Polled at the start of every input step.
    virtual void Update() = 0;
    virtual void SetCursorPosition(const vec2& position) = 0;
    virtual vec2 GetCursorPosition() = 0;
    virtual bool ShowVirtualKeyboard(int kind) = 0;
    // Text input offered over an area of the window (client pixels: left,
    // top, right, bottom); answers whether an on-screen keyboard shows.
    // Sources without text input of their own offer the plain keyboard.
    virtual bool ShowVirtualKeyboardForArea(int kind, const SRect2D& windowArea) {
        (void)windowArea;
        return ShowVirtualKeyboard(kind);
    }
    virtual void HideVirtualKeyboard() = 0;
    virtual bool IsPointInside(const vec2& position) = 0;
    virtual bool IsPointerInWindow() = 0;
    virtual vec2 GetScreenSize() = 0;
    virtual float GetDpi() = 0;
    // 1 mouse or 8 touch.
    virtual int GetPrimaryInputDevice() = 0;
    virtual void SetGamepadVibration(const SGamepadVibration& vibration) = 0;
    // Keys (engine key codes) a touch device should offer as buttons; true
    // when the source took them. Desktop sources have a keyboard and decline.
    virtual bool RegisterKeys(const std::vector<int>& keys) {
        (void)keys;
        return false;
    }
};

}  // namespace zk

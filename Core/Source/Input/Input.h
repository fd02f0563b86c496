#pragma once
// The engine's input object as the rest of the engine sees it: devices,
// key and pointer state, key-code tables, gamepads, the on-screen keyboard,
// the window-to-game position mapping and the frame's input step.

#include "Core/Source/Input/LowLevelEvent.h"

#include <memory>
#include <string>
#include <vector>

namespace zk {

class CHierarchy;
class CWidgetsInputManager;
class IInputPositionsTransformer;
class ILowLevelInputSource;
struct SRect2D;

class IInput {
public:
    virtual ~IInput() = default;
    virtual void SetLowLevelInputSource(std::shared_ptr<ILowLevelInputSource> source) = 0;
    virtual std::shared_ptr<ILowLevelInputSource> GetLowLevelInputSource() = 0;
    virtual std::shared_ptr<CWidgetsInputManager> GetWidgetsInputManager() = 0;
    virtual void Reset() = 0;
    virtual void RefreshDevices() = 0;
    virtual int GetDeviceCapabilities() = 0;
    virtual int GetPrimaryInputDevice() = 0;
    virtual int GetActiveGamepad() = 0;
    virtual void SetActiveGamepad(int gamepad) = 0;
    virtual bool IsMouseAvailable() = 0;
    virtual bool IsKeyboardAvailable() = 0;
    virtual bool IsVirtualKeyboardAvailable() = 0;
    virtual bool IsAnyKeyboardAvailable() = 0;
    virtual bool IsTouchAvailable() = 0;
    virtual bool HasCapability16() = 0;
    virtual void SetEmulationMode(int mode) = 0;
    virtual int GetEmulationMode() = 0;
    virtual bool ShowVirtualKeyboard(int kind) = 0;
    // A text-input request for an area in game coordinates (left, top,
    // right, bottom); each request counts until a HideVirtualKeyboard
    // withdraws it, and the source stops text input with the last one.
    virtual bool ShowVirtualKeyboard(int kind, const SRect2D& area) = 0;
    virtual void HideVirtualKeyboard() = 0;
    virtual bool IsVirtualKeyboardShown() = 0;
    virtual bool IsPointerInWindow() = 0;
    virtual bool IsKeyDown(int key) = 0;
    virtual IInputPositionsTransformer* GetPositionsTransformer() = 0;
    virtual std::string GetKeyName(int key) = 0;
    virtual char KeyToChar(int key) = 0;
    virtual int KeyToSymbol(int key) = 0;
    virtual int CharToKey(int ch) = 0;
    virtual int MouseButtonToKey(int button) = 0;
    virtual bool KeyToMouseButton(int key, int& button) = 0;
    virtual void ResetState(bool keepModifiers) = 0;
    virtual void UpdateGamepadVibrations(float dt) = 0;
    virtual void ProcessQueuedEvents(std::shared_ptr<CHierarchy> hierarchy) = 0;
    virtual int GetModifiers() = 0;
    virtual bool IsAltDown() = 0;
    virtual bool IsControlDown() = 0;
    virtual bool IsShiftDown() = 0;
    virtual bool WasKeyPressed(int key) = 0;
    virtual bool WasKeyReleased(int key) = 0;
    virtual vec2 GetPointerPosition() = 0;
    virtual const vec2* GetLastInputPosition() = 0;
    virtual bool HasActiveTouches() = 0;
    virtual float GetGamepadTrigger(int gamepad, int index) = 0;
    virtual vec2 GetGamepadStick(int gamepad, int index) = 0;
    virtual void SetGamepadVibration(const SGamepadVibration& vibration) = 0;
    // Hands the keys to the attached source (false without one, or when it
    // declines them).
    virtual bool RegisterKeys(const std::vector<int>& keys) = 0;
};

// The input object the root made; empty before that, after shut-down and in
// processes without input. Safe to read from any thread.
std::shared_ptr<IInput> GetInput();
void SetInput(const std::shared_ptr<IInput>& input);

// The attached source's dots per inch / 2.54; 96 dpi while no source is
// attached (the value is kept once a source has answered).
float GetPixelsPerCentimetre();

}  // namespace zk

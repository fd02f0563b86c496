#pragma once
// The engine's input object: owns the low-level queue, the input state, the
// positions transformer and the widgets input manager, and runs the frame's
// input step.

#include "Core/Source/Input/Input.h"
#include "Core/Source/Input/InputPositionsTransformer.h"
#include "Core/Source/Input/InputState.h"
#include "Core/Source/Input/LowLevelInputSource.h"

#include <atomic>
#include <memory>

namespace zk {

class CLowLevelInput;

class CNewInput : public IInput {
public:
    // Empty when initialisation fails. No source is attached yet.
    static std::shared_ptr<CNewInput> Create();
    // As Create, with a given manager (a derived one, say); none fails.
    static std::shared_ptr<CNewInput> Create(std::shared_ptr<CWidgetsInputManager> manager);
    ~CNewInput() override;

    void SetLowLevelInputSource(std::shared_ptr<ILowLevelInputSource> source) override;
    std::shared_ptr<ILowLevelInputSource> GetLowLevelInputSource() override { return m_Source.lock(); }
    std::shared_ptr<CWidgetsInputManager> GetWidgetsInputManager() override { return m_WidgetsInputManager; }
    void Reset() override;
    void RefreshDevices() override;
    int GetDeviceCapabilities() override { return m_DeviceCapabilities; }
    int GetPrimaryInputDevice() override;
    int GetActiveGamepad() override { return m_ActiveGamepad; }
    void SetActiveGamepad(int gamepad) override;
    bool IsMouseAvailable() override;
    bool IsKeyboardAvailable() override { return (m_DeviceCapabilities & CapabilityKeyboard) != 0; }
    bool IsVirtualKeyboardAvailable() override { return (m_DeviceCapabilities & CapabilityVirtualKeyboard) != 0; }
    bool IsAnyKeyboardAvailable() override;
    bool IsTouchAvailable() override;
    bool HasCapability16() override { return (m_DeviceCapabilities & Capability16) != 0; }
    void SetEmulationMode(int mode) override;
    int GetEmulationMode() override { return m_EmulationMode.load(); }
    bool ShowVirtualKeyboard(int kind) override;
    bool ShowVirtualKeyboard(int kind, const SRect2D& area) override;
    // Withdraws one request; the source hears the hide with the last.
    void HideVirtualKeyboard() override;
    bool IsVirtualKeyboardShown() override { return m_VirtualKeyboardShown; }
    bool IsPointerInWindow() override;
    bool IsKeyDown(int key) override { return m_InputState.IsKeyDown(key); }
    IInputPositionsTransformer* GetPositionsTransformer() override { return &m_PositionsTransformer; }
    std::string GetKeyName(int key) override;
    char KeyToChar(int key) override;
    int KeyToSymbol(int key) override;
    int CharToKey(int ch) override;
    int MouseButtonToKey(int button) override;
    bool KeyToMouseButton(int key, int& button) override;
    void ResetState(bool keepModifiers) override;
    void UpdateGamepadVibrations(float dt) override { m_InputState.UpdateGamepadVibrations(dt); }
    void ProcessQueuedEvents(std::shared_ptr<CHierarchy> hierarchy) override;
    int GetModifiers() override { return m_InputState.GetModifiers(); }
    bool IsAltDown() override { return m_InputState.IsKeyDown(12); }
    bool IsControlDown() override { return m_InputState.IsKeyDown(13); }
    bool IsShiftDown() override { return m_InputState.IsKeyDown(14); }
    bool WasKeyPressed(int key) override { return m_InputState.WasKeyPressed(key); }
    bool WasKeyReleased(int key) override { return m_InputState.WasKeyReleased(key); }
    vec2 GetPointerPosition() override { return m_InputState.GetPointerPosition(); }
    const vec2* GetLastInputPosition() override { return &m_InputState.GetLastInputPosition(); }
    bool HasActiveTouches() override { return m_InputState.HasActiveTouches(); }
    float GetGamepadTrigger(int gamepad, int index) override { return m_InputState.GetGamepadTrigger(gamepad, index); }
    vec2 GetGamepadStick(int gamepad, int index) override { return m_InputState.GetGamepadStick(gamepad, index); }
    void SetGamepadVibration(const SGamepadVibration& vibration) override {
        m_InputState.SetGamepadVibration(vibration);
    }
    bool RegisterKeys(const std::vector<int>& keys) override {
        std::shared_ptr<ILowLevelInputSource> source = m_Source.lock();
        return source && source->RegisterKeys(keys);
    }

    std::shared_ptr<CLowLevelInput> GetLowLevelInput() const { return m_LowLevelInput; }
    CInputState& GetInputState() { return m_InputState; }
    // Text-input requests not withdrawn yet.
    int GetTextInputRequestCount() const { return m_TextInputRequests; }
    // 0 when idle was already reported.
    uint32_t GetLastEventTime() const { return m_LastEventTime; }

private:
    CNewInput() = default;
    // A game area in window client pixels.
    SRect2D ToWindowArea(const SRect2D& area);

    std::weak_ptr<CNewInput> m_Self;
    std::weak_ptr<ILowLevelInputSource> m_Source;
    std::shared_ptr<CLowLevelInput> m_LowLevelInput;
    int m_DeviceCapabilities = 0;
    // Read by the queue's producers on their threads.
    std::atomic<int> m_EmulationMode{0};
    CInputState m_InputState;
    std::shared_ptr<CWidgetsInputManager> m_WidgetsInputManager;
    bool m_VirtualKeyboardShown = false;
    int m_TextInputRequests = 0;
    CInputPositionsTransformer m_PositionsTransformer;
    uint32_t m_LastEventTime = 0;
    int m_ActiveGamepad = -1;
};

}  // namespace zk

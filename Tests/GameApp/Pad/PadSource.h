#pragma once
// An input source that reads the host's pads (virtual controllers in the
// tests) into the engine's low-level input, and hands vibration back.

#include "GameApp/Source/Pad/GamepadInput.h"

#include "Core/Source/Input/LowLevelInputSource.h"

#include <memory>

namespace padtest {

class PadSource : public zk::ILowLevelInputSource {
public:
    explicit PadSource(std::shared_ptr<::GamepadInput> pads) : m_Pads(std::move(pads)) {}
    void SetLowLevelInput(std::shared_ptr<zk::ILowLevelInput> input) override { m_Listener = std::move(input); }
    int GetDeviceCapabilities() override { return zk::CapabilityGamepad; }
    void Update() override { m_Pads->Poll(m_Listener); }
    void SetCursorPosition(const zk::vec2&) override {}
    zk::vec2 GetCursorPosition() override { return {}; }
    bool ShowVirtualKeyboard(int) override { return false; }
    void HideVirtualKeyboard() override {}
    bool IsPointInside(const zk::vec2&) override { return false; }
    bool IsPointerInWindow() override { return false; }
    zk::vec2 GetScreenSize() override { return {100, 100}; }
    float GetDpi() override { return 96.0f; }
    int GetPrimaryInputDevice() override { return 1; }
    void SetGamepadVibration(const zk::SGamepadVibration& vibration) override { m_Pads->SetVibration(vibration); }

private:
    std::shared_ptr<::GamepadInput> m_Pads;
    std::shared_ptr<zk::ILowLevelInput> m_Listener;
};

}  // namespace padtest

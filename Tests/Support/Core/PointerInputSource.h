#pragma once
// The platform side of the engine input for tests and benchmarks: a window
// that always holds the pointer, with the devices asked for and no on-screen
// keyboard. Tests feed events to `input` and move `cursor`.

#include "Core/Source/Input/LowLevelEvent.h"
#include "Core/Source/Input/LowLevelInput.h"
#include "Core/Source/Input/LowLevelInputSource.h"

#include <memory>
#include <utility>

namespace ZarnelTest {

class PointerInputSource : public zk::ILowLevelInputSource {
public:
    explicit PointerInputSource(zk::vec2 screen = {800, 600},
                                int capabilities = zk::CapabilityMouse | zk::CapabilityKeyboard | zk::CapabilityTouch)
        : m_Screen(screen), m_Capabilities(capabilities) {}

    void SetLowLevelInput(std::shared_ptr<zk::ILowLevelInput> in) override { input = std::move(in); }
    int GetDeviceCapabilities() override { return m_Capabilities; }
    void Update() override {}
    void SetCursorPosition(const zk::vec2& p) override { cursor = p; }
    zk::vec2 GetCursorPosition() override { return cursor; }
    bool ShowVirtualKeyboard(int) override { return false; }
    void HideVirtualKeyboard() override {}
    bool IsPointInside(const zk::vec2&) override { return true; }
    bool IsPointerInWindow() override { return true; }
    zk::vec2 GetScreenSize() override { return m_Screen; }
    float GetDpi() override { return 96.0f; }
    int GetPrimaryInputDevice() override { return 1; }
    void SetGamepadVibration(const zk::SGamepadVibration&) override {}

    std::shared_ptr<zk::ILowLevelInput> input;
    zk::vec2 cursor{-50, -50};

private:
    zk::vec2 m_Screen;
    int m_Capabilities;
};

}  // namespace ZarnelTest

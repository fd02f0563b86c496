#pragma once
// The platform's input source as a game test sees it: a 1024 x 768 window
// with mouse and keyboard that always holds the pointer; keys and touches go
// into the queue the engine input hands it (`queue`).

#include "Core/Source/Input/LowLevelInput.h"
#include "Core/Source/Input/LowLevelInputSource.h"

#include <memory>
#include <utility>

namespace ZarnelTest {

class KeyQueueSource : public zk::ILowLevelInputSource {
public:
    void SetLowLevelInput(std::shared_ptr<zk::ILowLevelInput> in) override { queue = std::move(in); }
    int GetDeviceCapabilities() override { return zk::CapabilityMouse | zk::CapabilityKeyboard; }
    void Update() override {}
    void SetCursorPosition(const zk::vec2&) override {}
    zk::vec2 GetCursorPosition() override { return {}; }
    bool ShowVirtualKeyboard(int) override { return false; }
    void HideVirtualKeyboard() override {}
    bool IsPointInside(const zk::vec2&) override { return true; }
    bool IsPointerInWindow() override { return true; }
    zk::vec2 GetScreenSize() override { return {1024, 768}; }
    float GetDpi() override { return 96.0f; }
    int GetPrimaryInputDevice() override { return 0; }
    void SetGamepadVibration(const zk::SGamepadVibration&) override {}

    std::shared_ptr<zk::ILowLevelInput> queue;
};

}  // namespace ZarnelTest

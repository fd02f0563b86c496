#pragma once
// CXliveEngagementScreen: the "press any button" start screen of the
// console-style flow. Once activated it listens to every gamepad; the first
// button pressed binds that gamepad as the input's active one, then a short
// pretended loading runs before "OnEngaged". Its action lists show and hide
// the play prompt and the loading indicator.
//
// Classes: CXliveEngagementScreen

#include "Core/Source/HierarchyAndObjects/HierarchyObject.h"
#include "ZarnelKernel/Source/Threading/Mutex.h"

#include <cstdint>

namespace zk {

class CXliveEngagementScreen : public CHierarchyObject {
    ZK_RTTI_CLASS(CXliveEngagementScreen)

public:
    // The pretended loading between the press and "OnEngaged".
    static constexpr float kFakeLoadingTime = 0.1f;

    CXliveEngagementScreen() noexcept = default;
    ~CXliveEngagementScreen() override;

    // Registered methods.
    // Starts listening to the gamepads and shows the play prompt.
    void Activate();
    void PairGamepadAfterActivation(int32_t gamepad);
    // The end of the pretended loading.
    void InvokeOnEngageComplete();

    void EnterLocation() override;
    void LeaveLocation() override;
    // Any button of any gamepad while listening.
    void OnGamepadButtonDown(int32_t gamepad, int32_t button) override;

    bool IsActivated() const { return m_Activated; }
    int32_t GetGamepadToPair() const { return m_GamepadToPair; }

private:
    void StopListening();

    Mutex m_Mutex;
    bool m_Activated = false;
    // -1: none.
    int32_t m_GamepadToPair = -1;
};

}  // namespace zk

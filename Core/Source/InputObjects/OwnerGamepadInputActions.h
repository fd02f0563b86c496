#pragma once
// Classes: CAcceptOwnerGamepadInputAction, CCancelOwnerGamepadInputAction, CTriggerReleasedGamepadInputAction,
//    CAllTriggersReleasedGamepadInputAction
// Actions that close what their controller belongs to: accept confirms and
// closes the activation object, cancel backs out of it; two cancel variants
// wait for their own trigger, or for both triggers, to be let go.

#include "Core/Source/InputObjects/GamepadInputAction.h"

namespace zk {

class CAcceptOwnerGamepadInputAction : public CGamepadInputAction {
    ZK_RTTI_CLASS(CAcceptOwnerGamepadInputAction)
public:
    CAcceptOwnerGamepadInputAction() = default;
    std::string GetDebugDescription() override;
    void Invoke() override;
};

class CCancelOwnerGamepadInputAction : public CGamepadInputAction {
    ZK_RTTI_CLASS(CCancelOwnerGamepadInputAction)
public:
    CCancelOwnerGamepadInputAction() = default;
    std::string GetDebugDescription() override;
    void Invoke() override;
};

class CTriggerReleasedGamepadInputAction : public CCancelOwnerGamepadInputAction {
    ZK_RTTI_CLASS(CTriggerReleasedGamepadInputAction)
public:
    CTriggerReleasedGamepadInputAction() = default;
    std::string GetDebugDescription() override;
    // Buttons and the stick never invoke this action.
    void Invoke() override {}
    void OnGamepadTrigger(int32_t pad, int32_t index, float value) override;
};

class CAllTriggersReleasedGamepadInputAction : public CCancelOwnerGamepadInputAction {
    ZK_RTTI_CLASS(CAllTriggersReleasedGamepadInputAction)
public:
    CAllTriggersReleasedGamepadInputAction() = default;
    std::string GetDebugDescription() override;
    void OnGamepadTrigger(int32_t pad, int32_t index, float value) override;
    void Update(float timeStep) override;

private:
    float m_LeftTrigger = 0.0f;
    float m_RightTrigger = 0.0f;
    bool m_WasBlocked = false;
};

}  // namespace zk

#pragma once
// Classes: CHoldGamepadInputAction, CPickNextGamepadInputAction, CHighlightGamepadInputAction
// Small members of the gamepad action family: the hold action reports the
// start and end of a press as two action lists; the pick-next action steps
// its multi-target picker; the highlight action is a logic action that
// switches the highlight of a gamepad action.

#include "Core/Source/GameObjects/Actions/ActionLogic.h"
#include "Core/Source/InputObjects/GamepadInputAction.h"

namespace zk {

class CHoldGamepadInputAction : public CGamepadInputAction {
    ZK_RTTI_CLASS(CHoldGamepadInputAction)
public:
    CHoldGamepadInputAction() = default;
    std::string GetDebugDescription() override;
    void OnButtonPressed() override { FireActions("OnHoldStart"); }
    void OnStickEngaged() override { FireActions("OnHoldStart"); }
    void OnButtonReleased() override;
    void OnTriggerReleased() override;
    void OnTriggerPressed() override;
    void OnStickReleased() override;
};

class CPickNextGamepadInputAction : public CGamepadInputAction {
    ZK_RTTI_CLASS(CPickNextGamepadInputAction)
public:
    CPickNextGamepadInputAction() = default;
    std::string GetDebugDescription() override;
    void Invoke() override;
    void SetPrevious(bool on) { m_Previous = on; }

private:
    bool m_Previous = false;  // "Previous"
};

class CHighlightGamepadInputAction : public CActionLogic {
    ZK_RTTI_CLASS(CHighlightGamepadInputAction)
public:
    CHighlightGamepadInputAction() = default;
    bool DoFireAction() override;
    void SetTarget(const std::shared_ptr<CRttiClass>& action, bool enable) {
        m_Target = action;
        m_Enable = enable;
    }

private:
    reference_ptr<CGamepadInputAction> m_Target;  // "Gamepad Input Action"
    bool m_Enable = true;                         // "Enable"
};

}  // namespace zk

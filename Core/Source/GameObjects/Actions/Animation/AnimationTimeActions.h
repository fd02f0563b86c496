#pragma once
// Classes: CJumpToAnimationTimeAction, CSetScenarioTimeAction
// The actions that move an animation to a time without playing it: a
// panel's stop-motion animation and a scenario's timeline.

#include "Core/Source/GameObjects/Actions/ActionLogic.h"
#include "Include/Reference/ReferencePtr.h"

namespace zk {

class CPanel;
class CScenario;

class CJumpToAnimationTimeAction : public CActionLogic {
    ZK_RTTI_CLASS(CJumpToAnimationTimeAction)

public:
    CJumpToAnimationTimeAction() = default;

    reference_ptr<CPanel> m_Target;  // "Target"
    float m_TimeToSet = 0.0f;        // "Time to set"

protected:
    bool DoFireAction() override;
};

class CSetScenarioTimeAction : public CActionLogic {
    ZK_RTTI_CLASS(CSetScenarioTimeAction)

public:
    CSetScenarioTimeAction() = default;

    reference_ptr<CScenario> m_Target;  // "Target"
    float m_Time = 0.0f;                // "Time"

protected:
    // The scenario's SetTime: negative times count as 0, and a time at or
    // past the end finishes the run with its end (or loop) events.
    bool DoFireAction() override;
};

}  // namespace zk

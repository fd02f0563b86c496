// Classes: CJumpToAnimationTimeAction, CSetScenarioTimeAction
// The time-setting actions' fields and firing.

#include "Core/Source/GameObjects/Actions/Animation/AnimationTimeActions.h"

#include "Core/Source/Objects/Scenario.h"
#include "Core/Source/Widgets/Panel.h"
#include "Include/RTTI/ClassRegistration.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CJumpToAnimationTimeAction, CActionLogic, 0)
ZK_RTTI_IMPLEMENT(CSetScenarioTimeAction, CActionLogic, 0)

bool CJumpToAnimationTimeAction::DeclareFields(const ClassTypeInfoPtr& type) {
    FieldTable<CJumpToAnimationTimeAction> fields(type);
    fields.Field("Target", &CJumpToAnimationTimeAction::m_Target);
    fields.Field("Time to set", &CJumpToAnimationTimeAction::m_TimeToSet);
    return true;
}

bool CJumpToAnimationTimeAction::DoFireAction() {
    std::shared_ptr<CPanel> panel = m_Target.lock();
    if (!panel) return false;
    panel->SetCurrentTime(m_TimeToSet);
    return true;
}

bool CSetScenarioTimeAction::DeclareFields(const ClassTypeInfoPtr& type) {
    FieldTable<CSetScenarioTimeAction> fields(type);
    fields.Field("Target", &CSetScenarioTimeAction::m_Target);
    fields.Field("Time", &CSetScenarioTimeAction::m_Time);
    return true;
}

bool CSetScenarioTimeAction::DoFireAction() {
    std::shared_ptr<CScenario> scenario = m_Target.lock();
    if (!scenario) return false;
    scenario->SetTime(m_Time);
    return true;
}

}  // namespace zk

// Classes: CStartTimerAction, CStopTimerAction, CPauseTimerAction
// The timer actions: their class definitions and what firing them does.

#include "Core/Source/Objects/TimerActions.h"

#include "Core/Source/Objects/Timer.h"
#include "Include/RTTI/ClassRegistration.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CStartTimerAction, CActionLogic, 0)
ZK_RTTI_IMPLEMENT(CStopTimerAction, CActionLogic, 0)
ZK_RTTI_IMPLEMENT(CPauseTimerAction, CActionLogic, 0)

bool CStartTimerAction::DeclareFields(const ClassTypeInfoPtr& type) {
    FieldTable<CStartTimerAction> fields(type);
    fields.Field("Target Timer", &CStartTimerAction::m_TargetTimer);
    fields.Field("Force Reset Timer", &CStartTimerAction::m_ForceResetTimer);
    return true;
}

bool CStartTimerAction::DoFireAction() {
    const std::shared_ptr<CTimer> timer = m_TargetTimer.lock();
    return timer && timer->DoStartTimer(m_ForceResetTimer);
}

bool CStopTimerAction::DeclareFields(const ClassTypeInfoPtr& type) {
    FieldTable<CStopTimerAction> fields(type);
    fields.Field("Target Timer", &CStopTimerAction::m_TargetTimer);
    return true;
}

bool CStopTimerAction::DoFireAction() {
    const std::shared_ptr<CTimer> timer = m_TargetTimer.lock();
    if (!timer) return false;
    timer->DoStopTimer();
    return true;
}

bool CPauseTimerAction::DeclareFields(const ClassTypeInfoPtr& type) {
    FieldTable<CPauseTimerAction> fields(type);
    fields.Field("Target Timer", &CPauseTimerAction::m_TargetTimer);
    return true;
}

bool CPauseTimerAction::DoFireAction() {
    const std::shared_ptr<CTimer> timer = m_TargetTimer.lock();
    if (!timer || !timer->IsActive() || timer->IsPaused()) return false;
    timer->SetPaused(true);
    return true;
}

}  // namespace zk

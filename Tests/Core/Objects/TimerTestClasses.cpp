#include "Tests/Core/Objects/TimerTestClasses.h"

#include "Core/Source/Objects/Timer.h"
#include "Include/RTTI/ClassRegistration.h"
#include "Include/RTTI/FunctionDefImpl.h"

namespace timertest {

ZK_RTTI_IMPLEMENT(CAlarmClock, CHierarchyObject, 0)

bool CAlarmClock::DeclareFields(const ClassTypeInfoPtr& type) {
    DeclareFunction(type, "Ring", &CAlarmClock::Ring, kFunctionTextCallable);
    DeclareFunction(type, "Tick", &CAlarmClock::Tick, kFunctionTextCallable);
    return true;
}

void CAlarmClock::Tick(const SEventCallInfo& info) {
    auto timer = rtti_pointer_cast<CTimer>(info.sender);
    m_Ticks.push_back(timer ? timer->GetProgress() : -1.0f);
}

}  // namespace timertest

#include "Tests/Core/Objects/TimerTestClasses.h"

#include "Include/RTTI/ClassRegistration.h"
#include "Include/RTTI/FunctionDefImpl.h"

namespace timertest {

ZK_RTTI_IMPLEMENT(CAlarmClock, CHierarchyObject, 0)

bool CAlarmClock::DeclareFields(const ClassTypeInfoPtr& type) {
    DeclareFunction(type, "Ring", &CAlarmClock::Ring, kFunctionTextCallable);
    DeclareFunction(type, "Tick", &CAlarmClock::Tick, kFunctionTextCallable);
    return true;
}

void CAlarmClock::Tick(float progress) { m_Ticks.push_back(progress); }

}  // namespace timertest

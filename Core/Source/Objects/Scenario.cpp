// Classes: CScenario, CScenarioEx

#include "Core/Source/Objects/Scenario.h"

#include "Include/RTTI/ClassRegistration.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CScenario, CHierarchyObject, 0)
ZK_RTTI_IMPLEMENT(CScenarioEx, CScenario, 0)

bool CScenario::DeclareFields(const ClassTypeInfoPtr&) { return true; }
bool CScenarioEx::DeclareFields(const ClassTypeInfoPtr&) { return true; }

}  // namespace zk

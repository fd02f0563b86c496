// Classes: CScenarioTarget2D, CScenarioWitness
// The animated probe object and the trigger witness of the scenario tests.

#include "Tests/Core/Objects/Scenario/ScenarioTestClasses.h"

#include "Include/RTTI/ClassRegistration.h"
#include "Include/RTTI/FunctionDefImpl.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

namespace scenariotest {

ZK_RTTI_IMPLEMENT(CScenarioTarget2D, CHierarchyObject2D, 0)
ZK_RTTI_IMPLEMENT(CScenarioWitness, CHierarchyObject, 0)

bool CScenarioTarget2D::DeclareFields(const ClassTypeInfoPtr& type) {
    FieldTable<CScenarioTarget2D> fields(type);
    fields.Field("Depth", &CScenarioTarget2D::m_Depth);
    fields.Field("Steps", &CScenarioTarget2D::m_Steps);
    return true;
}

bool CScenarioWitness::DeclareFields(const ClassTypeInfoPtr& type) {
    DeclareFunction(type, "HeardEnd", &CScenarioWitness::HeardEnd, kFunctionTextCallable);
    DeclareFunction(type, "HeardLoop", &CScenarioWitness::HeardLoop, kFunctionTextCallable);
    return true;
}

void CScenarioWitness::HeardEnd() { ZK_LOG_MESSAGE(0, "trigger OnEnd"); }

void CScenarioWitness::HeardLoop() { ZK_LOG_MESSAGE(0, "trigger OnLoop"); }

}  // namespace scenariotest

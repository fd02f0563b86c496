// CInvOpenBehaviorScenario: the class definition and the scrubbing.
#include "Core/Source/GameObjects/Inventory/InvOpenBehaviorScenario.h"

#include "Core/Source/Objects/Scenario.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Include/RTTI/ClassRegistration.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CInvOpenBehaviorScenario, CInvOpenBehavior, 0)

bool CInvOpenBehaviorScenario::DeclareFields(const ClassTypeInfoPtr& type) {
    FieldTable<CInvOpenBehaviorScenario> fields(type);
    fields.Field("Scenario", &CInvOpenBehaviorScenario::m_Scenario);
    return true;
}

float CInvOpenBehaviorScenario::GetDuration() { return 0.0f; }

void CInvOpenBehaviorScenario::Apply(float, const std::shared_ptr<CWidget>&) {}

}  // namespace zk

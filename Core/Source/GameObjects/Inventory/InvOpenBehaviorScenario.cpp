// CInvOpenBehaviorScenario: the class definition and the scrubbing: the
// scenario shows the moment duration × progress, without playing.
#include "Core/Source/GameObjects/Inventory/InvOpenBehaviorScenario.h"

#include "Core/Source/Objects/Scenario.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Include/RTTI/ClassRegistration.h"

#include <algorithm>

namespace zk {

ZK_RTTI_IMPLEMENT(CInvOpenBehaviorScenario, CInvOpenBehavior, 0)

bool CInvOpenBehaviorScenario::DeclareFields(const ClassTypeInfoPtr& type) {
    FieldTable<CInvOpenBehaviorScenario> fields(type);
    fields.Field("Scenario", &CInvOpenBehaviorScenario::m_Scenario);
    return true;
}

float CInvOpenBehaviorScenario::GetDuration() {
    std::shared_ptr<CScenario> scenario = m_Scenario.lock();
    return scenario ? scenario->GetDuration() : 0.0f;
}

void CInvOpenBehaviorScenario::Apply(float progress, const std::shared_ptr<CWidget>&) {
    std::shared_ptr<CScenario> scenario = m_Scenario.lock();
    if (!scenario) return;
    const float p = progress > 0.0f ? std::min(progress, 1.0f) : 0.0f;
    const float duration = scenario->ComputeDuration();
    const float time = duration * p;
    // The scenario's own clock follows below its end; at the end it would
    // finish the run and fire its end events, which a scrub must not do.
    if (time < duration) scenario->SetTime(time);
    scenario->ApplyTimeToTracks(time);
}

}  // namespace zk

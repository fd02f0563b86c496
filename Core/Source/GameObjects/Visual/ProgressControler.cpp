// Classes: CProgressControler, CScenarioProgressControler, CColorProgressControler
// The progress controllers: their class definitions (the shared tables)
// and how each shows a progress value.

#include "Core/Source/GameObjects/Visual/ProgressControler.h"

#include "Core/Source/GameObjects/Visual/ProgressFieldTables.h"
#include "Core/Source/HierarchyAndObjects/HierarchyObject2D.h"
#include "Core/Source/Objects/Scenario.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Include/RTTI/ClassRegistration.h"

#include <algorithm>
#include <cmath>

namespace zk {

ZK_RTTI_IMPLEMENT(CProgressControler, CHierarchyObject, 0)
ZK_RTTI_IMPLEMENT(CScenarioProgressControler, CProgressControler, 0)
ZK_RTTI_IMPLEMENT(CColorProgressControler, CProgressControler, 0)

namespace {

// Not-a-number counts as the start, so a broken owner shows a defined state.
float ClampProgress(float progress) { return std::isnan(progress) ? 0.0f : std::clamp(progress, 0.0f, 1.0f); }

}  // namespace

bool CProgressControler::DeclareFields(const ClassTypeInfoPtr& type) {
    return DeclareActiveSwitchFields<CProgressControler>(type);
}

bool CScenarioProgressControler::DeclareFields(const ClassTypeInfoPtr& type) {
    return DeclareScenarioTargetFields<CScenarioProgressControler>(type);
}

bool CColorProgressControler::DeclareFields(const ClassTypeInfoPtr& type) {
    return DeclareColorBlendFields<CColorProgressControler>(type);
}

float CScenarioProgressControler::GetDuration() {
    std::shared_ptr<CScenario> scenario = m_Scenario.lock();
    if (!scenario) return 0.0f;
    const float duration = scenario->GetDuration();
    return duration == 0.0f ? scenario->ComputeDuration() : duration;
}

void CScenarioProgressControler::SetProgress(float progress, const HierarchyObjectPtr&) {
    std::shared_ptr<CScenario> scenario = m_Scenario.lock();
    if (!scenario) return;
    const float time = scenario->GetDuration() * ClampProgress(progress);
    scenario->SetTime(time);
    // The clock alone leaves a stopped scenario's objects where they were.
    scenario->ApplyTimeToTracks(time);
}

void CColorProgressControler::SetProgress(float progress, const HierarchyObjectPtr& target) {
    const float p = ClampProgress(progress);
    CHierarchyObject* object = CHierarchyObject::From(target);
    if (!object || !object->IsKindOf(CHierarchyObject2D::s_classTypeInfoRaw)) return;
    const color blended{m_Start.r + (m_End.r - m_Start.r) * p, m_Start.g + (m_End.g - m_Start.g) * p,
                        m_Start.b + (m_End.b - m_Start.b) * p, m_Start.a + (m_End.a - m_Start.a) * p};
    static_cast<CHierarchyObject2D*>(object)->SetColor(blended);
}

}  // namespace zk

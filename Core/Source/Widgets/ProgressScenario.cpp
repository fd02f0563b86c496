// The progress scenario: its class definition and the seek of its target
// scenario to the progress value.

#include "Core/Source/Widgets/ProgressScenario.h"

#include "Core/Source/Objects/Scenario.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Include/RTTI/ClassRegistration.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CProgressScenario, CBaseProgressBar, 0)

namespace {

CFieldRef g_progressTargetScenarioField;

}  // namespace

bool CProgressScenario::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CProgressScenario;
    FieldTable<C> fields(type);
    FieldDeclaration target = fields.Field("Target Scenario", &C::m_TargetScenario);
    target.Description("");
    if (CClassField* field = target.Get()) g_progressTargetScenarioField.Assign(field->GetSelf());
    return true;
}

CProgressScenario::CProgressScenario() noexcept = default;

CProgressScenario::~CProgressScenario() = default;

std::shared_ptr<CScenario> CProgressScenario::GetTargetScenario() const { return m_TargetScenario.lock(); }

void CProgressScenario::ApplyProgress() {
    std::shared_ptr<CScenario> scenario = m_TargetScenario.lock();
    if (!scenario) return;
    const float duration = scenario->ComputeDuration();
    const float time = GetValue() * duration;
    scenario->SetTime(time);
    // Moving the clock alone leaves a stopped scenario's objects where they
    // were; the tracks show their values at the new time.
    scenario->ApplyTimeToTracks(time);
}

void CProgressScenario::RefreshProgress() { ApplyProgress(); }

void CProgressScenario::OnLoad() {
    CBaseProgressBar::OnLoad();
    ApplyProgress();
}

void CProgressScenario::OnPropertyChange(const std::shared_ptr<CClassField>& field) {
    CBaseProgressBar::OnPropertyChange(field);
    if (g_progressTargetScenarioField.Is(field)) ApplyProgress();
}

}  // namespace zk

// CAnimationObject: class definition, events, loading, the frame update and
// the operations that only forward to the scenario or the active panel.

#include "Core/Source/GameObjects/Visual/AnimationObject.h"

#include "Core/Source/FunctionInfo/FunctionDef.h"
#include "Core/Source/HierarchyAndObjects/ClassDropDownProviders.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/Objects/Scenario.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/RTTI/TriggerImpl.h"
#include "Core/Source/Widgets/Panel.h"
#include "Include/RTTI/ClassRegistration.h"
#include "Include/RTTI/FunctionDefImpl.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CAnimationObject, CHierarchyObject, 0)

std::shared_ptr<CAnimationObject> CAnimationObject::CreateBeside(CScenario& scenario) {
    CHierarchyObject* parent = CHierarchyObject::From(scenario.GetParent());
    CHierarchyObject* made =
        parent ? CHierarchyObject::From(parent->CreateChild("CAnimationObject", scenario.GetName() + "_Animation"))
               : nullptr;
    return made ? rtti_pointer_cast<CAnimationObject>(made->GetSelf()) : nullptr;
}

namespace {

const char* const kAnimEndName = "OnEnd";
const char* const kAnimLoopName = "OnLoop";

}  // namespace

bool CAnimationObject::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CAnimationObject;
    FieldTable<C> fields(type);
    fields.Category("Objects");
    fields.Field("Scenario", &C::m_Scenario)
        .Description("Scenario used for animating objects. Is set then panels are not used.");
    fields.Field("Forward Anim Panel", &C::m_ForwardAnimPanel)
        .Description("Panel with 'play forward' animation morlimage. Only used if scenario is not defined.");
    fields.Field("Backward Anim Panel", &C::m_BackwardAnimPanel)
        .Description("Panel with 'play backward' animation morlimage. Only used if scenario is not defined.");
    fields.Category("Events");
    for (const char* event : {"OnPlay", "OnPlayBackward", "OnEnd", "OnLoop"})
        fields.Plain("Events", event, kFieldDropDown).DropDown(&ActionClassDropDownProvider);
    fields.Category("");
    DeclareTrigger<void (*)()>(type, kAnimEndName);
    DeclareTrigger<void (*)()>(type, kAnimLoopName);
    DeclareFunction(type, kAnimEndName, &C::OnEnd, kFunctionTextCallable);
    DeclareFunction(type, kAnimLoopName, &C::OnLoop, kFunctionTextCallable);
    return true;
}

std::shared_ptr<CScenario> CAnimationObject::GetScenario() const { return m_Scenario.lock(); }

std::shared_ptr<CPanel> CAnimationObject::GetForwardPanel() const { return m_ForwardAnimPanel.lock(); }

std::shared_ptr<CPanel> CAnimationObject::GetBackwardPanel() const { return m_BackwardAnimPanel.lock(); }

std::shared_ptr<CPanel> CAnimationObject::GetActivePanel() const {
    if (m_Forward) return GetForwardPanel();
    std::shared_ptr<CPanel> backward = GetBackwardPanel();
    return backward ? backward : GetForwardPanel();
}

std::shared_ptr<CPanel> CAnimationObject::GetInactivePanel() const {
    if (m_Forward) return GetBackwardPanel();
    std::shared_ptr<CPanel> backward = GetBackwardPanel();
    // Backward without a backward panel: the forward panel is the active
    // one and there is nothing to hide.
    return backward ? GetForwardPanel() : nullptr;
}

void CAnimationObject::OnEnd() {
    FireTrigger(kAnimEndName);
    FireActions(kAnimEndName);
}

void CAnimationObject::OnLoop() {
    FireTrigger(kAnimLoopName);
    FireActions(kAnimLoopName);
}

void CAnimationObject::OnLoad() {
    CHierarchyObject::OnLoad();
    // Run-time connections would be saved into the edited data.
    if (IsEditorMode()) return;
    const std::shared_ptr<CRttiClass> self = GetSelf();
    auto connect = [&self](const std::shared_ptr<CRttiClass>& source) {
        source->ConnectUniqueTriggerTo(kAnimEndName, self, kAnimEndName);
        source->ConnectUniqueTriggerTo(kAnimLoopName, self, kAnimLoopName);
    };
    if (std::shared_ptr<CScenario> scenario = GetScenario()) {
        connect(scenario);
        return;
    }
    if (std::shared_ptr<CPanel> forward = GetForwardPanel()) connect(forward);
    if (std::shared_ptr<CPanel> backward = GetBackwardPanel()) connect(backward);
}

void CAnimationObject::Update(float timeStep) {
    CHierarchyObject::Update(timeStep);
    if (m_Stopped) return;
    const std::shared_ptr<CHierarchy> hierarchy = GetOwnerHierarchy();
    if (hierarchy && hierarchy->IsFastForwarding()) return;
    RefreshCurrentTime();
    m_Stopped = !IsPlaying();
}

void CAnimationObject::RefreshCurrentTime() {
    if (std::shared_ptr<CScenario> scenario = GetScenario()) {
        m_RecordedTime = scenario->GetCurrentTime();
        return;
    }
    std::shared_ptr<CPanel> panel = GetActivePanel();
    if (!panel) return;
    const float progress = panel->GetAnimationProgress();
    m_RecordedTime = m_Forward ? progress : panel->GetAnimationDuration() - progress;
}

void CAnimationObject::PlayBackward() {
    if (IsPlaying()) return;
    SetDirection(false);
    Play();
}

void CAnimationObject::PlayForward() {
    if (IsPlaying()) return;
    SetDirection(true);
    Play();
}

void CAnimationObject::Pause() {
    if (std::shared_ptr<CScenario> scenario = GetScenario())
        scenario->Pause();
    else if (std::shared_ptr<CPanel> panel = GetActivePanel())
        panel->Pause();
}

void CAnimationObject::Resume() {
    if (std::shared_ptr<CScenario> scenario = GetScenario())
        scenario->Unpause();
    else if (std::shared_ptr<CPanel> panel = GetActivePanel())
        panel->Resume();
}

void CAnimationObject::Stop() {
    if (std::shared_ptr<CScenario> scenario = GetScenario())
        scenario->Stop();
    else if (std::shared_ptr<CPanel> panel = GetActivePanel())
        panel->Stop();
}

bool CAnimationObject::IsPlaying() {
    if (std::shared_ptr<CScenario> scenario = GetScenario()) return scenario->IsPlaying();
    std::shared_ptr<CPanel> panel = GetActivePanel();
    return panel && panel->IsPlaying();
}

bool CAnimationObject::IsPaused() {
    if (std::shared_ptr<CScenario> scenario = GetScenario()) return scenario->IsPaused();
    std::shared_ptr<CPanel> panel = GetActivePanel();
    return panel && panel->IsPaused();
}

bool CAnimationObject::IsLooped() {
    if (std::shared_ptr<CScenario> scenario = GetScenario()) return scenario->IsLooped();
    std::shared_ptr<CPanel> panel = GetActivePanel();
    return panel && panel->IsLooped();
}

void CAnimationObject::SetPlaying(bool on) {
    if (IsPlaying() == on) return;
    if (on)
        Play();
    else
        Stop();
}

void CAnimationObject::SetPaused(bool on) {
    if (!IsPlaying() || IsPaused() == on) return;
    if (on)
        Pause();
    else
        Resume();
}

void CAnimationObject::SetDirection(bool forward) {
    if (forward != m_Forward) ChangeDirection();
}

void CAnimationObject::SetLooped(bool on) {
    if (IsLooped() == on) return;
    if (std::shared_ptr<CScenario> scenario = GetScenario())
        scenario->SetLooped(on);
    else if (std::shared_ptr<CPanel> panel = GetActivePanel())
        panel->SetLooped(on);
}

void CAnimationObject::SetPanels(const std::shared_ptr<CPanel>& forward, const std::shared_ptr<CPanel>& backward) {
    m_ForwardAnimPanel = forward;
    m_BackwardAnimPanel = backward;
}

void CAnimationObject::SetPanel(const std::shared_ptr<CPanel>& panel) { SetPanels(panel, nullptr); }

void CAnimationObject::SetScenario(const std::shared_ptr<CScenario>& scenario) { m_Scenario = scenario; }

void CAnimationObject::SetDuration(float seconds) {
    if (std::shared_ptr<CScenario> scenario = GetScenario()) {
        scenario->SetDuration(seconds);
        return;
    }
    if (std::shared_ptr<CPanel> forward = GetForwardPanel()) forward->SetAnimationDuration(seconds);
    if (std::shared_ptr<CPanel> backward = GetBackwardPanel()) backward->SetAnimationDuration(seconds);
}

float CAnimationObject::GetDuration() {
    if (std::shared_ptr<CScenario> scenario = GetScenario()) return scenario->GetDuration();
    std::shared_ptr<CPanel> panel = GetActivePanel();
    return panel ? panel->GetAnimationDuration() : 0.0f;
}

void CAnimationObject::SetKeepAnimation(bool keep) {
    // A scenario keeps no such setting: its tracks are never held back by
    // a fast-forward of their own.
    if (GetScenario()) return;
    if (std::shared_ptr<CPanel> forward = GetForwardPanel()) forward->SetKeepAnimation(keep);
    if (std::shared_ptr<CPanel> backward = GetBackwardPanel()) backward->SetKeepAnimation(keep);
}

}  // namespace zk

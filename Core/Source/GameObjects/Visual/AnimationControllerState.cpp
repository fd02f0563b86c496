// CAnimationControllerState: class definition, starting and stopping a
// state, the queue of panels of a pass and the end of each panel.

#include "Core/Source/GameObjects/Visual/AnimationControllerState.h"

#include "Core/Source/FunctionInfo/FunctionDef.h"
#include "Core/Source/GameObjects/Visual/AnimationController.h"
#include "Core/Source/HierarchyAndObjects/ClassDropDownProviders.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/Widgets/Panel.h"
#include "Include/RTTI/ClassRegistration.h"
#include "Include/RTTI/FunctionDefImpl.h"
#include "ZarnelKernel/Source/Utilities/Random.h"

#include <utility>

namespace zk {

ZK_RTTI_IMPLEMENT(CAnimationControllerState, CHierarchyObject, 0)

namespace {

const char* const kStateAnimEndedMethod = "OnAnimEnded";
const char* const kStateStartedEvent = "OnStateStarted";
const char* const kStateEndedEvent = "OnStateEnded";

}  // namespace

bool CAnimationControllerState::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CAnimationControllerState;
    FieldTable<C> fields(type);
    fields.Field("State ID", &C::m_StateID);
    fields.Field("Animated Objects", &C::m_AnimatedObjects);
    fields.Field("Loop", &C::m_Loop);
    fields.Field("Random Order", &C::m_RandomOrder);
    fields.Field("Finish After First", &C::m_FinishAfterFirst);
    fields.Field("No Auto Change", &C::m_NoAutoChange);
    fields.Field("Control Visibility", &C::m_ControlVisibility);
    // Run-time state, saved so that a saved game resumes the controller.
    fields.Field("Queue", &C::m_Queue).Flags(kFieldFlag1);
    fields.Field("Running", &C::m_Running).Flags(kFieldFlag1);
    fields.Field("Finished", &C::m_Finished).Flags(kFieldFlag1);
    fields.Field("Cur Object", &C::m_CurObject).Flags(kFieldFlag1);
    fields.Field("End Request", &C::m_EndRequest).Flags(kFieldFlag1);
    fields.Field("Start Request", &C::m_StartRequest).Flags(kFieldFlag1);
    fields.Field("Controller", &C::m_Controller).Flags(kFieldFlag1);
    fields.Category("Events");
    for (const char* event : {kStateStartedEvent, kStateEndedEvent})
        fields.Plain("Events", event, kFieldDropDown).DropDown(&ActionClassDropDownProvider);
    fields.Category("");
    DeclareFunction(type, kStateAnimEndedMethod, &C::OnAnimEnded, 0);
    return true;
}

bool CAnimationControllerState::IsHierarchyFastForwarding() const {
    const std::shared_ptr<CHierarchy> hierarchy = GetOwnerHierarchy();
    return hierarchy && hierarchy->IsFastForwarding();
}

void CAnimationControllerState::SetController(const std::shared_ptr<CAnimationController>& controller) {
    m_Controller = controller;
}

void CAnimationControllerState::ListenTo(const std::shared_ptr<CRttiClass>& panel, bool on) {
    const std::shared_ptr<CRttiClass> self = GetSelf();
    for (const char* trigger : {"OnEnd", "OnLoop"}) {
        if (on)
            panel->ConnectUniqueTriggerTo(trigger, self, kStateAnimEndedMethod);
        else
            panel->DisconnectTrigger(trigger, self, kStateAnimEndedMethod);
    }
}

void CAnimationControllerState::Start() {
    DoStart();
    if (m_Running) FireActions(kStateStartedEvent);
}

void CAnimationControllerState::DoStart() {
    EndState();
    m_EndRequest = false;
    if (IsHierarchyFastForwarding()) {
        // Started by a later Step, once the pass is over.
        m_StartRequest = true;
        return;
    }
    m_StartRequest = false;
    m_Queue.clear();
    for (const reference_ptr<CPanel>& entry : m_AnimatedObjects)
        if (entry.lock()) m_Queue.push_back(entry);
    if (m_Queue.empty()) return;
    if (m_RandomOrder) ShuffleQueue();
    if (m_FinishAfterFirst) m_Queue.resize(1);
    PlayNext();
}

void CAnimationControllerState::ShuffleQueue() {
    for (size_t i = m_Queue.size(); i > 1; --i) {
        const size_t pick = static_cast<size_t>(Rand()) % i;
        std::swap(m_Queue[i - 1], m_Queue[pick]);
    }
}

void CAnimationControllerState::PlayNext() {
    EndState();
    while (!m_Queue.empty()) {
        const reference_ptr<CPanel> entry = m_Queue.front();
        m_Queue.erase(m_Queue.begin());
        std::shared_ptr<CPanel> panel = entry.lock();
        if (!panel) continue;
        m_CurObject = panel;
        ListenTo(panel, true);
        m_Running = true;
        panel->Play();
        // The panel shown before is hidden either way.
        if (std::shared_ptr<CAnimationController> controller = m_Controller.lock())
            controller->SetDisplayedPanel(m_ControlVisibility ? panel : nullptr);
        break;
    }
    if (m_Running) return;
    if (m_Loop && !m_EndRequest) {
        DoStart();
        return;
    }
    m_Finished = true;
    m_EndRequest = false;
    FireActions(kStateEndedEvent);
}

void CAnimationControllerState::OnAnimEnded(const SEventCallInfo& info) { HandleAnimEnded(info.sender); }

void CAnimationControllerState::HandleAnimEnded(const std::shared_ptr<CRttiClass>& sender) {
    if (sender) {
        ListenTo(sender, false);
        // A looped panel plays once per pass: its first wrap is its end.
        if (auto panel = rtti_pointer_cast<CPanel>(sender)) panel->Stop();
    }
    PlayNext();
}

void CAnimationControllerState::EndState() {
    if (std::shared_ptr<CPanel> panel = m_CurObject.lock()) {
        ListenTo(panel, false);
        panel->Stop();
    }
    m_CurObject.reset();
    m_Running = false;
}

void CAnimationControllerState::StopNow() {
    if (!m_Running && m_StartRequest) {
        // A start parked by a fast-forward still owes both events.
        FireActions(kStateStartedEvent);
        FireActions(kStateEndedEvent);
        m_Queue.clear();
        m_Finished = false;
        m_EndRequest = false;
    } else if (!m_Running) {
        return;
    }
    EndState();
    m_Queue.clear();
    m_Finished = false;
    m_EndRequest = false;
}

void CAnimationControllerState::Step(float) {
    if (IsEditorMode()) return;
    if (m_Running || !m_StartRequest || IsHierarchyFastForwarding()) return;
    DoStart();
    if (m_Running) FireActions(kStateStartedEvent);
}

}  // namespace zk

// CAnimationController: class definition, the state list, the per-frame
// step of the state machine and the displayed panel.

#include "Core/Source/GameObjects/Visual/AnimationController.h"

#include "Core/Source/GameObjects/Visual/AnimationControllerState.h"
#include "Core/Source/HierarchyAndObjects/ClassDropDownProviders.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/HierarchyAndObjects/HierarchyObjectCollection.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/Widgets/Panel.h"
#include "Include/RTTI/ClassRegistration.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CAnimationController, CHierarchyObject, 0)

bool CAnimationController::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CAnimationController;
    FieldTable<C> fields(type);
    fields.Field("Change Immediately", &C::m_ChangeImmediately);
    fields.Field("Default State ID", &C::m_DefaultStateID);
    // The states are the objects listed under this entry.
    fields.Plain("", "States", kFieldDropDown).DropDown(&ClassDropDownOf<CAnimationControllerState>);
    fields.Field("Cur State", &C::m_CurState).Flags(kFieldFlag1);
    fields.Field("Next State", &C::m_NextState).Flags(kFieldFlag1);
    fields.Field("Cur Displayed Panel", &C::m_CurDisplayedPanel).Flags(kFieldFlag1);
    return true;
}

std::shared_ptr<CAnimationControllerState> CAnimationController::GetCurrentState() const { return m_CurState.lock(); }

std::shared_ptr<CAnimationControllerState> CAnimationController::GetNextState() const { return m_NextState.lock(); }

std::shared_ptr<CPanel> CAnimationController::GetDisplayedPanel() const { return m_CurDisplayedPanel.lock(); }

template <class F>
void CAnimationController::ForEachState(F&& visit) {
    const ClassTypeInfoPtr type = GetClassTypeInfo();
    const std::shared_ptr<CClassField> field = type ? type->FindField("States") : nullptr;
    const std::shared_ptr<IHierarchyObjectCollection> listed = CollectFieldObjects(GetObjectSelf(), field);
    for (int i = 0; listed && i < listed->GetCount(); ++i) {
        CHierarchyObject* member = From(listed->GetObject(i));
        if (!member || !member->IsKindOf(CAnimationControllerState::s_classTypeInfoRaw)) continue;
        auto state = rtti_pointer_cast<CAnimationControllerState>(member->GetSelf());
        if (state && visit(state)) return;
    }
}

void CAnimationController::OnLoad() {
    CHierarchyObject::OnLoad();
    const auto self = rtti_pointer_cast<CAnimationController>(GetSelf());
    ForEachState([&self](const std::shared_ptr<CAnimationControllerState>& state) {
        state->SetController(self);
        return false;
    });
}

void CAnimationController::ChangeState(const std::string& id) {
    std::shared_ptr<CAnimationControllerState> found;
    ForEachState([&found, &id](const std::shared_ptr<CAnimationControllerState>& state) {
        if (state->GetStateID() != id) return false;
        found = state;
        return true;
    });
    if (found)
        m_NextState = found;
    else
        m_NextState.reset();
}

void CAnimationController::Update(float timeStep) {
    CHierarchyObject::Update(timeStep);
    if (!IsEditorMode()) Step(timeStep);
}

void CAnimationController::Step(float timeStep) {
    if (IsEditorMode()) return;
    std::shared_ptr<CAnimationControllerState> current = m_CurState.lock();
    std::shared_ptr<CAnimationControllerState> next = m_NextState.lock();
    if (current && !current->IsActive() && (current->AllowsAutoChange() || next)) {
        m_CurState.reset();
        current.reset();
    }
    if (next && current && current->IsActive()) {
        if (m_ChangeImmediately) {
            current->StopNow();
            m_CurState.reset();
            current.reset();
        } else {
            // The current state plays the rest of its queue, then finishes.
            current->RequestEnd();
        }
    }
    if (!current && next) {
        m_CurState = next;
        m_NextState.reset();
        current = next;
        next.reset();
        current->Start();
    }
    if (!current && !next && !m_DefaultStateID.empty()) {
        const std::shared_ptr<CHierarchy> hierarchy = GetOwnerHierarchy();
        // The default starts on the next frame.
        if (!hierarchy || !hierarchy->IsFastForwarding()) ChangeState(m_DefaultStateID);
    }
    if (current) current->Step(timeStep);
}

void CAnimationController::SetDisplayedPanel(const std::shared_ptr<CPanel>& panel) {
    if (std::shared_ptr<CPanel> shown = m_CurDisplayedPanel.lock()) shown->Hide();
    if (panel)
        m_CurDisplayedPanel = panel;
    else
        m_CurDisplayedPanel.reset();
    if (panel) panel->Show();
}

}  // namespace zk

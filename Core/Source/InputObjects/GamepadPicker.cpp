// Classes: CGamepadPicker, CBackSwitcherGamepadPicker, CGamepadMultiPicker

#include "Core/Source/InputObjects/GamepadPicker.h"

#include "Core/Source/FunctionInfo/FunctionDef.h"
#include "Core/Source/HierarchyAndObjects/HierarchyObject2D.h"
#include "Core/Source/InputObjects/ProjectGamepadInput.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/Widgets/Widget.h"
#include "Include/RTTI/ClassRegistration.h"
#include "Include/RTTI/FunctionDefImpl.h"

namespace zk {

// The pickers' class registrations.
ZK_RTTI_IMPLEMENT(CGamepadPicker, CGamepadSelector, 0)
ZK_RTTI_IMPLEMENT(CBackSwitcherGamepadPicker, CGamepadPicker, 0)
ZK_RTTI_IMPLEMENT(CGamepadMultiPicker, CGamepadSelector, 0)

bool CGamepadPicker::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CGamepadPicker;
    FieldTable<C> fields(type);
    fields.Field("Target", &C::m_Target);
    fields.Field("Select Action Enabled", &C::m_SelectActionEnabled);
    DeclareFunction(type, "RefreshActionsAndCursor", &C::RefreshActionsAndCursor);
    return true;
}

bool CBackSwitcherGamepadPicker::DeclareFields(const ClassTypeInfoPtr& type) {
    DeclareFunction(type, "RefreshBackSwitcher", &CBackSwitcherGamepadPicker::RefreshBackSwitcher);
    return true;
}

bool CGamepadMultiPicker::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CGamepadMultiPicker;
    FieldTable<C> fields(type);
    fields.Field("Targets", &C::m_Targets);
    fields.Field("Scrolling", &C::m_Scrolling);
    return true;
}

std::shared_ptr<CWidget> CGamepadPicker::GetTarget() const { return m_Target.lock(); }

void CGamepadPicker::PlaceCursorOnActiveInventory() {
    std::shared_ptr<CWidget> cursor = GetCursorWidget();
    std::shared_ptr<CProject_GamepadInput> project = CProject_GamepadInput::GetInstance();
    if (!cursor || !project) return;
    std::shared_ptr<CHierarchyObject> inventory = project->GetActiveInventory();
    CHierarchyObject2D* placed = inventory ? inventory->GetObject2DLink() : nullptr;
    if (!placed) {
        cursor->SetVisible(false);
        return;
    }
    cursor->SetVisible(true);
    cursor->SetPositionAbsolute(placed->GetPositionAbsolute());
}

void CGamepadPicker::ConnectTargetAccess(const std::shared_ptr<CWidget>& target) {
    if (target) target->ConnectUniqueTriggerTo("OnAccessChanged", GetSelf(), "RefreshActionsAndCursor");
}

void CGamepadPicker::ActivateGamepadInput() {
    std::shared_ptr<CRttiClass> keep = GetSelf();
    CGamepadSelector::ActivateGamepadInput();
    if (std::shared_ptr<CWidget> target = GetTarget()) Select(target);
    PlaceCursorOnActiveInventory();
    if (std::shared_ptr<CProject_GamepadInput> project = CProject_GamepadInput::GetInstance())
        project->UpdateGlobalActionsList();
}

void CGamepadPicker::DeactivateGamepadInput() {
    std::shared_ptr<CRttiClass> keep = GetSelf();
    CGamepadSelector::DeactivateGamepadInput();
    if (std::shared_ptr<CWidget> cursor = GetCursorWidget()) cursor->SetVisible(false);
}

void CGamepadPicker::OnActionInvoked(std::shared_ptr<CHierarchyObject> action) {
    std::shared_ptr<CRttiClass> keep = GetSelf();
    CGamepadSelector::OnActionInvoked(std::move(action));
    RefreshActionsAndCursor();
}

void CGamepadPicker::OnActiveInventoryChanged() { PlaceCursorOnActiveInventory(); }

void CGamepadPicker::RefreshActionsAndCursor() {
    if (!IsActive()) return;
    if (std::shared_ptr<CWidget> target = GetTarget()) RefreshActions(target);
    PlaceCursorOnActiveInventory();
}

void CGamepadPicker::OnLoad() {
    CGamepadSelector::OnLoad();
    if (IsHierarchyLocked()) return;
    ConnectTargetAccess(GetTarget());
}

void CGamepadPicker::OnPropertyChange(const std::shared_ptr<CClassField>& field) {
    CGamepadSelector::OnPropertyChange(field);
    if (IsHierarchyLocked() || !field || field->GetName() != "Target") return;
    ConnectTargetAccess(GetTarget());
    RefreshActionsAndCursor();
}

void CGamepadPicker::SetTarget(const std::shared_ptr<CWidget>& widget) {
    std::shared_ptr<CRttiClass> keep = GetSelf();
    if (std::shared_ptr<CWidget> current = GetTarget())
        current->DisconnectTrigger("OnAccessChanged", GetSelf(), "RefreshActionsAndCursor");
    m_Target = widget;
    ConnectTargetAccess(widget);
    RefreshActionsAndCursor();
}

}  // namespace zk

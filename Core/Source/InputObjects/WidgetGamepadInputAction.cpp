// Classes: CWidgetGamepadInputAction, CSubmenuWidgetGamepadInputAction, CMahjongShuffleGamepadInputAction

#include "Core/Source/InputObjects/WidgetGamepadInputAction.h"

#include "Core/Source/EngineEnumerations.h"
#include "Core/Source/FunctionInfo/FunctionDef.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/HierarchyAndObjects/HierarchyObjectCollection.h"
#include "Core/Source/InputObjects/GamepadInput.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/RTTI/RttiSystem.h"
#include "Core/Source/SchemaAndProperty/DropDownList.h"
#include "Core/Source/Widgets/Widget.h"
#include "Include/RTTI/ClassRegistration.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CWidgetGamepadInputAction, CGamepadInputAction, 8)
ZK_RTTI_IMPLEMENT(CSubmenuWidgetGamepadInputAction, CWidgetGamepadInputAction, 0x108)
ZK_RTTI_IMPLEMENT_NO_FIELDS(CMahjongShuffleGamepadInputAction, CWidgetGamepadInputAction, 0)

namespace {}  // namespace

bool CWidgetGamepadInputAction::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CWidgetGamepadInputAction;
    FieldTable<C> fields(type);
    fields.Field("Action", &C::m_Action, 64);
    fields.Field("Release Action", &C::m_ReleaseAction, 64);
    fields.Field("Perform Action", &C::m_PerformAction);
    fields.Field("Accept Owner On Action Performed", &C::m_AcceptOwnerOnActionPerformed);
    fields.Field("Action Widget", &C::m_ActionWidget);
    fields.Plain("Events", "OnWrongAction", kFieldDropDown).DropDown(&ActionLogicClasses);
    return true;
}

bool CSubmenuWidgetGamepadInputAction::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CSubmenuWidgetGamepadInputAction;
    FieldTable<C> fields(type);
    fields.Field("Submenu Gamepad Input", &C::m_Submenu);
    fields.Field("Accept Action", &C::m_AcceptAction, 64);
    fields.Field("Cancel Action", &C::m_CancelAction, 64);
    fields.Plain("Events", "OnSubmenuOpen", kFieldDropDown).DropDown(&ActionLogicClasses);
    fields.Plain("Events", "OnSubmenuClosed", kFieldDropDown).DropDown(&ActionLogicClasses);
    fields.Plain("Events", "OnSubmenuWrongAction", kFieldDropDown).DropDown(&ActionLogicClasses);
    return true;
}

void CWidgetGamepadInputAction::OnLoad() {
    CGamepadInputAction::OnLoad();
    if (IsHierarchyLocked()) return;
    if (std::shared_ptr<CWidget> widget = m_ActionWidget.lock())
        widget->ConnectUniqueTriggerTo("OnAccessChanged", GetSelf(), "CheckActivity");
}

bool CWidgetGamepadInputAction::CanActivate() {
    std::shared_ptr<CWidget> widget = m_ActionWidget.lock();
    return widget && widget->IsVisible() && widget->IsInputEnabled();
}

std::string CWidgetGamepadInputAction::InputName() const {
    if (m_Button != 0) return GamepadButtonToString(m_Button);
    if (m_Trigger != 0) return GamepadTriggerToString(m_Trigger);
    return GamepadStickToString(m_Thumbstick);
}

std::string CWidgetGamepadInputAction::GetDebugDescription() {
    return "widget action " + GamepadInputActionToString(m_Action) + " on " + InputName();
}

std::shared_ptr<CWidget> CWidgetGamepadInputAction::GetTargetWidget() {
    std::shared_ptr<CGamepadInput> owner = GetOwnerController();
    if (!owner) return nullptr;
    if (std::shared_ptr<CWidget> widget = m_ActionWidget.lock()) return widget;
    return CWidget::Cast(std::dynamic_pointer_cast<IHierarchyObject>(owner->GetSelectedObject()));
}

void CWidgetGamepadInputAction::Invoke() {
    std::shared_ptr<CRttiClass> keep = GetSelf();
    if (m_PerformAction) {
        if (std::shared_ptr<CWidget> widget = GetTargetWidget()) {
            const bool handled = widget->OnGamepadAction(m_Action);
            if (handled && m_AcceptOwnerOnActionPerformed) {
                if (std::shared_ptr<CGamepadInput> owner = GetOwnerController()) owner->CloseActivationObject();
            }
            if (!handled) FireActions("OnWrongAction");
        }
    }
    CGamepadInputAction::Invoke();
}

void CWidgetGamepadInputAction::Release() {
    std::shared_ptr<CRttiClass> keep = GetSelf();
    if (m_Invoked && m_PerformAction && m_ReleaseAction != 0)
        if (std::shared_ptr<CWidget> widget = GetTargetWidget()) widget->OnGamepadAction(m_ReleaseAction);
    CGamepadInputAction::Release();
}

void CSubmenuWidgetGamepadInputAction::Invoke() {
    std::shared_ptr<CRttiClass> keep = GetSelf();
    CWidgetGamepadInputAction::Invoke();
    std::shared_ptr<CGamepadInput> submenu = m_Submenu.lock();
    if (!submenu) return;
    submenu->SetOwner(rtti_pointer_cast<CGamepadInputAction>(GetSelf()));
    submenu->ActivateGamepadInput();
    FireActions("OnSubmenuOpen");
}

void CSubmenuWidgetGamepadInputAction::OnDeactivated() {
    std::shared_ptr<CGamepadInput> submenu = m_Submenu.lock();
    if (submenu && submenu->IsActive()) submenu->CancelOwner();
}

bool CSubmenuWidgetGamepadInputAction::OnOwnerAccepted() {
    if (m_AcceptAction != 0) {
        if (std::shared_ptr<CWidget> widget = GetTargetWidget()) {
            const bool handled = widget->OnGamepadAction(m_AcceptAction);
            FireActions(handled ? "OnSubmenuClosed" : "OnSubmenuWrongAction");
            return handled;
        }
    }
    FireActions("OnSubmenuClosed");
    return true;
}

void CSubmenuWidgetGamepadInputAction::OnOwnerCancelled() {
    FireActions("OnSubmenuClosed");
    if (m_CancelAction != 0)
        if (std::shared_ptr<CWidget> widget = GetTargetWidget()) widget->OnGamepadAction(m_CancelAction);
}

std::shared_ptr<CWidget> CMahjongShuffleGamepadInputAction::FindShuffleButton() {
    const ClassTypeInfoPtr type = CRTTISystem::FindType("CMahjongShuffleButton", true);
    CHierarchy* hierarchy = GetHierarchyRaw();
    if (!type || !hierarchy) return nullptr;
    std::shared_ptr<IHierarchyObjectCollection> found = hierarchy->GetObjectsOfClass(type);
    for (int i = 0; found && i < found->GetCount(); ++i)
        if (std::shared_ptr<CWidget> widget = CWidget::Cast(found->GetObject(i))) return widget;
    return nullptr;
}

bool CMahjongShuffleGamepadInputAction::CanActivate() {
    if (std::shared_ptr<CWidget> button = FindShuffleButton()) {
        if (!IsHierarchyLocked()) {
            if (std::shared_ptr<CWidget> old = m_ActionWidget.lock())
                old->DisconnectTrigger("OnAccessChanged", GetSelf(), "CheckActivity");
            button->ConnectUniqueTriggerTo("OnAccessChanged", GetSelf(), "CheckActivity");
        }
        m_ActionWidget = button->GetSelf();
    }
    return CWidgetGamepadInputAction::CanActivate();
}

std::string CMahjongShuffleGamepadInputAction::GetDebugDescription() {
    return "mahjong shuffle " + CWidgetGamepadInputAction::GetDebugDescription();
}

void CMahjongShuffleGamepadInputAction::Invoke() {
    std::shared_ptr<CWidget> button = FindShuffleButton();
    if (!button) return;
    m_ActionWidget = button->GetSelf();
    CWidgetGamepadInputAction::Invoke();
}

}  // namespace zk

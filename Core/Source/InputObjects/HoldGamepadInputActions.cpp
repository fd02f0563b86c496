// Classes: CHoldGamepadInputAction, CPickNextGamepadInputAction, CHighlightGamepadInputAction

#include "Core/Source/InputObjects/HoldGamepadInputActions.h"
#include "Core/Source/InputObjects/GamepadInput.h"
#include "Core/Source/InputObjects/GamepadPicker.h"

#include "Core/Source/FunctionInfo/FunctionDef.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/SchemaAndProperty/DropDownList.h"
#include "Include/RTTI/ClassRegistration.h"
#include "Include/RTTI/FunctionDefImpl.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CHoldGamepadInputAction, CGamepadInputAction, 8)
ZK_RTTI_IMPLEMENT(CPickNextGamepadInputAction, CGamepadInputAction, 0)
ZK_RTTI_IMPLEMENT(CHighlightGamepadInputAction, CActionLogic, 0)

bool CHoldGamepadInputAction::DeclareFields(const ClassTypeInfoPtr& type) {
    FieldTable<CHoldGamepadInputAction> fields(type);
    fields.Plain("Events", "OnHoldStart", kFieldDropDown).DropDown(&ActionLogicClasses);
    fields.Plain("Events", "OnHoldEnd", kFieldDropDown).DropDown(&ActionLogicClasses);
    return true;
}

bool CPickNextGamepadInputAction::DeclareFields(const ClassTypeInfoPtr& type) {
    FieldTable<CPickNextGamepadInputAction> fields(type);
    fields.Field("Previous", &CPickNextGamepadInputAction::m_Previous);
    return true;
}

bool CHighlightGamepadInputAction::DeclareFields(const ClassTypeInfoPtr& type) {
    FieldTable<CHighlightGamepadInputAction> fields(type);
    fields.Field("Gamepad Input Action", &CHighlightGamepadInputAction::m_Target);
    fields.Field("Enable", &CHighlightGamepadInputAction::m_Enable);
    return true;
}

std::string CHoldGamepadInputAction::GetDebugDescription() {
    return "Hold " + CGamepadInputAction::GetDebugDescription();
}

void CHoldGamepadInputAction::OnButtonReleased() {
    std::shared_ptr<CRttiClass> keep = GetSelf();
    Release();
    FireActions("OnHoldEnd");
}

void CHoldGamepadInputAction::OnTriggerReleased() {
    std::shared_ptr<CRttiClass> keep = GetSelf();
    Release();
    FireActions("OnHoldEnd");
}

void CHoldGamepadInputAction::OnTriggerPressed() {
    CGamepadInputAction::OnTriggerPressed();
    FireActions("OnHoldStart");
}

void CHoldGamepadInputAction::OnStickReleased() {
    std::shared_ptr<CRttiClass> keep = GetSelf();
    m_StickEngaged = false;
    Release();
    FireActions("OnHoldEnd");
}

std::string CPickNextGamepadInputAction::GetDebugDescription() {
    return "pick next " + CGamepadInputAction::GetDebugDescription();
}

void CPickNextGamepadInputAction::Invoke() {
    std::shared_ptr<CRttiClass> keep = GetSelf();
    CGamepadInputAction::Invoke();
    // Under any other controller only the invocation happens.
    CHierarchyObject* found = From(FindAncestor(CGamepadMultiPicker::GetStaticTypeInfo()));
    std::shared_ptr<CGamepadMultiPicker> picker =
        found ? rtti_pointer_cast<CGamepadMultiPicker>(found->GetSelf()) : nullptr;
    if (!picker) return;
    if (m_Previous)
        picker->SelectPrevious();
    else
        picker->SelectNext();
}

bool CHighlightGamepadInputAction::DoFireAction() {
    std::shared_ptr<CGamepadInputAction> target = m_Target.lock();
    if (!target) return false;
    target->SetHighlighted(m_Enable);
    return true;
}

}  // namespace zk

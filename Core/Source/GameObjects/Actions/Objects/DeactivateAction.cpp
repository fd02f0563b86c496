#include "Core/Source/GameObjects/Actions/Objects/DeactivateAction.h"

#include "Core/Source/GameObjects/Actions/ReflectedMethodCall.h"
#include "Core/Source/GameObjects/Actions/WidgetTargets.h"
#include "Core/Source/GameObjects/GameObject.h"
#include "Core/Source/GameObjects/HOGame/HOGameItem.h"
#include "Core/Source/GameObjects/HO/HOItemBase.h"
#include "Core/Source/GameObjects/Items/ItemV2Owner.h"
#include "Core/Source/GameObjects/LogicObject.h"
#include "Core/Source/Widgets/EditBox.h"
#include "Include/RTTI/ClassRegistration.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CDeactivateAction, CActionLogic, 0)

bool CDeactivateAction::DeclareFields(const ClassTypeInfoPtr& type) {
    FieldTable<CDeactivateAction> fields(type);
    fields.Field("Target", &CDeactivateAction::m_Target);
    return true;
}

void CDeactivateAction::OnCreate(bool loading) {
    CActionLogic::OnCreate(loading);
    StartWithOneTarget(loading, IsEditorMode(), m_Target);
}

bool CDeactivateAction::DoFireAction() {
    bool anySet = false;
    for (const reference_ptr<CWidget>& target : m_Target) {
        if (target.IsEmpty()) continue;
        anySet = true;
        DeactivateObject(target.lock());
    }
    if (anySet) return true;
    std::shared_ptr<CLogicObject> owner = FindOwnerObject();
    if (!owner) return false;
    DeactivateObject(owner);
    return true;
}

void CDeactivateAction::DeactivateObject(const std::shared_ptr<CWidget>& object) {
    if (!object) return;
    if (std::shared_ptr<CGameObject> gameObject = rtti_pointer_cast<CGameObject>(object)) {
        gameObject->Deactivate();
    } else if (std::shared_ptr<CEditBox> editBox = rtti_pointer_cast<CEditBox>(object)) {
        editBox->SetActive(false);
    } else if (std::shared_ptr<CItemV2Owner> owner = rtti_pointer_cast<CItemV2Owner>(object)) {
        owner->SetActive(false);
    } else if (std::shared_ptr<CHOItemBase> item = rtti_pointer_cast<CHOItemBase>(object)) {
        item->DeactivateItem();
    } else if (std::shared_ptr<CHOGameItem> gameItem = rtti_pointer_cast<CHOGameItem>(object)) {
        gameItem->Deactivate();
    } else if (!CallReflectedWithSender(object, "Deactivate", GetSelf())) {
        object->SetNoInput(true);
    }
}

bool CDeactivateAction::IsGameProgressionAction() {
    bool anySet = false;
    for (const reference_ptr<CWidget>& target : m_Target) {
        if (target.IsEmpty()) continue;
        anySet = true;
        std::shared_ptr<CWidget> object = target.lock();
        if (rtti_pointer_cast<CGameObject>(object) || rtti_pointer_cast<CHOItemBase>(object)) return true;
    }
    if (anySet) return false;
    return rtti_pointer_cast<CGameObject>(FindOwnerObject()) != nullptr;
}

}  // namespace zk

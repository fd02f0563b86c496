#include "Core/Source/GameObjects/Actions/Objects/ActivateAction.h"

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

ZK_RTTI_IMPLEMENT(CActivateAction, CActionLogic, 0)

bool CActivateAction::DeclareFields(const ClassTypeInfoPtr& type) {
    FieldTable<CActivateAction> fields(type);
    fields.Field("Target", &CActivateAction::m_Target);
    return true;
}

void CActivateAction::OnCreate(bool loading) {
    CActionLogic::OnCreate(loading);
    StartWithOneTarget(loading, IsEditorMode(), m_Target);
}

bool CActivateAction::DoFireAction() {
    bool anySet = false;
    for (const reference_ptr<CHierarchyObject>& target : m_Target) {
        if (target.IsEmpty()) continue;
        anySet = true;
        ActivateObject(target.lock());
    }
    if (anySet) return true;
    std::shared_ptr<CLogicObject> owner = FindOwnerObject();
    if (!owner) return false;
    ActivateObject(owner);
    return true;
}

void CActivateAction::ActivateObject(const std::shared_ptr<CHierarchyObject>& object) {
    if (!object) return;
    if (std::shared_ptr<CGameObject> gameObject = rtti_pointer_cast<CGameObject>(object)) {
        gameObject->Activate();
    } else if (std::shared_ptr<CEditBox> editBox = rtti_pointer_cast<CEditBox>(object)) {
        editBox->SetActive(true);
    } else if (std::shared_ptr<CItemV2Owner> owner = rtti_pointer_cast<CItemV2Owner>(object)) {
        owner->SetActive(true);
    } else if (std::shared_ptr<CHOItemBase> item = rtti_pointer_cast<CHOItemBase>(object)) {
        item->ActivateItem();
    } else if (std::shared_ptr<CHOGameItem> gameItem = rtti_pointer_cast<CHOGameItem>(object)) {
        gameItem->Activate();
    } else if (!CallReflectedWithSender(object, "Activate", GetSelf())) {
        if (std::shared_ptr<CWidget> widget = rtti_pointer_cast<CWidget>(object)) widget->SetNoInput(false);
    }
}

bool CActivateAction::IsGameProgressionAction() {
    bool anySet = false;
    for (const reference_ptr<CHierarchyObject>& target : m_Target) {
        if (target.IsEmpty()) continue;
        anySet = true;
        std::shared_ptr<CHierarchyObject> object = target.lock();
        if (rtti_pointer_cast<CGameObject>(object) || rtti_pointer_cast<CHOItemBase>(object)) return true;
        std::shared_ptr<CHOGameItem> gameItem = rtti_pointer_cast<CHOGameItem>(object);
        if (gameItem && gameItem->IsPending()) return true;
    }
    if (anySet) return false;
    return rtti_pointer_cast<CGameObject>(FindOwnerObject()) != nullptr;
}

}  // namespace zk

// Classes: CItemOnMapCondition, CItemInInvCondition, CItemUsedUpCondition, CItemIsCompletedCondition,
// CItemPickedCondition, CItemInBoxCondition, CIsItemPickedV2Condition The item conditions' fields and tests. A test
// that cannot be made answers "Reverse" (never fulfilled), except the box test's missing box.

#include "Core/Source/GameObjects/Conditions/Scene/ItemConditions.h"

#include "Core/Source/GameObjects/Inventory/Inventory.h"
#include "Core/Source/GameObjects/Inventory/Item.h"
#include "Core/Source/GameObjects/Inventory/ItemBox.h"
#include "Core/Source/GameObjects/Items/ItemV2Def.h"
#include "Core/Source/GameObjects/Items/ItemV2Instance.h"
#include "Include/RTTI/ClassRegistration.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

namespace zk {

namespace {

constexpr const char* kItemConditionItemText = "An Item object to be checked by this condition.";

}  // namespace

ZK_RTTI_IMPLEMENT(CItemOnMapCondition, CCondition, kClassCondition)
ZK_RTTI_IMPLEMENT(CItemInInvCondition, CCondition, kClassCondition)
ZK_RTTI_IMPLEMENT(CItemUsedUpCondition, CCondition, kClassCondition)
ZK_RTTI_IMPLEMENT(CItemIsCompletedCondition, CCondition, kClassCondition)
ZK_RTTI_IMPLEMENT(CItemPickedCondition, CCondition, kClassCondition)
ZK_RTTI_IMPLEMENT(CItemInBoxCondition, CCondition, kClassCondition)
ZK_RTTI_IMPLEMENT(CIsItemPickedV2Condition, CCondition, kClassCondition)

bool CItemOnMapCondition::DeclareFields(const ClassTypeInfoPtr& type) {
    FieldTable<CItemOnMapCondition> fields(type);
    fields.Field("Item", &CItemOnMapCondition::m_Item).Description(kItemConditionItemText);
    return true;
}

bool CItemInInvCondition::DeclareFields(const ClassTypeInfoPtr& type) {
    FieldTable<CItemInInvCondition> fields(type);
    fields.Field("Item", &CItemInInvCondition::m_Item).Description(kItemConditionItemText);
    return true;
}

bool CItemUsedUpCondition::DeclareFields(const ClassTypeInfoPtr& type) {
    FieldTable<CItemUsedUpCondition> fields(type);
    fields.Field("Item", &CItemUsedUpCondition::m_Item).Description(kItemConditionItemText);
    return true;
}

bool CItemIsCompletedCondition::DeclareFields(const ClassTypeInfoPtr& type) {
    FieldTable<CItemIsCompletedCondition> fields(type);
    fields.Field("Target", &CItemIsCompletedCondition::m_Target);
    return true;
}

bool CItemPickedCondition::DeclareFields(const ClassTypeInfoPtr& type) {
    FieldTable<CItemPickedCondition> fields(type);
    fields.Field("Item", &CItemPickedCondition::m_Item).Description(kItemConditionItemText);
    fields.Field("Is bad Item condition", &CItemPickedCondition::m_IsBadItemCondition)
        .Description("When selected, the action to which this condition is attached will not be treated as a GPA.");
    return true;
}

bool CItemInBoxCondition::DeclareFields(const ClassTypeInfoPtr& type) {
    // The box comes first in the editor, though the item comes first in the
    // object.
    FieldTable<CItemInBoxCondition> fields(type);
    fields.Field("ItemBox", &CItemInBoxCondition::m_ItemBox);
    fields.Field("Item", &CItemInBoxCondition::m_Item);
    return true;
}

bool CIsItemPickedV2Condition::DeclareFields(const ClassTypeInfoPtr& type) {
    FieldTable<CIsItemPickedV2Condition> fields(type);
    fields.Field("Item Definition", &CIsItemPickedV2Condition::m_ItemDefinition);
    fields.Field("Not GPA", &CIsItemPickedV2Condition::m_NotGpa);
    return true;
}

bool CItemLocationConditionBase::CheckCondition() {
    std::shared_ptr<CItem> item = m_Item.lock();
    if (!item) return IsReversed();
    return IsInLocation(static_cast<int32_t>(item->GetObjectState()));
}

bool CItemIsCompletedCondition::CheckCondition() {
    if (std::shared_ptr<CItem> target = m_Target.lock()) return target->IsComplete();
    std::shared_ptr<CInventory> inventory = CInventory::GetInstance();
    std::shared_ptr<CItem> inHand = inventory ? inventory->GetItemInHand() : nullptr;
    if (inHand) return inHand->IsComplete();
    return IsReversed();
}

std::shared_ptr<CItem> CItemPickedCondition::GetItem() const { return m_Item.lock(); }

bool CItemPickedCondition::CheckCondition() {
    std::shared_ptr<CItem> item = m_Item.lock();
    if (!item) {
        LogError(__FILE__, __LINE__, "zk::CItemPickedCondition::CheckCondition", 0,
                 "%s: CItemPickedCondition has no target!", GetPath().c_str());
        return IsReversed();
    }
    std::shared_ptr<CInventory> inventory = CInventory::GetInstance();
    if (!inventory) return IsReversed();
    return inventory->GetItemInHand() == item;
}

int CItemPickedCondition::GetGameProgressionStatus() {
    if (m_IsBadItemCondition) return 2;
    return m_Item.lock() && !IsReversed() ? 1 : 0;
}

bool CItemInBoxCondition::CheckCondition() {
    std::shared_ptr<CItemBox> box = m_ItemBox.lock();
    if (!box) return false;
    if (std::shared_ptr<CItem> item = m_Item.lock()) return box->GetInsertedItem() == item;
    return box->HasGoodItem();
}

bool CIsItemPickedV2Condition::CheckCondition() {
    std::shared_ptr<CItemV2Def> definition = m_ItemDefinition.lock();
    if (!definition) return IsReversed();
    std::shared_ptr<CItemV2Instance> held = CItemV2Instance::GetHeldInstance();
    if (!held) return IsReversed();
    return held->GetDefinition() == definition;
}

int CIsItemPickedV2Condition::GetGameProgressionStatus() {
    if (m_NotGpa) return 2;
    return m_ItemDefinition.lock() && !IsReversed() ? 1 : 0;
}

}  // namespace zk

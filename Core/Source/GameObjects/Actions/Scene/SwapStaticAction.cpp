// CSwapStaticAction: its field, the item it finds and the insertion.
#include "Core/Source/GameObjects/Actions/Scene/SwapStaticAction.h"

#include "Core/Source/GameObjects/Inventory/Inventory.h"
#include "Core/Source/GameObjects/Inventory/Item.h"
#include "Core/Source/GameObjects/Inventory/ItemObject.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Include/RTTI/ClassRegistration.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CSwapStaticAction, CActionLogic, 0)

bool CSwapStaticAction::DeclareFields(const ClassTypeInfoPtr& type) {
    FieldTable<CSwapStaticAction> fields(type);
    fields.Field("Target", &CSwapStaticAction::m_Target);
    return true;
}

bool CSwapStaticAction::IsGameProgressionAction() { return m_Target.lock() != nullptr; }

std::shared_ptr<CItem> CSwapStaticAction::FindItem() const {
    std::shared_ptr<CGameObject> target = m_Target.lock();
    if (std::shared_ptr<CItem> item = rtti_pointer_cast<CItem>(target)) return item;
    if (std::shared_ptr<CItemObject> object = rtti_pointer_cast<CItemObject>(target)) return object->GetInventoryItem();
    return nullptr;
}

bool CSwapStaticAction::DoFireAction() {
    std::shared_ptr<CItem> item = FindItem();
    std::shared_ptr<CInventory> inventory = CInventory::GetInstance();
    if (!item || !inventory) return false;
    return inventory->InsertItem(item);
}

}  // namespace zk

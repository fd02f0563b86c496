#include "Core/Source/GameObjects/Actions/Inventory/DestroyItemAction.h"

#include "Core/Source/GameObjects/Inventory/Inventory.h"
#include "Core/Source/GameObjects/Inventory/Item.h"
#include "Include/RTTI/ClassRegistration.h"
#include "Include/RTTI/FieldTable.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CDestroyItemAction, CActionLogic, 0)

bool CDestroyItemAction::DeclareFields(const ClassTypeInfoPtr& type) {
    FieldTable<CDestroyItemAction> fields(type);
    fields.Field("Target", &CDestroyItemAction::m_Target);
    return true;
}

bool CDestroyItemAction::DoFireAction() {
    std::shared_ptr<CInventory> inventory = CInventory::GetInstance();
    if (!inventory) return false;
    if (m_Target.IsEmpty()) {
        std::shared_ptr<CItem> inHand = inventory->GetItemInHand();
        if (!inHand) return false;
        inventory->ReleaseItemFromHand(inHand);
        return true;
    }
    // A target that is gone reaches the inventory as no item, which it ignores.
    inventory->ReleaseItemFromHand(m_Target.lock());
    return true;
}

}  // namespace zk

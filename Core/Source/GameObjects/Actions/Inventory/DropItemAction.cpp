#include "Core/Source/GameObjects/Actions/Inventory/DropItemAction.h"

#include "Core/Source/GameObjects/Inventory/Inventory.h"
#include "Core/Source/GameObjects/Inventory/Item.h"
#include "Include/RTTI/ClassRegistration.h"
#include "Include/RTTI/FieldTable.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CDropItemAction, CActionLogic, 0)

bool CDropItemAction::DeclareFields(const ClassTypeInfoPtr& type) {
    FieldTable<CDropItemAction> fields(type);
    fields.Field("Target", &CDropItemAction::m_Target);
    return true;
}

bool CDropItemAction::DoFireAction() {
    std::shared_ptr<CInventory> inventory = CInventory::GetInstance();
    std::shared_ptr<CItem> inHand = inventory ? inventory->GetItemInHand() : nullptr;
    if (!inHand) return false;
    std::shared_ptr<CItem> target = m_Target.lock();
    if (target && target != inHand) return false;
    inventory->DropSelected();
    return true;
}

}  // namespace zk

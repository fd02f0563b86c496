#include "Core/Source/GameObjects/Actions/Inventory/BlockInventoryAction.h"

#include "Core/Source/GameObjects/Inventory/Inventory.h"
#include "Include/RTTI/ClassRegistration.h"
#include "Include/RTTI/FieldTable.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CBlockInventoryAction, CActionLogic, 0)

bool CBlockInventoryAction::DeclareFields(const ClassTypeInfoPtr& type) {
    FieldTable<CBlockInventoryAction> fields(type);
    fields.Field("Block", &CBlockInventoryAction::m_Block);
    return true;
}

bool CBlockInventoryAction::DoFireAction() {
    std::shared_ptr<CInventory> inventory = CInventory::GetInstance();
    if (!inventory) return false;
    if (m_Block) {
        inventory->LockInventory(GetSelf());
        inventory->Close();
    } else {
        inventory->UnlockInventory(GetSelf());
    }
    return true;
}

}  // namespace zk

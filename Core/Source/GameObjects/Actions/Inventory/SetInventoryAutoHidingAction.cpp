#include "Core/Source/GameObjects/Actions/Inventory/SetInventoryAutoHidingAction.h"

#include "Core/Source/GameObjects/Inventory/Inventory.h"
#include "Include/RTTI/ClassRegistration.h"
#include "Include/RTTI/FieldTable.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CSetInventoryAutoHidingAction, CActionLogic, 0)

bool CSetInventoryAutoHidingAction::DeclareFields(const ClassTypeInfoPtr& type) {
    FieldTable<CSetInventoryAutoHidingAction> fields(type);
    fields.Field("Enable auto hiding", &CSetInventoryAutoHidingAction::m_EnableAutoHiding);
    return true;
}

bool CSetInventoryAutoHidingAction::DoFireAction() {
    std::shared_ptr<CInventory> inventory = CInventory::GetInstance();
    if (!inventory) return false;
    inventory->SetAutoHiding(m_EnableAutoHiding);
    return true;
}

}  // namespace zk

#include "Core/Source/GameObjects/Actions/Inventory/FreezeInventoryAction.h"

#include "Core/Source/GameObjects/Inventory/Inventory.h"
#include "Include/RTTI/ClassRegistration.h"
#include "Include/RTTI/FieldTable.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CFreezeInventoryAction, CActionLogic, 0)

bool CFreezeInventoryAction::DeclareFields(const ClassTypeInfoPtr& type) {
    FieldTable<CFreezeInventoryAction> fields(type);
    fields.Field("Freeze", &CFreezeInventoryAction::m_Freeze);
    fields.Field("As Slided in", &CFreezeInventoryAction::m_AsSlidIn);
    return true;
}

bool CFreezeInventoryAction::DoFireAction() {
    std::shared_ptr<CInventory> inventory = CInventory::GetInstance();
    if (!inventory) return false;
    inventory->Freeze(m_Freeze, m_AsSlidIn);
    inventory->FireTrigger(CWidget::GetOnAccessChangedTrigger());
    return true;
}

}  // namespace zk

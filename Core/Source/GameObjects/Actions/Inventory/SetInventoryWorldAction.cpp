#include "Core/Source/GameObjects/Actions/Inventory/SetInventoryWorldAction.h"

#include "Core/Source/GameObjects/Inventory/Inventory.h"
#include "Core/Source/GameObjects/Inventory/InventoryWorldDefinition.h"
#include "Include/RTTI/ClassRegistration.h"
#include "Include/RTTI/FieldTable.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CSetInventoryWorldAction, CActionLogic, 0)

bool CSetInventoryWorldAction::DeclareFields(const ClassTypeInfoPtr& type) {
    FieldTable<CSetInventoryWorldAction> fields(type);
    fields.Field("World to set", &CSetInventoryWorldAction::m_WorldToSet, kFieldNamedValues).DropDown(nullptr);
    return true;
}

bool CSetInventoryWorldAction::Validate(const HierarchyObjectPtr& object) {
    const bool unset = m_WorldToSet.lock() == nullptr;
    if (unset) {
        ZK_LOG_ERROR(0, "%s: %s (%s)", "SetInventoryWorldAction - \"World to set\" property is set to UNDEFINED VALUE.",
                     GetPath().c_str(), MORL_GUID::ToString(*GetGuid()).c_str());
    }
    const bool base = CActionLogic::Validate(object);
    return !unset && base;
}

bool CSetInventoryWorldAction::DoFireAction() {
    std::shared_ptr<CInventory> inventory = CInventory::GetInstance();
    if (!inventory) return false;
    inventory->SetInventoryWorld(m_WorldToSet.lock());
    return true;
}

}  // namespace zk

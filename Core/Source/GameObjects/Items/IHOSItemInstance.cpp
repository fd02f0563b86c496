// An item of an interactive hidden-object scene: it is clicked only in an
// IHOS item slot and collected only when the IHOS inventory has a slot for
// it. "Assigned To Slot" is set by the inventory as it fills its list.

#include "Core/Source/GameObjects/Items/IHOSItemInstance.h"

#include "Core/Source/GameObjects/Items/IHOSInventory.h"
#include "Core/Source/GameObjects/Items/IHOSItemSlot.h"
#include "Core/Source/GameObjects/Items/ItemV2Owner.h"
#include "Include/RTTI/ClassRegistration.h"
#include "Include/RTTI/FieldTable.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CIHOSItemInstance, CItemV2Instance, 0)

bool CIHOSItemInstance::DeclareFields(const ClassTypeInfoPtr& type) {
    FieldTable<CIHOSItemInstance> fields(type);
    fields.Field("Assigned To Slot", &CIHOSItemInstance::m_AssignedToSlot, kFieldFlag1);
    return true;
}

bool CIHOSItemInstance::IsClickable() {
    if (!IsAlive()) return false;
    std::shared_ptr<CItemV2Owner> owner = GetOwner();
    return owner && rtti_is_kind_of<CIHOSItemSlot>(owner.get());
}

bool CIHOSItemInstance::CanCollect() {
    if (!IsAlive()) return false;
    std::shared_ptr<CIHOSInventory> inventory = rtti_pointer_cast<CIHOSInventory>(GetInventory());
    return inventory && inventory->CanAcceptItem(rtti_pointer_cast<CItemV2Instance>(GetSelf()));
}

}  // namespace zk

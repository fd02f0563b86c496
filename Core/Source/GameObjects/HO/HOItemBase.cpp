#include "Core/Source/GameObjects/HO/HOItemBase.h"

#include "Core/Source/GameObjects/HO/HOInstance.h"
#include "Core/Source/GameObjects/HO/HOInventory.h"
#include "Core/Source/RTTI/TriggerImpl.h"
#include "Include/RTTI/ClassRegistration.h"
#include "Include/RTTI/FunctionDefImpl.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CHOItemBase, CPanel, 0)

CHOItemBase::CHOItemBase() noexcept { m_BoolFields |= kItemActiveBit; }

bool CHOItemBase::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CHOItemBase;
    FieldTable<C> fields(type);
    fields.Bit("Item active", &C::m_BoolFields, kItemActiveBit).Description("Item active");
    fields.Bit("Item found", &C::m_BoolFields, kItemFoundBit, kFieldFlag1);
    fields.Field("InstanceOwner", &C::m_InstanceOwner, kFieldFlag1);
    DeclareFunction(type, "PickItem", &C::PickItem);
    DeclareTrigger<void (*)()>(type, "On HO Item Found");
    return true;
}

std::shared_ptr<CHOInstance> CHOItemBase::GetInstanceOwner() const { return m_InstanceOwner.lock(); }

bool CHOItemBase::IsInRunningInstance() const {
    std::shared_ptr<CHOInventory> inventory = CHOInventory::GetActiveInventory();
    return inventory && inventory->GetCurrentHoInstance() == GetInstanceOwner();
}

void CHOItemBase::PickItem() {
    std::shared_ptr<CHOInstance> instance = GetInstanceOwner();
    std::shared_ptr<CHOInventory> inventory = CHOInventory::GetActiveInventory();
    if (IsItemFound() || !instance || !instance->IsActive() || !inventory) {
        ZK_LOG_ERROR(0, "Ho Item: Trying to pick item which can not be picked");
        return;
    }
    m_BoolFields |= kItemFoundBit;
    FireTrigger("On HO Item Found");
    inventory->OnItemFound(rtti_pointer_cast<CHOItemBase>(GetSelf()));
}

void CHOItemBase::ResetItem() {
    SetVisible(true);
    SetNoInput(true);
    m_BoolFields &= ~kItemFoundBit;
}

void CHOItemBase::ActivateItem() {
    if (IsItemActive() || IsItemFound()) return;
    m_BoolFields |= kItemActiveBit;
    if (IsInRunningInstance()) SetNoInput(false);
}

void CHOItemBase::DeactivateItem() {
    if (!IsItemActive() || IsItemFound()) return;
    m_BoolFields &= ~kItemActiveBit;
    if (IsInRunningInstance()) SetNoInput(true);
}

}  // namespace zk

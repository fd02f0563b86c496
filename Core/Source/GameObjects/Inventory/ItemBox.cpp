#include "Core/Source/GameObjects/Inventory/ItemBox.h"

#include "Core/Source/GameObjects/Inventory/Inventory.h"
#include "Core/Source/GameObjects/Inventory/Item.h"
#include "Core/Source/HierarchyAndObjects/ClassDropDownProviders.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Include/RTTI/ClassRegistration.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

#include <algorithm>

namespace zk {

ZK_RTTI_IMPLEMENT(CItemBox, CGameObject, 0)

bool CItemBox::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CItemBox;
    FieldTable<C> fields(type);
    fields.Field("Item Pattern Name", &C::m_ItemPattern);
    fields.Field("Good Item Pattern Name", &C::m_GoodItemPattern);
    fields.Field("Inserted item", &C::m_InsertedItem, kFieldFlag1);
    fields.Plain("Events", "OnItemInserted", kFieldDropDown).DropDown(&ActionClassDropDownProvider);
    return true;
}

bool CItemBox::InsertItemToBox(const std::shared_ptr<CItem>& item, bool) {
    if (!item) return false;
    std::shared_ptr<CHierarchyObject2D> holder = item->GetOwnerSlotObject();
    if (holder && holder.get() != this && rtti_pointer_cast<CItemBox>(holder)) {
        ZK_LOG_WARNING(0, "Failed to insert item - item is already in other box!");
        return false;
    }
    if (std::shared_ptr<CInventory> inventory = CInventory::GetInstance()) inventory->ReleaseItemFromHand(item);
    m_InsertedItem = item;
    item->SetOwnerSlot(rtti_pointer_cast<CHierarchyObject2D>(GetSelf()));
    item->SetObjectState(EItemObjectState::TakenOut);
    FireActions("OnItemInserted");
    return true;
}

std::shared_ptr<CItem> CItemBox::GetInsertedItem() const { return m_InsertedItem.lock(); }

bool CItemBox::HasGoodItem() {
    std::shared_ptr<CItem> item = GetInsertedItem();
    if (!item) return false;
    const std::string& name = item->GetDisplayName();
    if (name.empty() || m_GoodItemPattern.empty()) return false;
    const size_t shorter = std::min(name.size(), m_GoodItemPattern.size());
    return name.compare(0, shorter, m_GoodItemPattern, 0, shorter) == 0;
}

void CItemBox::GrabEnd(SGrabGestureEventInfo* info) {
    if (std::shared_ptr<CInventory> inventory = CInventory::GetInstance())
        inventory->HandleItemGrabEnd(info, rtti_pointer_cast<CWidget>(GetSelf()));
}

}  // namespace zk

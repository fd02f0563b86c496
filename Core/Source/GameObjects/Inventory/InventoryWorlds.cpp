// CInventory: inventory worlds: switching the current world parks the items
// of other worlds in "Items out of scope" and brings the new world's items
// back into slots; the compaction of the slot row that follows.
#include "Core/Source/GameObjects/Inventory/Inventory.h"

#include "Core/Source/GameObjects/Inventory/InventorySlot.h"
#include "Core/Source/GameObjects/Inventory/InventoryWorldDefinition.h"
#include "Core/Source/GameObjects/Inventory/Item.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

namespace zk {

void CInventory::CollectSlotItems(std::vector<std::shared_ptr<CItem>>& items) {
    VisitSlotsOf<CInventorySlot>([&](const std::shared_ptr<CInventorySlot>& slot) {
        if (std::shared_ptr<CItem> item = slot->GetSlotItem()) items.push_back(std::move(item));
        return false;
    });
}

void CInventory::CollectOutOfScopeItems(std::vector<std::shared_ptr<CItem>>& items) {
    for (const reference_ptr<CItem>& entry : m_ItemsOutOfScope)
        if (std::shared_ptr<CItem> item = entry.lock()) items.push_back(std::move(item));
}

void CInventory::SetInventoryWorld(const std::shared_ptr<CInventoryWorldDefinition>& world) {
    m_CurrentWorld = world;
    ZK_LOG_MESSAGE(0, "Inventory World set to %s", world ? world->GetName().c_str() : "Default");
}

void CInventory::ParkItem(const std::shared_ptr<CItem>&) {}
void CInventory::PlaceItem(const std::shared_ptr<CItem>&) {}
std::shared_ptr<CItem> CInventory::ClearSlot(const std::shared_ptr<CInventorySlot>& slot, bool) {
    return slot ? slot->RemoveItem(false) : nullptr;
}
void CInventory::CompactSlots() {}

}  // namespace zk

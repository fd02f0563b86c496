// CInventory: inventory worlds: switching the current world parks the items
// of other worlds in "Items out of scope" and brings the new world's items
// back into slots; the compaction of the slot row that follows.
#include "Core/Source/GameObjects/Inventory/Inventory.h"

#include "Core/Source/GameObjects/Inventory/InventorySlot.h"
#include "Core/Source/GameObjects/Inventory/InventoryWorldDefinition.h"
#include "Core/Source/GameObjects/Inventory/Item.h"
#include "Core/Source/GameObjects/Inventory/ItemLogicSettings.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

#include <algorithm>

namespace zk {

namespace {

// The speed the slots glide at when the row closes up.
constexpr float kCompactSpeed = 100.0f;

}  // namespace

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
    // A project without worlds keeps every item where it is.
    std::shared_ptr<CItemLogicSettings> settings = CItemLogicSettings::GetInstance();
    if (!settings || !settings->HasInventoryWorlds()) return;
    ZK_LOG_TRACE(0, "Inventory World set to %s", world ? world->GetName().c_str() : "Default");
    m_CurrentWorld = world;
    std::vector<std::shared_ptr<CItem>> items;
    CollectSlotItems(items);
    CollectOutOfScopeItems(items);
    m_ItemsOutOfScope.clear();
    // An item in hand stays in its slot and may be parked as well: it is
    // sorted once, or it would be listed twice.
    std::vector<std::shared_ptr<CItem>> sorted;
    for (const std::shared_ptr<CItem>& item : items) {
        if (std::find(sorted.begin(), sorted.end(), item) != sorted.end()) continue;
        sorted.push_back(item);
        if (item->BelongsToInventoryWorld(world))
            PlaceItem(item);
        else
            ParkItem(item);
    }
    TimedOpen();
    CompactSlots();
}

void CInventory::ParkItem(const std::shared_ptr<CItem>& item) {
    if (!item) return;
    // An item in hand or under way keeps its slot: the hand or the flight
    // still needs it.
    if (item->GetObjectState() == EItemObjectState::InInventory && !item->IsFlying())
        if (std::shared_ptr<CInventorySlot> slot = item->GetOwnerSlot()) ClearSlot(slot, false);
    m_ItemsOutOfScope.emplace_back(item);
}

void CInventory::PlaceItem(const std::shared_ptr<CItem>& item) {
    if (!item || item->GetObjectState() != EItemObjectState::InInventory) return;
    std::shared_ptr<CInventorySlot> slot = item->GetOwnerSlot();
    if (!slot) slot = FindOrCreateEmptySlot();
    if (!slot) {
        ZK_LOG_WARNING(0, "Inventory: no slot for item %s of the new world", item->GetName().c_str());
        return;
    }
    slot->PutItem(item);
}

std::shared_ptr<CItem> CInventory::ClearSlot(const std::shared_ptr<CInventorySlot>& slot, bool compact) {
    if (!slot) return nullptr;
    // The slot forgets the item and the item its slot; its counter, label
    // background, picture and composite indicator are reset with it.
    std::shared_ptr<CItem> item = slot->RemoveItem(false);
    if (item) ShowItemInHand();
    if (compact)
        if (std::shared_ptr<CInventory> owner = slot->GetInventory()) owner->CompactSlots();
    return item;
}

void CInventory::CompactSlots() {
    SortSlots();
    std::vector<std::shared_ptr<CSlotBase>> occupied;
    std::vector<std::shared_ptr<CSlotBase>> empty;
    std::vector<vec2> places;
    places.reserve(m_Slots.size());
    for (const std::shared_ptr<CSlotBase>& slot : m_Slots) {
        (slot->HasItem() ? occupied : empty).push_back(slot);
        places.push_back(slot->GetTargetPosition());
    }
    bool moved = false;
    for (size_t i = 0; i < occupied.size(); ++i) {
        if (occupied[i]->GetTargetPosition() == places[i]) continue;
        occupied[i]->MoveTo(places[i], kCompactSpeed, false);
        moved = true;
    }
    if (!moved) return;
    m_SlotsUnsorted = true;
    // The empty slots line up behind the last occupied one before they
    // glide to the free places at the end of the row.
    const vec2 last = occupied.empty() ? vec2{0.0f, 0.0f} : occupied.back()->GetPosition();
    for (size_t k = 0; k < empty.size(); ++k) {
        const float step = static_cast<float>(k + 1);
        empty[k]->SetPosition(vec2{last.x + step * m_SlotsOffset.x, last.y + step * m_SlotsOffset.y});
        empty[k]->MoveTo(places[occupied.size() + k], kCompactSpeed, false);
    }
}

}  // namespace zk

#pragma once
// An item inventory laid out as a designer lays it out in a map being
// written: a slot layout child of the inventory, covering it and deaf to
// input, whose "Inventory" names the inventory and whose "Slots" list names
// the inventory's slots in slot order; the inventory names the layout as its
// "Slot Layout" and is "Initialized", so it takes items from the first load
// on. The slots stay where the map placed them.

#include "Core/Source/GameObjects/Items/ItemInvSlotsLayout.h"
#include "Core/Source/GameObjects/Items/ItemV2Inventory.h"
#include "Core/Source/GameObjects/Items/ItemV2Owner.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/HierarchyAndObjects/HierarchyObject.h"

#include <memory>
#include <string>
#include <vector>

namespace migtest {

// The layout's name under its inventory.
inline constexpr char kMigLayoutName[] = "SlotLayout";

// The inventory and the slots of a map being written, as shared pointers;
// empty handles give empty pointers.
template <class T>
std::shared_ptr<T> MigHeld(const zk::HierarchyObjectPtr& object) {
    zk::CHierarchyObject* held = zk::CHierarchyObject::From(object);
    return held ? zk::rtti_pointer_cast<T>(held->GetSelf()) : nullptr;
}

// Makes the layout "SlotLayout" under the inventory in the hierarchy being
// written, before the slots so that they lie above it, and links the two;
// empty when the inventory is empty or the layout cannot be made.
inline std::shared_ptr<zk::CItemInvSlotsLayout> MigAddSlotLayout(
    const std::shared_ptr<zk::CItemV2Inventory>& inventory) {
    if (!inventory || !inventory->GetHierarchyRaw()) return nullptr;
    auto layout = MigHeld<zk::CItemInvSlotsLayout>(inventory->GetHierarchyRaw()->CreateObject(
        zk::CItemInvSlotsLayout::GetStaticTypeInfo(), kMigLayoutName, inventory->GetObjectSelf()));
    if (!layout) return nullptr;
    layout->SetWidth(inventory->GetWidth());
    layout->SetHeight(inventory->GetHeight());
    layout->SetPivot(inventory->GetPivot());
    layout->SetNoInput(true);
    layout->m_Inventory = inventory->GetSelf();
    inventory->m_SlotLayout = layout->GetSelf();
    inventory->m_Initialized = true;
    return layout;
}

// Appends the slot to the layout's "Slots"; false when either is empty.
inline bool MigListSlot(const std::shared_ptr<zk::CItemInvSlotsLayout>& layout,
                        const std::shared_ptr<zk::CItemV2Owner>& slot) {
    if (!layout || !slot) return false;
    layout->m_Slots.emplace_back(slot->GetSelf());
    return true;
}

// The layout and its slots at once, for slots that are already placed.
inline std::shared_ptr<zk::CItemInvSlotsLayout> MigLayOutSlots(
    const std::shared_ptr<zk::CItemV2Inventory>& inventory,
    const std::vector<std::shared_ptr<zk::CItemV2Owner>>& slots) {
    std::shared_ptr<zk::CItemInvSlotsLayout> layout = MigAddSlotLayout(inventory);
    for (const std::shared_ptr<zk::CItemV2Owner>& slot : slots)
        if (!MigListSlot(layout, slot)) return nullptr;
    return layout;
}

// The same from the handles a map writer hands out.
inline std::shared_ptr<zk::CItemInvSlotsLayout> MigLayOutSlots(const zk::HierarchyObjectPtr& inventory,
                                                               const std::vector<zk::HierarchyObjectPtr>& slots) {
    std::vector<std::shared_ptr<zk::CItemV2Owner>> owners;
    for (const zk::HierarchyObjectPtr& slot : slots) owners.push_back(MigHeld<zk::CItemV2Owner>(slot));
    return MigLayOutSlots(MigHeld<zk::CItemV2Inventory>(inventory), owners);
}

}  // namespace migtest

// The slot layout of an item inventory: its fields, serving the inventory,
// clearing the slots it generated, listing the held items and the current
// slot of gamepad navigation.

#include "Core/Source/GameObjects/Items/ItemInvSlotsLayout.h"

#include "Core/Source/GameObjects/Items/ItemV2Instance.h"
#include "Core/Source/GameObjects/Items/ItemV2Inventory.h"
#include "Core/Source/GameObjects/Items/ItemV2Owner.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Include/RTTI/ClassRegistration.h"
#include "Include/RTTI/FieldTable.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace zk {

ZK_RTTI_IMPLEMENT(CItemInvSlotsLayout, CWidget, 0)

namespace {

// The gamepad input actions of slot navigation.
constexpr int32_t kLayoutActionSelect = 1;
constexpr int32_t kLayoutActionDeselect = 2;
constexpr int32_t kLayoutActionSlideLeft = 4;
constexpr int32_t kLayoutActionSlideRight = 5;
constexpr int32_t kLayoutActionPick = 11;

}  // namespace

bool CItemInvSlotsLayout::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CItemInvSlotsLayout;
    FieldTable<C> fields(type);
    // Both are state the code sets.
    fields.Field("Inventory", &C::m_Inventory, kFieldFlag1);
    fields.Field("Slots", &C::m_Slots, kFieldFlag1);
    return true;
}

bool CItemInvSlotsLayout::SetInventory(const std::shared_ptr<CItemV2Inventory>& inventory) {
    m_Inventory = inventory;
    if (!inventory) return false;
    // The layout covers its inventory exactly and leaves the input to it.
    SetWidth(inventory->GetWidth());
    SetHeight(inventory->GetHeight());
    SetPivot(inventory->GetPivot());
    SetNoInput(true);
    return true;
}

void CItemInvSlotsLayout::ClearSlots() {
    m_Inventory.reset();
    // The slot objects go; the clones that carry them stay with the layout.
    const SlotList slots = m_Slots;
    CHierarchy* hierarchy = GetHierarchyRaw();
    for (const reference_ptr<CItemV2Owner>& entry : slots) {
        std::shared_ptr<CItemV2Owner> slot = entry.lock();
        if (slot && hierarchy) hierarchy->DestroyObject(slot->GetObjectSelf());
    }
    m_Slots.clear();
}

bool CItemInvSlotsLayout::CollectItems(std::vector<std::shared_ptr<CItemV2Instance>>& items) {
    bool appended = false;
    const SlotList& slots = GetSlots();
    for (size_t i = 0; i < slots.size(); ++i) {
        std::shared_ptr<CItemV2Owner> slot = slots[i].lock();
        std::shared_ptr<CItemV2Instance> item = slot ? slot->GetItemInstance() : nullptr;
        if (!item) continue;
        items.push_back(std::move(item));
        appended = true;
    }
    return appended;
}

std::shared_ptr<CItemV2Owner> CItemInvSlotsLayout::SlotWithItemAt(int32_t index) {
    const SlotList& slots = GetSlots();
    if (index < 0 || static_cast<size_t>(index) >= slots.size()) return nullptr;
    std::shared_ptr<CItemV2Owner> slot = slots[static_cast<size_t>(index)].lock();
    return slot && slot->HasItemInstance() ? slot : nullptr;
}

void CItemInvSlotsLayout::GetSupportedGamepadActions(std::vector<int32_t>& actions) {
    const int32_t count = static_cast<int32_t>(GetSlots().size());
    if (!SlotWithItemAt(m_CurrentIndex)) {
        int32_t first = 0;
        while (first < count && !SlotWithItemAt(first)) ++first;
        if (first >= count) return;
        m_CurrentIndex = first;
    }
    actions.push_back(kLayoutActionPick);
    bool before = false;
    for (int32_t i = 0; i < m_CurrentIndex && !before; ++i) before = SlotWithItemAt(i) != nullptr;
    if (before) actions.push_back(kLayoutActionSlideLeft);
    bool after = false;
    for (int32_t i = m_CurrentIndex + 1; i < count && !after; ++i) after = SlotWithItemAt(i) != nullptr;
    if (after) actions.push_back(kLayoutActionSlideRight);
}

std::shared_ptr<CItemV2Owner> CItemInvSlotsLayout::NavigateSlots(int32_t action,
                                                                 std::shared_ptr<CItemV2Owner>& previous) {
    const SlotList& slots = GetSlots();
    const int32_t count = static_cast<int32_t>(slots.size());
    const bool currentInRange = m_CurrentIndex >= 0 && m_CurrentIndex < count;
    if (action == kLayoutActionSelect || action == kLayoutActionDeselect) {
        // The current slot, whether it holds an item or not; nothing moves.
        return currentInRange ? slots[static_cast<size_t>(m_CurrentIndex)].lock() : nullptr;
    }
    if (action != kLayoutActionSlideLeft && action != kLayoutActionSlideRight) return nullptr;
    const int32_t step = action == kLayoutActionSlideLeft ? -1 : 1;
    // Indices past the end of a list that shrank are passed over.
    int32_t i = m_CurrentIndex + step;
    if (step < 0 && i >= count) i = count - 1;
    for (; i >= 0 && i < count; i += step) {
        std::shared_ptr<CItemV2Owner> found = SlotWithItemAt(i);
        if (!found) continue;
        if (currentInRange) previous = slots[static_cast<size_t>(m_CurrentIndex)].lock();
        m_CurrentIndex = i;
        return found;
    }
    return nullptr;
}

std::shared_ptr<CItemV2Inventory> CItemInvSlotsLayout::GetInventory() const { return m_Inventory.lock(); }

}  // namespace zk

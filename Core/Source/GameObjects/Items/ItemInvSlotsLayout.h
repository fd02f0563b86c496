#pragma once
// CItemInvSlotsLayout: the widget that owns the slots of an item inventory:
// which inventory slots belong to it and in which order, the items they
// hold, and the current slot of gamepad navigation. It takes its
// inventory's size and pivot and receives no input itself. This base holds
// whatever its "Slots" list names and generates none.

#include "Core/Source/Widgets/Widget.h"
#include "Include/Reference/ReferencePtr.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace zk {

class CItemV2Instance;
class CItemV2Inventory;
class CItemV2Owner;

class CItemInvSlotsLayout : public CWidget {
    ZK_RTTI_CLASS(CItemInvSlotsLayout)

public:
    using SlotList = std::vector<reference_ptr<CItemV2Owner>>;

    CItemInvSlotsLayout() noexcept = default;

    // --- Own operations, in their order ---
    // Serves the inventory: its size and pivot, no input; false for none.
    virtual bool SetInventory(const std::shared_ptr<CItemV2Inventory>& inventory);
    // Forgets the inventory and queues every slot for removal (the clones
    // carrying them stay until the layout goes).
    virtual void ClearSlots();
    virtual bool GenerateSlots() { return false; }
    virtual void RefreshSlots() {}
    virtual const SlotList& GetSlots() { return m_Slots; }
    // Appends the held item of every slot, in slot order; true when any.
    virtual bool CollectItems(std::vector<std::shared_ptr<CItemV2Instance>>& items);
    // Pick, then SlideLeft / SlideRight when items lie on either side of the
    // current slot (made the first slot holding an item when it holds none).
    virtual void GetSupportedGamepadActions(std::vector<int32_t>& actions) override;
    // The slot of the action: the current one for Select/Deselect; for the
    // slides the nearest slot holding an item that way, which becomes
    // current (previous: the one that was).
    virtual std::shared_ptr<CItemV2Owner> NavigateSlots(int32_t action, std::shared_ptr<CItemV2Owner>& previous);

    std::shared_ptr<CItemV2Inventory> GetInventory() const;
    int32_t GetCurrentIndex() const { return m_CurrentIndex; }

    reference_ptr<CItemV2Inventory> m_Inventory;  // "Inventory"
    SlotList m_Slots;                             // "Slots"

private:
    // The slot at the index when it resolves and holds an item.
    std::shared_ptr<CItemV2Owner> SlotWithItemAt(int32_t index);

    int32_t m_CurrentIndex = -1;
};

}  // namespace zk

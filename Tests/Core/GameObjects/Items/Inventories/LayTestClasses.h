#pragma once
// Classes: CLayCountedIHOSInventory, CLayListedLayout, CLaySlotClearer
// Reflected objects the slot layout tests place in their maps: an IHOS
// inventory whose number of items the test sets (so a row can be generated
// without a running scene), a layout whose slot list is another list than
// its "Slots" (as the tool layout's is), and an object that clears a
// layout's slots from inside the hierarchy's update and notes what it saw
// there.

#include "Core/Source/GameObjects/Items/IHOSInventory.h"
#include "Core/Source/GameObjects/Items/ItemInvSlotsLayout.h"
#include "Core/Source/HierarchyAndObjects/HierarchyObject.h"
#include "Include/Reference/ReferencePtr.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace laytest {

class CLayCountedIHOSInventory : public zk::CIHOSInventory {
    ZK_RTTI_CLASS(CLayCountedIHOSInventory)

public:
    CLayCountedIHOSInventory() noexcept = default;

    int32_t GetItemsCount() override { return m_LayItemsCount; }

    int32_t m_LayItemsCount = 4;  // "Lay Items Count"
};

class CLayListedLayout : public zk::CItemInvSlotsLayout {
    ZK_RTTI_CLASS(CLayListedLayout)

public:
    CLayListedLayout() noexcept = default;

    const SlotList& GetSlots() override { return m_ListedSlots; }

    SlotList m_ListedSlots;  // "Listed Slots"
};

// While armed, its next update clears the slots of its "Layout" and notes,
// still inside the update walk, how many of the slots were queued for
// removal by the hierarchy and how many were already taken off their clones.
class CLaySlotClearer : public zk::CHierarchyObject {
    ZK_RTTI_CLASS(CLaySlotClearer)

public:
    CLaySlotClearer() noexcept = default;

    void Update(float timeStep) override;

    zk::reference_ptr<zk::CItemInvSlotsLayout> m_Layout;  // "Layout"
    bool m_Armed = false;
    bool m_Cleared = false;
    size_t m_DetachedInWalk = 0;
    size_t m_QueuedInWalk = 0;
};

}  // namespace laytest

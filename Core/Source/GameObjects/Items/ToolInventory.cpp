// The tool inventory: the item inventory of kind 2. Its slots are the tool
// slots the designer placed and listed in "Tool Slots"; the first load
// builds the tool layout over that list and hands every tool slot the
// inventory.

#include "Core/Source/GameObjects/Items/ToolInventory.h"

#include "Core/Source/GameObjects/Items/ToolItemSlot.h"
#include "Core/Source/GameObjects/Items/ToolSlotsLayout.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Include/RTTI/ClassRegistration.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CToolInventory, CItemV2Inventory, 0)

bool CToolInventory::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CToolInventory;
    FieldTable<C> fields(type);
    fields.Field("Tool Slots", &C::m_ToolSlots);
    return true;
}

// The tool inventory does not stretch between snap objects: it lays its
// hand-placed slots out through the tool layout.
void CToolInventory::SetupLayout() {
    std::shared_ptr<CToolSlotsLayout> layout = CreateChildAs<CToolSlotsLayout>("__SlotLayout");
    if (!layout) return;
    std::shared_ptr<CToolInventory> self = rtti_pointer_cast<CToolInventory>(GetSelf());
    if (!layout->SetInventory(self)) return;
    m_SlotLayout = layout;
    m_Initialized = true;
    for (const reference_ptr<CToolItemSlot>& entry : m_ToolSlots)
        if (std::shared_ptr<CToolItemSlot> slot = entry.lock()) slot->SetInventory(self);
}

bool CToolInventory::CanAcceptItem(const std::shared_ptr<CItemV2Instance>& item) {
    return CItemV2Inventory::CanAcceptItem(item);
}

bool CToolInventory::AddItem(const std::shared_ptr<CItemV2Instance>& item, bool animate) {
    return CItemV2Inventory::AddItem(item, animate);
}

// Read afresh on every call, so slots listed after the first load are
// walked too. The copy is refreshed in place: a walk over the list that
// asks for it again (through the relays, say) keeps a valid list.
const std::vector<reference_ptr<CItemV2Owner>>& CToolInventory::GetToolSlots() {
    m_ToolSlotOwners.resize(m_ToolSlots.size());
    for (size_t i = 0; i < m_ToolSlots.size(); ++i)
        static_cast<base_reference_ptr&>(m_ToolSlotOwners[i]) = m_ToolSlots[i];
    return m_ToolSlotOwners;
}

}  // namespace zk

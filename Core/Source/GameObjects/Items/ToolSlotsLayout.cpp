// The tool layout: its slots are the tool inventory's "Tool Slots", placed
// by hand in the scene, so it has nothing to generate or to clear.

#include "Core/Source/GameObjects/Items/ToolSlotsLayout.h"

#include "Core/Source/GameObjects/Items/ToolInventory.h"
#include "Include/RTTI/ClassRegistration.h"

namespace zk {

ZK_RTTI_IMPLEMENT_NO_FIELDS(CToolSlotsLayout, CItemInvSlotsLayout, 0)

bool CToolSlotsLayout::SetInventory(const std::shared_ptr<CItemV2Inventory>& inventory) {
    // Another kind of inventory counts as none.
    return CItemInvSlotsLayout::SetInventory(rtti_pointer_cast<CToolInventory>(inventory));
}

const CToolSlotsLayout::SlotList& CToolSlotsLayout::GetSlots() {
    if (std::shared_ptr<CToolInventory> tools = rtti_pointer_cast<CToolInventory>(GetInventory()))
        return tools->GetToolSlots();
    return m_Slots;
}

}  // namespace zk

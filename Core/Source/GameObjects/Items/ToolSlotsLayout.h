#pragma once
// CToolSlotsLayout: the layout of the tool inventory: its slots are the
// inventory's "Tool Slots", placed by hand in the scene.

#include "Core/Source/GameObjects/Items/ItemInvSlotsLayout.h"

namespace zk {

class CToolSlotsLayout : public CItemInvSlotsLayout {
    ZK_RTTI_CLASS(CToolSlotsLayout)

public:
    CToolSlotsLayout() noexcept = default;

    // Serves only a tool inventory (another one counts as none).
    bool SetInventory(const std::shared_ptr<CItemV2Inventory>& inventory) override;
    // The slots are the scene's; nothing to clear or to generate.
    void ClearSlots() override {}
    bool GenerateSlots() override { return true; }
    // The tool inventory's "Tool Slots"; "Slots" without one.
    const SlotList& GetSlots() override;
};

}  // namespace zk

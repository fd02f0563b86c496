#pragma once
// CIHOSSlotsLayout: the list row of an interactive hidden-object scene: one
// IHOS item slot per item of the running scene, generated in equal cells
// across the inventory from the inventory's slot template.

#include "Core/Source/GameObjects/Items/ItemInvSlotsLayout.h"

namespace zk {

class CIHOSSlotsLayout : public CItemInvSlotsLayout {
    ZK_RTTI_CLASS(CIHOSSlotsLayout)

public:
    CIHOSSlotsLayout() noexcept = default;

    // Clones "__Slot_000", "__Slot_001", ... of the template, each carrying
    // one "InvItemSlot"; false without an IHOS inventory or a template, true
    // otherwise (also for no items).
    bool GenerateSlots() override;
};

}  // namespace zk

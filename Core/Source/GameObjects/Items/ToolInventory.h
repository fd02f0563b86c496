#pragma once
// CToolInventory: the item inventory of tools (kind 2). This form is the
// registered inventory class, with what its base gives; its tool slots and
// their layout come with the item inventories.

#include "Core/Source/GameObjects/Items/ItemV2Inventory.h"

namespace zk {

class CToolInventory : public CItemV2Inventory {
    ZK_RTTI_CLASS(CToolInventory)

public:
    CToolInventory() noexcept = default;
};

}  // namespace zk

#pragma once
// CToolItemDef: the definition of a tool; its items belong to the tool
// inventory (kind 2).

#include "Core/Source/GameObjects/Items/ItemV2Def.h"

namespace zk {

class CToolItemDef : public CItemV2Def {
    ZK_RTTI_CLASS(CToolItemDef)

public:
    CToolItemDef() = default;

    // The inventory registered for kind 2 when it is a tool inventory.
    std::shared_ptr<CItemV2Inventory> GetInventory() override;
};

}  // namespace zk

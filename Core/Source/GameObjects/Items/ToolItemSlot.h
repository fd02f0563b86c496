#pragma once
// CToolItemSlot: a slot of the tool inventory, reserved for one tool. This
// form is the registered slot class, an inventory slot as its base makes it;
// the reserved tool and hiding the tool once it lands come with the item
// inventories.

#include "Core/Source/GameObjects/Items/ItemV2InvSlot.h"

namespace zk {

class CToolItemSlot : public CItemV2InvSlot {
    ZK_RTTI_CLASS(CToolItemSlot)

public:
    CToolItemSlot() noexcept = default;
};

}  // namespace zk

#pragma once
// CIHOSItemSlot: a slot of an interactive hidden-object scene's list,
// reserved for one item definition. This form is the registered slot class,
// an inventory slot as its base makes it; the reserved definition, its help
// picture and flight speeds come with the item inventories.

#include "Core/Source/GameObjects/Items/ItemV2InvSlot.h"

namespace zk {

class CIHOSItemSlot : public CItemV2InvSlot {
    ZK_RTTI_CLASS(CIHOSItemSlot)

public:
    CIHOSItemSlot() noexcept = default;
};

}  // namespace zk

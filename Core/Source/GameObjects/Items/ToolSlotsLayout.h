#pragma once
// CToolSlotsLayout: the layout of the tool inventory's slots. This form is
// the registered layout class; placing the tool slots comes with the item
// inventories.

#include "Core/Source/GameObjects/Items/ItemInvSlotsLayout.h"

namespace zk {

class CToolSlotsLayout : public CItemInvSlotsLayout {
    ZK_RTTI_CLASS(CToolSlotsLayout)

public:
    CToolSlotsLayout() noexcept = default;
};

}  // namespace zk

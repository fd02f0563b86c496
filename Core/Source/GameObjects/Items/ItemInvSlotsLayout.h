#pragma once
// CItemInvSlotsLayout: lays out the slots of an item inventory. This form is
// the registered layout class, a plain widget; the layout itself and the
// navigation between slots come with the item inventories.

#include "Core/Source/Widgets/Widget.h"

namespace zk {

class CItemInvSlotsLayout : public CWidget {
    ZK_RTTI_CLASS(CItemInvSlotsLayout)

public:
    CItemInvSlotsLayout() noexcept = default;
};

}  // namespace zk

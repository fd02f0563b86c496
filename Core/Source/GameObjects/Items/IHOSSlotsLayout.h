#pragma once
// CIHOSSlotsLayout: the layout that generates the row of an interactive
// hidden-object scene's slots. This form is the registered layout class; the
// generated row comes with the item inventories.

#include "Core/Source/GameObjects/Items/ItemInvSlotsLayout.h"

namespace zk {

class CIHOSSlotsLayout : public CItemInvSlotsLayout {
    ZK_RTTI_CLASS(CIHOSSlotsLayout)

public:
    CIHOSSlotsLayout() noexcept = default;
};

}  // namespace zk

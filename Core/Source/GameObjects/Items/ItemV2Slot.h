#pragma once
// CItemV2Slot: a plain item owner for scene layouts; the owner protocol as
// it is.

#include "Core/Source/GameObjects/Items/ItemV2Owner.h"

namespace zk {

class CItemV2Slot : public CItemV2Owner {
    ZK_RTTI_CLASS(CItemV2Slot)

public:
    CItemV2Slot() noexcept = default;
};

}  // namespace zk

#pragma once
// CInventoryOpenLogic: opens and closes an item inventory as items arrive
// and are picked. This form is the registered handler class; its fields, the
// opening and closing, its timing, its bound methods and the remote drag
// come with the item inventories.

#include "Core/Source/GameObjects/Items/InventoryEventHandler.h"

namespace zk {

class CInventoryOpenLogic : public CInventoryEventHandler {
    ZK_RTTI_CLASS(CInventoryOpenLogic)

public:
    CInventoryOpenLogic() = default;
};

}  // namespace zk

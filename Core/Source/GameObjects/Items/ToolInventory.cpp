// Registration of CToolInventory with its base and its factory.

#include "Core/Source/GameObjects/Items/ToolInventory.h"

#include "Include/RTTI/ClassRegistration.h"

namespace zk {

ZK_RTTI_IMPLEMENT_NO_FIELDS(CToolInventory, CItemV2Inventory, 0)

}  // namespace zk

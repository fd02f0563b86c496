// Registration of CInventoryOpenLogic with its base and its factory.

#include "Core/Source/GameObjects/Items/InventoryOpenLogic.h"

#include "Include/RTTI/ClassRegistration.h"

namespace zk {

ZK_RTTI_IMPLEMENT_NO_FIELDS(CInventoryOpenLogic, CInventoryEventHandler, 0)

}  // namespace zk

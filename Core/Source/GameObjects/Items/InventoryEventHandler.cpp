// Registration of CInventoryEventHandler with its base and its factory.

#include "Core/Source/GameObjects/Items/InventoryEventHandler.h"

#include "Include/RTTI/ClassRegistration.h"

namespace zk {

ZK_RTTI_IMPLEMENT_NO_FIELDS(CInventoryEventHandler, CHierarchyObject, 0)

}  // namespace zk

// CInventoryEventHandler: the class definition. The handler has no fields of
// its own and its ten item hooks do nothing; handlers derive from it.
#include "Core/Source/GameObjects/Items/InventoryEventHandler.h"

#include "Include/RTTI/ClassRegistration.h"

namespace zk {

ZK_RTTI_IMPLEMENT_NO_FIELDS(CInventoryEventHandler, CHierarchyObject, 0)

}  // namespace zk

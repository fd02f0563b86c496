#include "Core/Source/GameObjects/Items/InventoryEventHandler.h"

#include "Include/RTTI/ClassRegistration.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CInventoryEventHandler, CHierarchyObject, 0)

bool CInventoryEventHandler::DeclareFields(const ClassTypeInfoPtr&) { return true; }


}  // namespace zk

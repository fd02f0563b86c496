// CInventoryWorldDefinition: the class definition; a world has no fields of
// its own, the object itself is the world.
#include "Core/Source/GameObjects/Inventory/InventoryWorldDefinition.h"

#include "Include/RTTI/ClassRegistration.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CInventoryWorldDefinition, CHierarchyObject, 0)

bool CInventoryWorldDefinition::DeclareFields(const ClassTypeInfoPtr&) { return true; }

}  // namespace zk

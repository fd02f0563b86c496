// CGrabbedItemIcon: the class definition.
#include "Core/Source/GameObjects/Inventory/GrabbedItemIcon.h"

#include "Include/RTTI/ClassRegistration.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CGrabbedItemIcon, CWidget, 0)

bool CGrabbedItemIcon::DeclareFields(const ClassTypeInfoPtr&) { return true; }

}  // namespace zk

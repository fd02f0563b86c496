// The group's registration: it declares no fields of its own and shares the
// empty field table with the other classes that carry only their base's.

#include "Core/Source/Objects/Group.h"

#include "Include/RTTI/ClassRegistration.h"

namespace zk {

ZK_RTTI_IMPLEMENT_NO_FIELDS(CGroup, CHierarchyObject, 0)

}  // namespace zk

#include "Core/Source/Objects/Group.h"

#include "Include/RTTI/ClassRegistration.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CGroup, CHierarchyObject, 0)

bool CGroup::DeclareFields(const ClassTypeInfoPtr&) { return true; }

}  // namespace zk

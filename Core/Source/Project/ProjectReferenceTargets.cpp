#include "Core/Source/Project/ProjectReferenceTargets.h"

#include "Include/RTTI/ClassRegistration.h"

namespace zk {

ZK_RTTI_IMPLEMENT_NO_FIELDS(CProject_LandingPage, CHierarchyObject, 0)
ZK_RTTI_IMPLEMENT_NO_FIELDS(CProject_Hierarchy, CHierarchyObject, 0)
ZK_RTTI_IMPLEMENT_NO_FIELDS(CProject_GameContent, CHierarchyObject, 0)

}  // namespace zk

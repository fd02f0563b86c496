#include "Core/Source/GameObjects/Actions/HO/ResetHoInstancesAction.h"

#include "Core/Source/GameObjects/HO/HOInstance.h"
#include "Include/RTTI/ClassRegistration.h"

namespace zk {

ZK_RTTI_IMPLEMENT_NO_FIELDS(CResetHoInstancesAction, CActionLogic, 0)

bool CResetHoInstancesAction::DoFireAction() { return CHOInstance::ResetAllInHierarchy(GetHierarchyRaw()); }

}  // namespace zk

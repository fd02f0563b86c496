#include "Core/Source/GameObjects/Actions/GroupAction.h"

#include "Include/RTTI/ClassRegistration.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CGroupAction, CActionLogic, kClassAction)

bool CGroupAction::DeclareFields(const ClassTypeInfoPtr&) { return true; }

}  // namespace zk

#include "Core/Source/GameObjects/Actions/DelayAction.h"

#include "Include/RTTI/ClassRegistration.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CDelayAction, CActionLogic, kClassAction)

bool CDelayAction::DeclareFields(const ClassTypeInfoPtr&) { return true; }

}  // namespace zk

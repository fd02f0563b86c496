#include "Core/Source/GameObjects/Items/ChangeIHOSListedStateAction.h"

#include "Include/RTTI/ClassRegistration.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CChangeIHOSListedStateAction, CActionLogic, 0)

bool CChangeIHOSListedStateAction::DeclareFields(const ClassTypeInfoPtr&) { return true; }

bool CChangeIHOSListedStateAction::DoFireAction() { return false; }

}  // namespace zk

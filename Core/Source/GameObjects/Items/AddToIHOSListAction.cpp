#include "Core/Source/GameObjects/Items/AddToIHOSListAction.h"

#include "Include/RTTI/ClassRegistration.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CAddToIHOSListAction, CActionLogic, 0)

bool CAddToIHOSListAction::DeclareFields(const ClassTypeInfoPtr&) { return true; }

bool CAddToIHOSListAction::DoFireAction() { return false; }

}  // namespace zk

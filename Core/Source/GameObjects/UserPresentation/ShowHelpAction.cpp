// Classes: CXliveShowHelpAction

#include "Core/Source/GameObjects/UserPresentation/ShowHelpAction.h"

#include "Include/RTTI/ClassRegistration.h"

namespace zk {

ZK_RTTI_IMPLEMENT_NO_FIELDS(CXliveShowHelpAction, CActionLogic, 0)

bool CXliveShowHelpAction::DoFireAction() { return CActionLogic::DoFireAction(); }

}  // namespace zk

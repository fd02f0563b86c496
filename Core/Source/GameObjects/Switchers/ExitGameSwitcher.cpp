#include "Core/Source/GameObjects/Switchers/ExitGameSwitcher.h"

#include "Include/RTTI/ClassRegistration.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CExitGameSwitcher, CHierarchySwitcher, 0)

bool CExitGameSwitcher::DeclareFields(const ClassTypeInfoPtr&) { return true; }


}  // namespace zk

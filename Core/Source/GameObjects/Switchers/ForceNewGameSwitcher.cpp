#include "Core/Source/GameObjects/Switchers/ForceNewGameSwitcher.h"

#include "Include/RTTI/ClassRegistration.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CForceNewGameSwitcher, CHierarchySwitcher, 0)

bool CForceNewGameSwitcher::DeclareFields(const ClassTypeInfoPtr&) { return true; }


}  // namespace zk

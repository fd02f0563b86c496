// CExitGameSwitcher: no fields of its own; its constructor's exit mark makes
// the project quit when it takes the switcher as the pending one.

#include "Core/Source/GameObjects/Switchers/ExitGameSwitcher.h"

#include "Include/RTTI/ClassRegistration.h"

namespace zk {

ZK_RTTI_IMPLEMENT_NO_FIELDS(CExitGameSwitcher, CHierarchySwitcher, 0)

}  // namespace zk

// CForceNewGameSwitcher: no fields of its own; its constructor's mark makes
// the project's switch skip the saved state of the game it enters.

#include "Core/Source/GameObjects/Switchers/ForceNewGameSwitcher.h"

#include "Include/RTTI/ClassRegistration.h"

namespace zk {

ZK_RTTI_IMPLEMENT_NO_FIELDS(CForceNewGameSwitcher, CHierarchySwitcher, 0)

}  // namespace zk

// The HO minigame configuration's registration: abstract, with no fields.
#include "Core/Source/GameObjects/HO/HoMinigameConfig.h"

#include "Include/RTTI/ClassRegistration.h"

namespace zk {

ZK_RTTI_IMPLEMENT_NO_FIELDS(CHoMinigameConfig, CHierarchyObject, 4)

}  // namespace zk

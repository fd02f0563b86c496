#include "Tests/Core/GameObjects/HUD/ModeTestMinigame.h"

#include "Include/RTTI/ClassRegistration.h"

namespace projecttest {

ZK_RTTI_IMPLEMENT_NO_FIELDS(CModeTestMinigame, zk::CBaseMinigame, 0)

std::shared_ptr<zk::CBaseMinigame> CModeTestMinigame::GetHUDMinigame() {
    return zk::rtti_pointer_cast<zk::CBaseMinigame>(GetSelf());
}

}  // namespace projecttest

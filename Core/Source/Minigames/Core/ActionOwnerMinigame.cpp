// CActionLogic::GetOwnerMinigame, defined beside the minigame class it
// answers (the scene layer that declares it cannot see the class).

#include "Core/Source/GameObjects/Actions/ActionLogic.h"
#include "Core/Source/Minigames/Core/BaseMinigame.h"
#include "Core/Source/Widgets/Widget.h"

namespace zk {

std::shared_ptr<CBaseMinigame> CActionLogic::GetOwnerMinigame(const reference_ptr<CBaseMinigame>& minigame) {
    reference_ptr<CWidget> target;
    target.SetGuid(minigame.GetGuid());
    std::shared_ptr<CWidget> widget = ResolveTargetOrOwner(target);
    return widget ? rtti_pointer_cast<CBaseMinigame>(widget->GetSelf()) : nullptr;
}

}  // namespace zk

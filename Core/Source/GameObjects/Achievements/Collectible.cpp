// CCollectible: its registration and its collecting.

#include "Core/Source/GameObjects/Achievements/Collectible.h"

#include "Core/Source/AchievementEventInfo.h"
#include "Include/RTTI/ClassRegistration.h"

namespace zk {

ZK_RTTI_IMPLEMENT_NO_FIELDS(CCollectible, CAchievement, 0)

int32_t CCollectible::Notify(const std::shared_ptr<CAchievementContainer>&, const SAchievementEventInfo& event) {
    if (event.event != EAchievementEvent::Collect || event.category != EAchievementCategory::Achievement)
        return EAchievementState::Pending;
    if (!event.sender || event.sender != GetSelf()) return EAchievementState::Pending;
    SetProgress(1.0f, false);
    return EAchievementState::Completed;
}

}  // namespace zk

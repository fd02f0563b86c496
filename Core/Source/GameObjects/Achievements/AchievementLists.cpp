// The container's lists of the achievements below it.

#include "Core/Source/GameObjects/Achievements/Achievement.h"
#include "Core/Source/GameObjects/Achievements/AchievementContainer.h"

#include <algorithm>

namespace zk {

void CAchievementContainer::AddAchievement(const std::shared_ptr<CAchievement>& achievement) {
    if (!achievement) return;
    m_AllAchievements.push_back(achievement);
    if (achievement->IsInitialized()) m_ActiveAchievements.push_back(achievement);
}

void CAchievementContainer::RemoveAchievement(const std::shared_ptr<CAchievement>& achievement) {
    for (AchievementList* list : {&m_AllAchievements, &m_ActiveAchievements})
        list->erase(std::remove(list->begin(), list->end(), achievement), list->end());
}

}  // namespace zk

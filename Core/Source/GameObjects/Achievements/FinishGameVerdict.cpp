// CFinishGameAchievement's play-through: the monitor's forwarding, the start
// of a tracked content and the verdict prepared when it finishes.

#include "Core/Source/AchievementEventInfo.h"
#include "Core/Source/GameObjects/Achievements/FinishGameAchievement.h"
#include "Core/Source/Profile/IProfile.h"
#include "Core/Source/Profile/IProfileManager.h"
#include "Core/Source/ProjectObjects/ProjectDifficultySettings.h"
#include "Core/Source/ProjectObjects/ProjectGameContent.h"
#include "Core/Source/Services/Services.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

namespace zk {

void FinishGameAchievementProfileMonitor::OnGameContentStarted(const std::shared_ptr<IProfile>& profile,
                                                               const std::string& content) {
    if (std::shared_ptr<CFinishGameAchievement> achievement = m_Achievement.lock())
        achievement->NotifyGameStarted(profile, content);
}

void FinishGameAchievementProfileMonitor::OnGameContentEnded(const std::shared_ptr<IProfile>& profile,
                                                             const std::string& content) {
    if (std::shared_ptr<CFinishGameAchievement> achievement = m_Achievement.lock())
        achievement->NotifyGameFinished(profile, content);
}

int32_t CFinishGameAchievement::ModeOfDifficulty(int32_t difficulty) {
    switch (difficulty) {
        case 0:
            return 1;
        case 1:
            return 2;
        case 2:
        case 3:
            return 3;
        default:
            return kNoMode;
    }
}

void CFinishGameAchievement::NotifyGameStarted(const std::shared_ptr<IProfile>&, const std::string& content) {
    if (!m_GameContentName.empty()) return;
    std::shared_ptr<CProject_GameContent> required = m_ContentName.lock();
    if (required && required->GetContentName() != content) return;
    m_GameContentName = content;
    m_DifficultyChangeCount = 0;
}

void CFinishGameAchievement::NotifyGameFinished(const std::shared_ptr<IProfile>&, const std::string& content) {
    if (content != m_GameContentName) return;
    m_GameContentName.clear();
    if (m_DifficultyChangeCount > 0 && (m_GameMode != kAnyMode || !m_PredefinedGameMode.IsEmpty())) {
        LogTrace(__FILE__, __LINE__, "zk::CFinishGameAchievement::NotifyGameFinished", 0,
                 "%s: Difficulty was changed during gameplay. Rejecting achievement...", GetName().c_str());
        m_FinishVerdict = EAchievementState::Pending;
        return;
    }
    std::shared_ptr<IProfile> current = FindActiveProfile();
    if (std::shared_ptr<CPredefinedGameDifficulty> required = m_PredefinedGameMode.lock()) {
        if (MeetsPredefinedMode(current, required)) m_FinishVerdict = EAchievementState::Completed;
        return;
    }
    if (MeetsGameMode(current)) m_FinishVerdict = EAchievementState::Completed;
}

bool CFinishGameAchievement::MeetsPredefinedMode(const std::shared_ptr<IProfile>& profile,
                                                 const std::shared_ptr<CPredefinedGameDifficulty>& required) const {
    std::shared_ptr<CPredefinedGameDifficulty> level = profile ? profile->GetDifficultyPreset() : nullptr;
    if (!level) return false;
    return level == required || (m_AllowHigherMode && level->GetRank() > required->GetRank());
}

bool CFinishGameAchievement::MeetsGameMode(const std::shared_ptr<IProfile>& profile) const {
    const int32_t mode = profile ? ModeOfDifficulty(profile->GetDifficulty()) : kModeWithoutProfile;
    return m_GameMode == kAnyMode || m_GameMode == mode;
}

}  // namespace zk

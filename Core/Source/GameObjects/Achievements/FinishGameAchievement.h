#pragma once
// Files: FinishGameAchievement.cpp (fields, life cycle, events, the legacy
// content type), FinishGameVerdict.cpp (the monitor and the verdicts of
// started and finished contents).
//
// CFinishGameAchievement: completes when the player finishes a game content
// (any, or the one of "Content Name") under difficulty conditions: a
// difficulty mode or a predefined difficulty (optionally that one or a
// harder one), with no difficulty change during the play-through. A profile
// monitor registered with the profile manager tells it when contents start
// and finish; the finish prepares a verdict that the next Finish event of
// category Game confirms. Difficulty changes are counted from the Change
// events of category Difficulty.

#include "Core/Source/AchievementEventInfo.h"
#include "Core/Source/GameObjects/Achievements/Achievement.h"
#include "Core/Source/Profile/ProfileMonitorBase.h"
#include "Include/Reference/ReferencePtr.h"

#include <cstdint>
#include <memory>
#include <string>

namespace zk {

class CFinishGameAchievement;
class CPredefinedGameDifficulty;
class CProject_GameContent;
class IProfile;

// Forwards the starts and finishes of game contents to its achievement,
// held weakly: once the achievement is gone the monitor does nothing.
class FinishGameAchievementProfileMonitor : public CProfileMonitorBase {
public:
    explicit FinishGameAchievementProfileMonitor(std::weak_ptr<CFinishGameAchievement> achievement)
        : m_Achievement(std::move(achievement)) {}

    void OnGameContentStarted(const std::shared_ptr<IProfile>& profile, const std::string& content) override;
    void OnGameContentEnded(const std::shared_ptr<IProfile>& profile, const std::string& content) override;

private:
    std::weak_ptr<CFinishGameAchievement> m_Achievement;
};

class CFinishGameAchievement : public CAchievement {
    ZK_RTTI_CLASS(CFinishGameAchievement)

public:
    // Values of "Game Mode": 0 accepts any difficulty; 1 to 3 the mode the
    // profile's difficulty number gives (0 gives 1, 1 gives 2, 2 and 3 give 3).
    static constexpr int32_t kAnyMode = 0;
    // The mode of a difficulty number outside 0 to 3: it matches no mode,
    // so only "Game Mode" 0 accepts it.
    static constexpr int32_t kNoMode = -1;
    // The mode assumed when there is no profile.
    static constexpr int32_t kModeWithoutProfile = 2;

    CFinishGameAchievement() = default;

    // The base step, then the monitor joins the profile manager.
    void InitializeAchievement() override;
    // The monitor leaves the profile manager, then the base step.
    void Uninitialize() override;
    // Finish/Game answers the prepared verdict (and consumes it);
    // Change/Difficulty counts a change; everything else is Pending.
    int32_t Notify(const std::shared_ptr<CAchievementContainer>& container,
                   const SAchievementEventInfo& event) override;
    void ResetState() override;
    // The retired "Content Type" (0 SE, 1 CE, 2 Extras) becomes "Content Name".
    void LoadMissingField(const std::string& name, const std::string& group, const std::string& value) override;

    // A content started: tracked when nothing is tracked and it is the
    // content of "Content Name" (or that is empty).
    void NotifyGameStarted(const std::shared_ptr<IProfile>& profile, const std::string& content);
    // The tracked content finished: the verdict is prepared.
    void NotifyGameFinished(const std::shared_ptr<IProfile>& profile, const std::string& content);

    // The mode a profile difficulty number gives (kNoMode outside 0 to 3).
    static int32_t ModeOfDifficulty(int32_t difficulty);
    int32_t GetFinishVerdict() const { return m_FinishVerdict; }
    const std::shared_ptr<FinishGameAchievementProfileMonitor>& GetProfileMonitor() const { return m_ProfileMonitor; }

    int32_t m_GameMode = kAnyMode;                                  // "Game Mode"
    reference_ptr<CPredefinedGameDifficulty> m_PredefinedGameMode;  // "Predefined Game Mode"
    bool m_AllowHigherMode = false;                                 // "Allow Higher Mode"
    reference_ptr<CProject_GameContent> m_ContentName;              // "Content Name"
    std::string m_GameContentName;                                  // "Game Content Name"
    int32_t m_DifficultyChangeCount = 0;                            // "Difficulty Change Count"

private:
    // The verdict of the predefined difficulty: whether the profile's level
    // is the required one (or a harder one when allowed).
    bool MeetsPredefinedMode(const std::shared_ptr<IProfile>& profile,
                             const std::shared_ptr<CPredefinedGameDifficulty>& required) const;
    bool MeetsGameMode(const std::shared_ptr<IProfile>& profile) const;

    int32_t m_FinishVerdict = EAchievementState::Pending;
    std::shared_ptr<FinishGameAchievementProfileMonitor> m_ProfileMonitor;
    // The profile manager the monitor was added to.
    std::weak_ptr<IProfileManager> m_MonitoredManager;
};

}  // namespace zk

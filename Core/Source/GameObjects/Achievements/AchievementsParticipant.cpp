// The achievements take part in the game flow: game events from the project
// and the scene queue up in the project's achievements, which deliver them
// once a frame (and whenever the project asks, such as before a save or when
// a content unloads), and write their state when the game is saved.

#include "Core/Source/AchievementEventInfo.h"
#include "Core/Source/ProjectObjects/Project.h"
#include "Core/Source/ProjectObjects/ProjectAchievements.h"
#include "Core/Source/ProjectObjects/ProjectGameContent.h"
#include "Core/Source/ProjectObjects/ProjectParticipants.h"

namespace zk {
namespace {

class CAchievementsParticipant : public CProjectParticipant {
public:
    CAchievementsParticipant() : CProjectParticipant("Achievements", ParticipantRank::AfterKeyCases + 100) {}

    void OnFrame(CProject& project, float) override { OnProcessGameEvents(project); }
    void OnProcessGameEvents(CProject& project) override {
        if (std::shared_ptr<CProject_Achievements> achievements = project.GetAchievements())
            achievements->ProcessQueue();
    }
    void OnGameEvent(CProject& project, const SAchievementEventInfo& info) override {
        if (std::shared_ptr<CProject_Achievements> achievements = project.GetAchievements()) achievements->Notify(info);
    }
    // Events of the switch that starts a content (entering its first
    // location) come before the next delivery: they are stamped with the
    // new content's time, not taken for events without a content.
    void OnGameContentChanging(CProject& project, const std::shared_ptr<CProject_GameContent>&,
                               const std::shared_ptr<CProject_GameContent>& next) override {
        if (std::shared_ptr<CProject_Achievements> achievements = project.GetAchievements())
            achievements->PublishGameTime(next ? next->GetGameTime() : 0, next ? next->GetAllowAchievements() : true,
                                          next != nullptr);
    }
    void OnSaveGame(CProject& project) override {
        std::shared_ptr<CProject_Achievements> achievements = project.GetAchievements();
        if (achievements && achievements->IsSaveNeeded()) achievements->SaveState();
    }
};

}  // namespace

ZK_PROJECT_PARTICIPANT(CAchievementsParticipant);

}  // namespace zk

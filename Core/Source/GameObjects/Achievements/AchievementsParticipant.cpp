// The achievements take part in the game flow: game events from the project
// and the scene queue up in the project's achievements, which deliver them
// once a frame (and whenever the project asks, such as before a save or when
// a content unloads), and write their state when the game is saved.

#include "Core/Source/AchievementEventInfo.h"
#include "Core/Source/ProjectObjects/Project.h"
#include "Core/Source/ProjectObjects/ProjectAchievements.h"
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
    void OnSaveGame(CProject& project) override {
        std::shared_ptr<CProject_Achievements> achievements = project.GetAchievements();
        if (achievements && achievements->IsSaveNeeded()) achievements->SaveState();
    }
};

}  // namespace

ZK_PROJECT_PARTICIPANT(CAchievementsParticipant);

}  // namespace zk

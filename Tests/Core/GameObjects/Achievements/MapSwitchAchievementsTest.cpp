// Map switches report entering and leaving levels and chapters to the
// project's achievements, which deliver them to the container the next
// frame; objects report through their project, and the run before a save
// delivers the queue; the feature pack's services learn where to show their
// achievement notifications.

#include "Tests/Support/Game/ChapterGame.h"

#include "Core/Source/GameObjects/Achievements/AchievementContainer.h"
#include "Core/Source/Morl.h"
#include "Core/Source/ProjectObjects/ProjectAchievements.h"
#include "Include/RTTI/ClassRegistration.h"
#include "Tests/Support/Game/FeaturePackStandIn.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace projecttest {

// Writes every event it is offered as "<event> <category> <object>".
class CSwitchEventRecorder : public zk::CAchievementContainer {
    ZK_RTTI_CLASS(CSwitchEventRecorder)
public:
    CSwitchEventRecorder() = default;
    int NotifyAchievements(const zk::SAchievementEventInfo& event) override {
        if (event.category == zk::EAchievementCategory::Level || event.category == zk::EAchievementCategory::Chapter) {
            const char* what = event.event == zk::EAchievementEvent::Enter   ? "enter"
                               : event.event == zk::EAchievementEvent::Leave ? "leave"
                                                                             : "other";
            const char* category = event.category == zk::EAchievementCategory::Level ? "level" : "chapter";
            lines.push_back(std::string(what) + " " + category + " " + (event.object ? event.object->GetName() : "-"));
            senders.push_back(event.sender ? event.sender->GetName() : "");
            timed.push_back(event.hasTime);
        }
        return kHandled;
    }
    static void Clear() {
        lines.clear();
        senders.clear();
        timed.clear();
    }
    static inline std::vector<std::string> lines;
    static inline std::vector<std::string> senders;
    static inline std::vector<bool> timed;
};

ZK_RTTI_IMPLEMENT_NO_FIELDS(CSwitchEventRecorder, zk::CAchievementContainer, 0)

namespace {

using Lines = std::vector<std::string>;

// The chapter game with the recording container.
struct RecordedChapterGame : ChapterGame {
    explicit RecordedChapterGame(int notificationPosition = -1)
        : ChapterGame(CSwitchEventRecorder::GetStaticTypeInfo(), notificationPosition) {
        CSwitchEventRecorder::Clear();
    }
};

TEST(MapSwitchAchievements, LevelsAndChaptersAreEnteredAndLeftInTheSwitchesOrder) {
    RecordedChapterGame game;
    ASSERT_TRUE(game.project);
    ASSERT_TRUE(game.project->GetAchievements());
    ASSERT_TRUE(game.project->GetAchievements()->GetContainer());

    game.Take("Play");
    ASSERT_EQ(game.NodeName(), "Level1");
    EXPECT_EQ(CSwitchEventRecorder::lines, (Lines{"enter chapter Chapter1", "enter level Level1"}));

    CSwitchEventRecorder::lines.clear();
    game.Take("Next");
    ASSERT_EQ(game.NodeName(), "Level2");
    EXPECT_EQ(CSwitchEventRecorder::lines, (Lines{"leave level Level1", "enter level Level2"}))
        << "the chapter goes on: it is neither left nor entered again";

    CSwitchEventRecorder::lines.clear();
    game.Take("Next");
    ASSERT_EQ(game.NodeName(), "Level3");
    EXPECT_EQ(CSwitchEventRecorder::lines,
              (Lines{"leave level Level2", "leave chapter Chapter1", "enter chapter Chapter2", "enter level Level3"}));

    CSwitchEventRecorder::lines.clear();
    game.Take("ToMenu");
    ASSERT_EQ(game.NodeName(), "MainMenu");
    EXPECT_EQ(CSwitchEventRecorder::lines, (Lines{"leave level Level3", "leave chapter Chapter2"}));

    // The project sends them; the achievements stamped each with the game time.
    ASSERT_FALSE(CSwitchEventRecorder::senders.empty());
    for (const std::string& sender : CSwitchEventRecorder::senders) EXPECT_EQ(sender, game.project->GetName());
    for (bool timed : CSwitchEventRecorder::timed) EXPECT_TRUE(timed);
}

TEST(MapSwitchAchievements, ObjectsReportThroughTheirProjectAndASaveDeliversTheQueueFirst) {
    RecordedChapterGame game;
    ASSERT_TRUE(game.project);
    game.Take("Play");
    ASSERT_EQ(game.NodeName(), "Level1");
    CSwitchEventRecorder::Clear();
    zk::HierarchyObjectPtr switcher = FindNamed(game.Current(), "Next");
    ASSERT_TRUE(switcher);
    // An object of the map reports with a time of its own; the achievements
    // of its project queue it.
    zk::HierarchyObjectPtr level = game.project->GetCurrentNode()->GetObjectSelf();
    zk::CHierarchyObject::NotifyAchievementEvent(switcher, zk::EAchievementEvent::Enter,
                                                 zk::EAchievementCategory::Level, level, 2.5f);
    EXPECT_EQ(game.project->GetAchievements()->GetQueuedCount(), 1u);
    // An object outside any project reports to nobody.
    std::shared_ptr<zk::CHierarchy> side = zk::CMorl::Morl()->CreateHierarchy(false, false);
    zk::HierarchyObjectPtr stray = side->CreateObject(zk::CHierarchyObject::GetStaticTypeInfo(), "Stray", nullptr);
    zk::CHierarchyObject::NotifyAchievementEvent(stray, zk::EAchievementEvent::Leave, zk::EAchievementCategory::Level,
                                                 stray, -1.0f);
    EXPECT_EQ(game.project->GetAchievements()->GetQueuedCount(), 1u);
    side->Finalize();

    // The run before a save delivers what is queued, without a frame.
    game.project->FastForwardBeforeSaveGame(0);
    EXPECT_EQ(CSwitchEventRecorder::lines, (Lines{"enter level Level1"}));
    EXPECT_EQ(CSwitchEventRecorder::senders, (std::vector<std::string>{"Next"}));
    EXPECT_EQ(game.project->GetAchievements()->GetQueuedCount(), 0u);
}

TEST(FeaturePackReports, TheAchievementsGiveEachListedServiceItsNotificationPosition) {
    auto pack = std::make_shared<ReportingPack>();
    PackInstalled installed(pack);
    RecordedChapterGame game(3);
    ASSERT_TRUE(game.project);
    auto achievements = game.project->GetAchievements();
    ASSERT_TRUE(achievements);
    ASSERT_FALSE(pack->store->positions.empty()) << "the node applied the positions when it loaded";
    EXPECT_EQ(pack->store->positions.back(), 3);
    const size_t before = pack->store->positions.size();
    achievements->ApplyNotificationPositions();
    EXPECT_EQ(pack->store->positions.size(), before + 1) << "one listed pair names a service the pack has";

    // Without a pack nothing is applied and nothing fails.
    zk::CMorl::Morl()->SetFeaturePack(nullptr);
    achievements->ApplyNotificationPositions();
    EXPECT_EQ(pack->store->positions.size(), before + 1);
}

}  // namespace
}  // namespace projecttest

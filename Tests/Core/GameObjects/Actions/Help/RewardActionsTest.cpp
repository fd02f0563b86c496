// The achievement and collectible actions on achievements below a real
// container, written by the engine's writer and loaded back: contributions
// sent through a real project's achievements and counted up to "Count" when
// they are delivered, nothing more once completed, the test requests in full
// and by step, and the messages of unset targets.

#include "Core/Source/AchievementEventInfo.h"
#include "Core/Source/GameObjects/Achievements/AchievementContainer.h"
#include "Core/Source/GameObjects/Collectibles/Collectible.h"
#include "Core/Source/GameObjects/Achievements/EventAchievement.h"
#include "Core/Source/GameObjects/Actions/Help/TestCollectAchievementAction.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Tests/Core/GameObjects/Actions/Help/HelpActionTestSupport.h"
#include "Tests/Support/Game/AchievementsProject.h"
#include "Tests/Support/LogCapture.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace helpactionstest {
namespace {

using actiontest::ActionWorld;
using actiontest::LogLines;

// The identity of a layout's object as reference text.
std::string RewardIdentity(const std::shared_ptr<zk::CHierarchyObject>& object) {
    return zk::MORL_GUID::ToString(*object->GetGuid());
}

TEST(RewardActions, CollectAchievementCountsUpToCountAndFiresAfterwards) {
    ActionWorld world;
    std::string collector;
    projecttest::AchievementsProject achievements(
        world.Project(), [&collector](projecttest::AchievementsLayout& layout) {
            auto made = layout.map.Add<zk::CEventAchievement>("Collector", layout.container->GetObjectSelf());
            made->m_Count = 2;
            // Not unique: the one action contributes on every click.
            made->m_Unique = false;
            collector = RewardIdentity(made);
        });
    ASSERT_TRUE(achievements.Ready());
    achievements.Play("Content_SE");
    zk::HierarchyObjectPtr action = AddClickAction(world, "CCollectAchievementAction");
    ASSERT_TRUE(action && world.Set(action, "Achievement", collector));
    ASSERT_TRUE(world.SaveAndLoad());
    auto loaded = achievements.Get<zk::CEventAchievement>("Collector");
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->m_LastState, zk::EAchievementState::Pending);
    const struct {
        float progress;
        int repetitions;
        int state;
    } steps[] = {
        {0.5f, 1, zk::EAchievementState::Possible},
        {1.0f, 2, zk::EAchievementState::Completed},
        {1.0f, 2, zk::EAchievementState::Completed},  // completed: nothing new is sent
    };
    LogLines lines;
    for (const auto& step : steps) {
        const int before = loaded->m_RepetitionCount;
        SHelpClick click = ClickHelp(world);
        EXPECT_TRUE(click.fired);
        EXPECT_EQ(click.heard, 1u);
        EXPECT_EQ(loaded->m_RepetitionCount, before) << "counted when the project delivers the event";
        achievements.Deliver();
        EXPECT_FLOAT_EQ(loaded->GetProgress(), step.progress);
        EXPECT_EQ(loaded->m_RepetitionCount, step.repetitions);
        EXPECT_EQ(loaded->m_LastState, step.state);
    }
    EXPECT_TRUE(lines.Errors().empty());
}

TEST(RewardActions, CollectCollectibleCollectsItOnce) {
    ActionWorld world;
    std::string feather;
    projecttest::AchievementsProject achievements(world.Project(), [&feather](projecttest::AchievementsLayout& layout) {
        feather = RewardIdentity(layout.map.Add<zk::CCollectible>("Feather", layout.container->GetObjectSelf()));
    });
    ASSERT_TRUE(achievements.Ready());
    achievements.Play("Content_SE");
    zk::HierarchyObjectPtr action = AddClickAction(world, "CCollectCollectibleAction");
    ASSERT_TRUE(action && world.Set(action, "Collectible", feather));
    ASSERT_TRUE(world.SaveAndLoad());
    auto loaded = achievements.Get<zk::CCollectible>("Feather");
    ASSERT_TRUE(loaded);
    EXPECT_FALSE(loaded->IsCompleted());
    for (int i = 0; i < 2; ++i) {
        SHelpClick click = ClickHelp(world);
        EXPECT_TRUE(click.fired) << "also when collected already";
        EXPECT_EQ(click.heard, 1u);
        achievements.Deliver();
        EXPECT_TRUE(loaded->IsCompleted());
        EXPECT_EQ(achievements.Container()->GetStoredState(loaded), zk::EAchievementState::Completed);
    }
}

TEST(RewardActions, UnsetTargetsAreReportedAndNotFired) {
    const struct {
        const char* className;
        const char* message;
    } rows[] = {
        {"CCollectAchievementAction", "Failed to collect event achievement. Target is not set."},
        {"CCollectCollectibleAction", "Failed to collect Collectible. Target is not set."},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.className);
        ActionWorld world;
        ASSERT_TRUE(AddClickAction(world, row.className));
        ASSERT_TRUE(world.SaveAndLoad());
        zk::TestSupport::LogCapture capture;
        SHelpClick click = ClickHelp(world);
        EXPECT_FALSE(click.fired);
        EXPECT_EQ(click.heard, 0u);
        ASSERT_EQ(capture.Messages('e'), std::vector<std::string>{row.message});
        for (const auto& entry : capture.Entries())
            if (entry.kind == 'e') EXPECT_EQ(entry.level, 0) << "channel 0";
    }
}

TEST(RewardActions, TestCollectSendsFullOrStepRequestsToTheResolvedEntries) {
    const struct {
        const char* name;
        bool full;
        std::vector<const char*> entries;  // "A" (Count 3), "B" (Count 3), "Gone" (deleted after loading)
        bool fired;
        float progressA;
        float progressB;
    } rows[] = {
        {"full", true, {"A", "B"}, true, 1.0f, 1.0f},
        {"step", false, {"A", "Gone"}, true, 1.0f / 3.0f, 0.0f},
        {"only a deleted entry", true, {"Gone"}, false, 0.0f, 0.0f},
        {"empty list", true, {}, false, 0.0f, 0.0f},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        ActionWorld world;
        zk::HierarchyObjectPtr container = world.Add("CAchievementContainer", "Achievements");
        std::map<std::string, zk::HierarchyObjectPtr> made;
        for (const char* name : {"A", "B", "Gone"}) {
            made[name] = world.Add("CEventAchievement", name, container);
            ASSERT_TRUE(made[name] && world.Set(made[name], "Count", "3"));
        }
        zk::HierarchyObjectPtr action = AddClickAction(world, "CTestCollectAchievementAction");
        ASSERT_TRUE(action);
        auto test =
            zk::rtti_pointer_cast<zk::CTestCollectAchievementAction>(zk::CHierarchyObject::From(action)->GetSelf());
        ASSERT_TRUE(test);
        EXPECT_TRUE(test->m_Target.empty()) << "created with an empty list";
        ASSERT_TRUE(world.Set(action, "Full Collect", row.full ? "true" : "false"));
        for (const char* name : row.entries)
            test->m_Target.emplace_back(zk::CHierarchyObject::From(made[name])->GetSelf());
        std::shared_ptr<zk::CHierarchy> map = world.SaveAndLoad();
        ASSERT_TRUE(map);
        map->DestroyObject(world.Find("Gone"));
        SHelpClick click = ClickHelp(world);
        EXPECT_EQ(click.fired, row.fired);
        EXPECT_EQ(click.heard, row.fired ? 1u : 0u);
        EXPECT_FLOAT_EQ(world.FindAs<zk::CEventAchievement>("A")->GetProgress(), row.progressA);
        EXPECT_FLOAT_EQ(world.FindAs<zk::CEventAchievement>("B")->GetProgress(), row.progressB);
    }
}

}  // namespace
}  // namespace helpactionstest

// The lock pick paused between two stages: the end delay of the stage that
// has just opened goes on during the pause, the resume gives input back to
// the stages still to open only, and the lock is played to its end.

#include "Tests/ZarnelMinigames/InteractiveObjects/LockPick/LockPickWorld.h"

#include <gtest/gtest.h>

#include <vector>

namespace iptest {
namespace {

using Rv1Stages = std::vector<int>;

SIpOptions Rv1LatchedFirstStage(float latch) {
    SIpOptions options;
    options.stages[0].latch = latch;
    return options;
}

// Stages 2 and 3 (both from -1.0 to a target of 0) opened by drags.
void Rv1PlayStagesTwoAndThree(IpWorld& world) {
    ASSERT_TRUE(world.kit.RunUntil([&] { return world.ActiveStages() == Rv1Stages{2}; }, 2.0f));
    world.Turn(2, 0.0f, -1.0f, 2);
    ASSERT_TRUE(world.kit.RunUntil([&] { return world.ActiveStages() == Rv1Stages{3}; }, 1.0f));
    world.Turn(3, 0.0f, -1.0f, 2);
    ASSERT_TRUE(world.kit.RunUntil([&] { return world.LockPick()->IsFinished(); }, 1.0f));
}

TEST(Rv1IpPause, AResumeDuringAnEndDelayGivesInputOnlyToTheStagesStillToOpen) {
    IpWorld world(Rv1LatchedFirstStage(1.0f));
    ASSERT_TRUE(world.Start());
    world.Launch();
    world.Turn(1, 0.0f, -1.0f, 1);
    ASSERT_TRUE(world.ActiveStages().empty()) << "stage 1 ends at once, its latch runs";

    world.kit.Deactivate(*world.LockPick());
    ASSERT_FALSE(world.LockPick()->IsActive());
    for (int i = 1; i <= 3; ++i) EXPECT_TRUE(world.Area(i)->IsNoInput()) << i;
    world.Launch();
    ASSERT_TRUE(world.LockPick()->IsActive());
    EXPECT_TRUE(world.ActiveStages().empty()) << "the resume activates nothing while the delay runs";
    EXPECT_TRUE(world.Area(1)->IsNoInput()) << "the stage that has opened stays closed to input";
    EXPECT_FALSE(world.Area(2)->IsNoInput());
    EXPECT_FALSE(world.Area(3)->IsNoInput());

    Rv1PlayStagesTwoAndThree(world);
    EXPECT_EQ(world.Fired(1, "OnDragEnd"), 1u);
    EXPECT_EQ(world.Fired(2, "OnDragEnd"), 1u);
    EXPECT_EQ(world.Fired(3, "OnDragEnd"), 1u);
    for (int i = 1; i <= 3; ++i) EXPECT_FALSE(world.HasHook(i)) << i;
}

TEST(Rv1IpPause, AStageActivatedDuringThePauseTakesInputOnlyAfterTheResume) {
    IpWorld world(Rv1LatchedFirstStage(0.5f));
    ASSERT_TRUE(world.Start());
    world.Launch();
    world.Turn(1, 0.0f, -1.0f, 1);
    world.kit.Deactivate(*world.LockPick());
    ASSERT_TRUE(world.kit.RunUntil([&] { return world.ActiveStages() == Rv1Stages{2}; }, 1.5f))
        << "the end delay runs on during the pause";
    EXPECT_FALSE(world.LockPick()->IsActive());
    EXPECT_TRUE(world.HasHook(2));
    EXPECT_TRUE(world.Area(2)->IsNoInput());
    world.ClickArea(2);
    world.kit.Advance(0.3f);
    EXPECT_NEAR(world.Rotation(2), -1.0f, 1e-5f) << "a paused lock takes no input";

    world.Launch();
    EXPECT_EQ(world.ActiveStages(), Rv1Stages{2});
    EXPECT_TRUE(world.Area(1)->IsNoInput());
    EXPECT_FALSE(world.Area(2)->IsNoInput());
    EXPECT_FALSE(world.Area(3)->IsNoInput());
    size_t hooks = 0;
    for (zk::CHierarchyObject* child : world.Stage(2)->GetChildren())
        if (child->GetName() == zk::CInteractiveLockPickStage::kHintHookName) ++hooks;
    EXPECT_EQ(hooks, 1u) << "the resume makes no second hook";
    Rv1PlayStagesTwoAndThree(world);
}

}  // namespace
}  // namespace iptest

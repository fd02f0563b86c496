// The lock pick played through the low-level input queue: drags around the
// elements, clicks on the drag areas, the stage-to-stage flow and its end.

#include "Core/Source/HierarchyAndObjects/Transform2DMath.h"
#include "Core/Source/Objects/Scenario.h"
#include "Tests/Support/Minigames/KitJournal.h"
#include "Tests/ZarnelMinigames/InteractiveObjects/LockPick/LockPickWorld.h"

#include <gtest/gtest.h>

#include <cmath>

namespace iptest {
namespace {

using Stages = std::vector<int>;

const std::vector<std::string> kIpTriggers = {"Minigame started", "Minigame stopped", "Minigame finished",
                                              "Minigame skipped"};

SIpOptions IpThreeStages() {
    SIpOptions options;
    options.stages[0].latch = 0.5f;
    return options;
}

// Target 0, tolerance pi/6, the element at -1.0: one move of the pointer
// by -0.6 about it turns the element to -0.4, inside the tolerance.
TEST(IpDrag, ReachingTheTargetEndsTheStageAtOnceAndSnapsOntoIt) {
    IpWorld world(IpThreeStages());
    ASSERT_TRUE(world.Start());
    world.Launch();
    ASSERT_EQ(world.ActiveStages(), Stages{1});
    EXPECT_TRUE(world.HasHook(1));
    world.Press(world.At(1, 0.0f));
    EXPECT_EQ(world.Fired(1, "OnDragStart"), 1u);
    EXPECT_TRUE(world.Stage(1)->IsDragging());
    world.MoveTo(world.At(1, -0.6f));
    EXPECT_TRUE(world.ActiveStages().empty()) << "the stage ends within the update";
    EXPECT_FALSE(world.HasHook(1));
    EXPECT_FALSE(world.Stage(1)->IsDragging());
    EXPECT_TRUE(world.Area(1)->IsNoInput());
    EXPECT_EQ(world.Fired(1, "OnDragEnd"), 1u);
    EXPECT_GE(world.Rotation(1), -0.4f - 1e-4f);
    EXPECT_LT(world.Rotation(1), 0.0f) << "the snap takes 0.1 s";
    ASSERT_TRUE(world.Latch(1));
    EXPECT_TRUE(world.Latch(1)->IsPlaying());
    world.Release(world.At(1, -0.6f));
    EXPECT_EQ(world.Fired(1, "OnDragEnd"), 1u) << "the release reaches the stage no more";
    world.kit.Advance(0.1f);
    EXPECT_NEAR(world.Rotation(1), 0.0f, 1e-5f);
    world.kit.Advance(0.3f);
    EXPECT_TRUE(world.ActiveStages().empty()) << "the latch scenario plays for 0.5 s";
    world.kit.Advance(0.15f);
    EXPECT_EQ(world.ActiveStages(), Stages{2});
    EXPECT_TRUE(world.HasHook(2));
    EXPECT_FALSE(world.Area(2)->IsNoInput());
}

TEST(IpDrag, TheElementFollowsThePointerAndTheReleaseEndsTheDrag) {
    IpWorld world;
    ASSERT_TRUE(world.Start());
    world.Launch();
    world.Turn(1, 0.0f, 0.5f, 5);
    // The pointer turned anticlockwise on the screen: the element with it.
    EXPECT_NEAR(world.Rotation(1), -1.5f, 1e-4f);
    EXPECT_EQ(world.ActiveStages(), Stages{1});
    EXPECT_FALSE(world.Stage(1)->IsDragging());
    EXPECT_TRUE(world.Stage(1)->IsMoved());
    EXPECT_EQ(world.Fired(1, "OnDragStart"), 1u);
    EXPECT_EQ(world.Fired(1, "OnDragEnd"), 1u);
    EXPECT_EQ(world.Fired(1, "OnClick"), 0u) << "the click that ends a real drag is ignored";
    world.kit.Advance(0.5f);
    EXPECT_NEAR(world.Rotation(1), -1.5f, 1e-4f) << "no click step after the drag";
    // Back the other way, past the start: the target is reached on the
    // way, and the rest of the drag no longer reaches the stage.
    world.Turn(1, 0.0f, -1.5f, 15);
    EXPECT_FALSE(world.Stage(1)->IsStageActive());
    EXPECT_EQ(world.Fired(1, "OnDragEnd"), 2u);
    EXPECT_TRUE(world.kit.RunUntil([&] { return world.ActiveStages() == Stages{2}; }, 1.0f));
    EXPECT_NEAR(world.Rotation(1), 0.0f, 1e-5f);
}

TEST(IpDrag, ADragUnderFiveDegreesKeepsTheClick) {
    IpWorld world;
    ASSERT_TRUE(world.Start());
    world.Launch();
    world.Turn(1, 0.0f, -0.05f, 1);
    EXPECT_FALSE(world.Stage(1)->IsMoved());
    EXPECT_EQ(world.Fired(1, "OnClick"), 1u) << "the touch's click goes through";
    world.kit.Advance(0.3f);
    EXPECT_NEAR(world.Rotation(1), zk::CInteractiveLockPickStage::WrapAngle(-0.95f + 0.2617994f), 1e-4f);
}

struct SIpClickCase {
    const char* what;
    float rotation;
    float expected;
    bool ends;
};

TEST(IpClick, AClickTurnsOneStepForwardOrOntoATargetAtMostOneStepAhead) {
    const SIpClickCase cases[] = {
        {"0.2 short of the target: onto it", -0.2f, 0.0f, true},
        {"0.2 past the target: a step further away", 0.2f, 0.2f + 0.2617994f, false},
        {"exactly one step short", -0.2617994f, 0.0f, true},
        {"past pi: the short way round", 3.0f, 3.0f + 0.2617994f - 2.0f * kIpPi, false},
    };
    for (const SIpClickCase& c : cases) {
        SCOPED_TRACE(c.what);
        SIpOptions options;
        options.stages[0].rotation = c.rotation;
        options.stages[0].delta = 0.1f;
        IpWorld world(options);
        ASSERT_TRUE(world.Start());
        world.Launch();
        ASSERT_EQ(world.ActiveStages(), Stages{1});
        world.ClickArea(1);
        EXPECT_EQ(world.Fired(1, "OnClick"), 1u);
        world.kit.Advance(0.1f);
        EXPECT_EQ(world.ActiveStages(), Stages{1}) << "the turn takes 0.2 s";
        const float halfway = zk::AngleDifference(c.rotation, world.Rotation(1));
        const float whole = zk::AngleDifference(c.rotation, c.expected);
        EXPECT_GT(halfway * whole, 0.0f) << "turning the short way";
        EXPECT_LT(std::fabs(halfway), std::fabs(whole));
        world.kit.Advance(0.15f);
        // The turn ends on the angle, perhaps a whole turn away.
        EXPECT_NEAR(zk::CInteractiveLockPickStage::WrapAngle(world.Rotation(1) - c.expected), 0.0f, 1e-4f);
        EXPECT_EQ(world.ActiveStages().empty(), c.ends);
    }
}

TEST(IpClick, AClickOnALaterStageTurnsItsElementAndEndsNothing) {
    SIpOptions options;
    options.stages[1].rotation = -0.2f;
    options.stages[1].delta = 0.1f;
    IpWorld world(options);
    ASSERT_TRUE(world.Start());
    world.Launch();
    world.ClickArea(2);
    world.kit.Advance(0.3f);
    EXPECT_NEAR(world.Rotation(2), 0.0f, 1e-4f);
    EXPECT_EQ(world.ActiveStages(), Stages{1});
    EXPECT_FALSE(world.HasHook(2));
    // Once stage 1 is solved, stage 2 is in target when it becomes active:
    // it ends at once, without a hook, and stage 3 follows.
    world.Turn(1, 0.0f, -1.0f, 1);
    ASSERT_TRUE(world.ActiveStages().empty());
    bool hooked = false;
    EXPECT_TRUE(world.kit.RunUntil(
        [&] {
            hooked = hooked || world.HasHook(2) || world.Stage(2)->IsStageActive();
            return world.ActiveStages() == Stages{3};
        },
        1.0f));
    EXPECT_FALSE(hooked) << "stage 2 ended within its activation";
    EXPECT_TRUE(world.Area(2)->IsNoInput());
}

TEST(IpStages, ElementsAlreadyInTargetOpenTheLockStageAfterStageWithoutInput) {
    SIpOptions options;
    for (SIpStage& stage : options.stages) stage.rotation = 0.3f;
    IpWorld world(options);
    ASSERT_TRUE(world.Start());
    world.kit.ListenTo(world.LockPick(), kIpTriggers);
    world.Launch();
    bool hooked = false;
    ASSERT_TRUE(world.kit.RunUntil(
        [&] {
            for (int i = 1; i <= 3; ++i) hooked = hooked || world.HasHook(i);
            return world.LockPick()->IsFinished();
        },
        2.0f));
    EXPECT_FALSE(hooked) << "a stage that ends at its activation gets no hint hook";
    for (int i = 1; i <= 3; ++i) {
        EXPECT_TRUE(world.Area(i)->IsNoInput()) << i;
        EXPECT_NEAR(world.Rotation(i), 0.0f, 1e-5f) << i;
    }
    EXPECT_EQ(mgkit::Journal::Count("trigger Minigame finished LockPick"), 1u);
    EXPECT_LE(world.kit.GameTime(), 2000);
}

TEST(IpStages, TheLastStageEndingFinishesTheLockPickAfterItsDelay) {
    SIpOptions options;
    options.stages.resize(1);
    IpWorld world(options);
    ASSERT_TRUE(world.Start());
    world.kit.ListenTo(world.LockPick(), kIpTriggers);
    world.Launch();
    EXPECT_EQ(mgkit::Journal::Count("trigger Minigame started LockPick"), 1u);
    world.Press(world.At(1, 0.0f));
    world.MoveTo(world.At(1, -1.0f));
    EXPECT_FALSE(world.Stage(1)->IsStageActive());
    EXPECT_FALSE(world.LockPick()->IsFinished());
    world.kit.Advance(0.05f);
    EXPECT_FALSE(world.LockPick()->IsFinished()) << "the end delay is at least 0.1 s";
    world.kit.Advance(0.1f);
    EXPECT_TRUE(world.LockPick()->IsFinished());
    EXPECT_FALSE(world.LockPick()->IsActive());
    EXPECT_EQ(mgkit::Journal::Count("trigger Minigame finished LockPick"), 1u);
}

}  // namespace
}  // namespace iptest

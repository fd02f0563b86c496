// The lock pick across the game's real save and load into fresh objects,
// and across a pause and a resume: what it made at run time (the drag
// areas' connections and input flags, the active stage's hook, the running
// end delay) comes back with the objects, and the lock is played to its end.

#include "Tests/Support/Minigames/KitJournal.h"
#include "Tests/ZarnelMinigames/InteractiveObjects/LockPick/LockPickWorld.h"
#include "ZarnelMinigames/Source/InteractiveObjects/LockPick/InteractiveLockPickStageHintHook.h"

#include <gtest/gtest.h>

#include <vector>

namespace iptest {
namespace {

using Stages = std::vector<int>;

SIpOptions IpSaved() {
    SIpOptions options;
    options.stages[2].rotation = 2.0f;
    options.stages[2].target = 1.0f;
    return options;
}

// Stage 1 opened by a drag, stage 2 turned part of the way (-1.0 to -1.3)
// and stage 3's element turned by a click while stage 2 is active.
void IpPlayIntoStageTwo(IpWorld& world) {
    world.Launch();
    world.Turn(1, 0.0f, -1.0f, 1);
    ASSERT_TRUE(world.kit.RunUntil([&] { return world.ActiveStages() == Stages{2}; }, 1.0f));
    world.Turn(2, 0.0f, 0.3f, 3);
    world.ClickArea(3);
    world.kit.Advance(0.3f);
    ASSERT_EQ(world.ActiveStages(), Stages{2});
    ASSERT_NEAR(world.Rotation(2), -1.3f, 1e-4f);
    ASSERT_NEAR(world.Rotation(3), 2.0f + 0.2617994f, 1e-4f);
}

size_t IpHookCount(IpWorld& world, int stage) {
    size_t hooks = 0;
    for (zk::CHierarchyObject* child : world.Stage(stage)->GetChildren())
        if (zk::rtti_pointer_cast<zk::CInteractiveLockPickStageHintHook>(child->GetSelf())) ++hooks;
    return hooks;
}

// Stage 2 and then stage 3 turned onto their targets by drags.
void IpPlayToTheEnd(IpWorld& world) {
    world.Turn(2, 0.0f, -1.3f, 4);
    ASSERT_TRUE(world.kit.RunUntil([&] { return world.ActiveStages() == Stages{3}; }, 1.0f));
    // 2.26 to 1.0: the pointer turns anticlockwise by 1.26.
    world.Turn(3, 0.0f, 1.26f, 4);
    ASSERT_TRUE(world.kit.RunUntil([&] { return world.LockPick()->IsFinished(); }, 1.0f));
}

TEST(IpSave, ALockPickSavedMidStageIsStillPlayableToTheEnd) {
    IpWorld world(IpSaved());
    ASSERT_TRUE(world.Start());
    IpPlayIntoStageTwo(world);
    const std::shared_ptr<zk::CInteractiveLockPick> before = world.LockPick();
    ASSERT_TRUE(world.kit.SaveAndReload());
    const std::shared_ptr<zk::CInteractiveLockPick> after = world.LockPick();
    ASSERT_TRUE(after);
    EXPECT_NE(after, before) << "fresh objects";
    EXPECT_TRUE(after->IsActive());
    EXPECT_FALSE(after->IsFinished());
    EXPECT_FALSE(after->IsSolving());
    EXPECT_EQ(world.ActiveStages(), Stages{2});
    EXPECT_NEAR(world.Rotation(1), 0.0f, 1e-5f);
    EXPECT_NEAR(world.Rotation(2), -1.3f, 1e-4f);
    EXPECT_NEAR(world.Rotation(3), 2.0f + 0.2617994f, 1e-4f);
    EXPECT_TRUE(world.Area(1)->IsNoInput()) << "the ended stage takes no input";
    EXPECT_FALSE(world.Area(2)->IsNoInput());
    EXPECT_FALSE(world.HasHook(1));
    EXPECT_EQ(IpHookCount(world, 2), 1u);
    auto hook = mgkit::As<zk::CInteractiveLockPickStageHintHook>(
        world.Stage(2)->FindChild(zk::CInteractiveLockPickStage::kHintHookName));
    ASSERT_TRUE(hook);
    EXPECT_EQ(zk::CHierarchyObject::From(hook->GetHookedObject()), world.Area(2).get());

    mgkit::Journal::Clear();
    IpPlayToTheEnd(world);
    EXPECT_EQ(world.Fired(2, "OnDragEnd"), 1u) << "the loaded area reaches the loaded stage once";
    EXPECT_EQ(world.Fired(1, "OnDragEnd"), 0u);
    EXPECT_NEAR(world.Rotation(3), 1.0f, 1e-5f);
    for (int i = 1; i <= 3; ++i) EXPECT_FALSE(world.HasHook(i)) << i;
}

TEST(IpSave, ALockPickSavedInAnEndDelayGoesOnToTheNextStage) {
    IpWorld world(IpSaved());
    ASSERT_TRUE(world.Start());
    world.Launch();
    world.Turn(1, 0.0f, -1.0f, 1);
    ASSERT_TRUE(world.ActiveStages().empty());
    ASSERT_TRUE(world.kit.SaveAndReload());
    ASSERT_TRUE(world.kit.RunUntil([&] { return world.ActiveStages() == Stages{2}; }, 1.0f));
    EXPECT_TRUE(world.HasHook(2));
    IpPlayToTheEnd(world);
}

TEST(IpSave, APauseAndAResumeKeepTheStageAndPrepareNoEndedOne) {
    IpWorld world(IpSaved());
    ASSERT_TRUE(world.Start());
    IpPlayIntoStageTwo(world);
    world.kit.Deactivate(*world.LockPick());
    EXPECT_FALSE(world.LockPick()->IsActive());
    for (int i = 1; i <= 3; ++i) EXPECT_TRUE(world.Area(i)->IsNoInput()) << i;
    world.ClickArea(2);
    world.Turn(2, 0.0f, -1.3f, 2);
    world.kit.Advance(0.3f);
    EXPECT_NEAR(world.Rotation(2), -1.3f, 1e-4f) << "a paused lock takes no input";
    EXPECT_EQ(world.ActiveStages(), Stages{2});
    world.Launch();
    EXPECT_TRUE(world.LockPick()->IsActive());
    EXPECT_EQ(world.ActiveStages(), Stages{2}) << "the resume activates no stage";
    EXPECT_TRUE(world.Area(1)->IsNoInput());
    EXPECT_FALSE(world.Area(2)->IsNoInput());
    EXPECT_FALSE(world.Area(3)->IsNoInput());
    EXPECT_NEAR(world.Rotation(2), -1.3f, 1e-4f);
    EXPECT_EQ(IpHookCount(world, 2), 1u);
    world.ClickArea(1);
    world.kit.Advance(0.3f);
    EXPECT_NEAR(world.Rotation(1), 0.0f, 1e-5f) << "the ended stage stays where it ended";
    mgkit::Journal::Clear();
    IpPlayToTheEnd(world);
    EXPECT_EQ(world.Fired(2, "OnDragEnd"), 1u) << "one connection, whatever the launches";
}

}  // namespace
}  // namespace iptest

// The stages' hint hooks answering the game's real hint system: the search
// finds the active stage's hook, the hint effect runs from the hint button
// to the drag area, a hint solves only its own stage; without a hint button
// or a hint system no hint is shown.

#include "Core/Source/GameObjects/HintSystem/HintData.h"
#include "Core/Source/GameObjects/HintSystem/HintEffects.h"
#include "Core/Source/GameObjects/HintSystem/HintSystem.h"
#include "Core/Source/Objects/MultiFlight.h"
#include "Tests/Support/Game/ProjectWorld.h"
#include "Tests/Support/Minigames/KitJournal.h"
#include "Tests/ZarnelMinigames/InteractiveObjects/LockPick/LockPickWorld.h"
#include "ZarnelMinigames/Source/InteractiveObjects/LockPick/InteractiveLockPickStageHintHook.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace iptest {
namespace {

using Stages = std::vector<int>;

SIpOptions IpHinted(bool button = true) {
    SIpOptions options;
    options.hintSystem = true;
    options.hintButton = button;
    return options;
}

std::shared_ptr<zk::CInteractiveLockPickStageHintHook> IpHook(IpWorld& world, int stage) {
    std::shared_ptr<zk::CInteractiveLockPickStage> owner = world.Stage(stage);
    return owner ? mgkit::As<zk::CInteractiveLockPickStageHintHook>(
                       owner->FindChild(zk::CInteractiveLockPickStage::kHintHookName))
                 : nullptr;
}

// The hint effect's flights: the clones of the "AE" template under the
// effects' temporary parent.
std::vector<std::shared_ptr<zk::CMultiFlight>> IpFlights(zk::CHintSystem& hints) {
    std::shared_ptr<zk::CHierarchyObject> parent = hints.GetHintEffects().GetTempObjectsParent();
    return parent ? projecttest::ChildrenAs<zk::CMultiFlight>(*parent)
                  : std::vector<std::shared_ptr<zk::CMultiFlight>>{};
}

void IpExpectPoints(const std::vector<zk::vec2>& points, const std::vector<zk::vec2>& expected) {
    ASSERT_EQ(points.size(), expected.size());
    for (size_t i = 0; i < points.size(); ++i) {
        EXPECT_NEAR(points[i].x, expected[i].x, 1e-3f) << i;
        EXPECT_NEAR(points[i].y, expected[i].y, 1e-3f) << i;
    }
}

TEST(IpHints, TheHintRequestFindsTheActiveStagesHookAndPointsFromTheButtonToItsArea) {
    IpWorld world(IpHinted());
    ASSERT_TRUE(world.Start());
    world.Launch();
    std::shared_ptr<zk::CHintSystem> hints = world.Hints();
    ASSERT_TRUE(hints);
    ASSERT_EQ(zk::CHintSystem::GetInstance(), hints);
    bool shown = false;
    EXPECT_TRUE(hints->InvokeHint(&shown));
    EXPECT_TRUE(shown);
    ASSERT_FALSE(hints->GetFoundHints().empty());
    const std::shared_ptr<zk::SHintData> found = hints->GetFoundHints().back();
    EXPECT_EQ(found->kind, zk::SHintData::HookUse);
    ASSERT_TRUE(IpHook(world, 1));
    EXPECT_EQ(found->hook, IpHook(world, 1));
    EXPECT_EQ(zk::CHierarchyObject::From(found->hook->GetHookedObject()), world.Area(1).get());
    const std::vector<std::shared_ptr<zk::CMultiFlight>> flights = IpFlights(*hints);
    ASSERT_EQ(flights.size(), 1u);
    IpExpectPoints(flights[0]->GetReferencePoints(), {world.kit.Find<zk::CPanel>("HintButton")->GetPositionAbsolute(),
                                                      world.Area(1)->GetPositionAbsolute()});
    EXPECT_EQ(mgkit::Journal::Count("action OnShowHint LockPick"), 0u) << "the lock pick's own hint is not asked";
    EXPECT_EQ(world.ActiveStages(), Stages{1}) << "showing solves nothing";

    // Once stage 1 has ended the next request leads to stage 2.
    world.Turn(1, 0.0f, -1.0f, 1);
    ASSERT_TRUE(world.kit.RunUntil([&] { return world.ActiveStages() == Stages{2}; }, 1.0f));
    EXPECT_FALSE(IpHook(world, 1));
    EXPECT_TRUE(hints->InvokeHint(&shown));
    EXPECT_TRUE(shown);
    ASSERT_TRUE(IpHook(world, 2));
    EXPECT_EQ(hints->GetFoundHints().back()->hook, IpHook(world, 2));
}

TEST(IpHints, AHintSolvesOnlyItsOwnStage) {
    IpWorld world(IpHinted());
    ASSERT_TRUE(world.Start());
    world.Launch();
    std::shared_ptr<zk::CInteractiveLockPickStageHintHook> hook = IpHook(world, 1);
    ASSERT_TRUE(hook);
    EXPECT_TRUE(hook->CheckUseHint());
    EXPECT_EQ(hook->GetOwnerStage(), world.Stage(1));
    EXPECT_TRUE(hook->ExecuteHint());
    world.kit.Advance(0.1f);
    EXPECT_EQ(world.ActiveStages(), Stages{1}) << "the stage turns over \"Click Rotation Time\"";
    ASSERT_TRUE(world.kit.RunUntil([&] { return world.ActiveStages() == Stages{2}; }, 1.0f));
    EXPECT_NEAR(world.Rotation(1), 0.0f, 1e-5f);
    world.kit.Advance(1.0f);
    EXPECT_EQ(world.ActiveStages(), Stages{2}) << "the next stage waits for the player";
    EXPECT_NEAR(world.Rotation(2), -1.0f, 1e-5f);
    EXPECT_FALSE(world.LockPick()->IsSolving());
    EXPECT_FALSE(world.LockPick()->IsFinished());
}

TEST(IpHints, WithoutAHintButtonTheHookShowsNothing) {
    IpWorld world(IpHinted(false));
    ASSERT_TRUE(world.Start());
    world.Launch();
    std::shared_ptr<zk::CInteractiveLockPickStageHintHook> hook = IpHook(world, 1);
    ASSERT_TRUE(hook && world.Hints());
    EXPECT_FALSE(hook->ShowUseHint());
    EXPECT_TRUE(IpFlights(*world.Hints()).empty());
}

TEST(IpHints, WithoutAHintSystemTheHookShowsNothingAndTheStageGoesOn) {
    IpWorld world;
    ASSERT_TRUE(world.Start());
    world.Launch();
    ASSERT_FALSE(zk::CHintSystem::GetInstance());
    std::shared_ptr<zk::CInteractiveLockPickStageHintHook> hook = IpHook(world, 1);
    ASSERT_TRUE(hook);
    EXPECT_FALSE(hook->ShowUseHint());
    world.kit.Advance(0.5f);
    EXPECT_EQ(world.ActiveStages(), Stages{1});
    EXPECT_NEAR(world.Rotation(1), -1.0f, 1e-5f);
}

TEST(IpHints, AHookAwayFromItsStageAnswersEmpty) {
    IpWorld world;
    auto loose = mgkit::MakeAs<zk::CInteractiveLockPickStageHintHook>(world.kit.RoomScene(),
                                                                      "CInteractiveLockPickStageHintHook", "Loose");
    ASSERT_TRUE(loose);
    ASSERT_TRUE(world.Start());
    std::shared_ptr<zk::CInteractiveLockPickStageHintHook> hook =
        world.kit.Find<zk::CInteractiveLockPickStageHintHook>("Loose");
    ASSERT_TRUE(hook);
    EXPECT_FALSE(hook->GetOwnerStage());
    EXPECT_FALSE(hook->GetHookedObject());
    EXPECT_FALSE(hook->ExecuteHint());
    EXPECT_FALSE(hook->ShowUseHint());
}

}  // namespace
}  // namespace iptest

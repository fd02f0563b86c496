// The interactive-object base's life cycle in a real game: the launch runs
// Initialize once and "OnStart" once per launch, a pause and a later launch
// start again without a second Initialize, calls in the wrong state do
// nothing, a finished object is not initialised on entering, the log lines
// of the launch and of the missing reset, the finishing mechanics sound,
// and the animators' busy state and fast-forward.

#include "Tests/Core/Minigames/Framework/InteractiveWorld.h"

#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/Minigames/Core/BaseInteractiveObject.h"
#include "Core/Source/Minigames/Core/BaseInteractiveObjectHintHook.h"
#include "Core/Source/Minigames/Core/MinigameObject.h"
#include "Tests/Support/Minigames/KitJournal.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace iktest {
namespace {

using Lines = std::vector<std::string>;

const Lines kIkStart = {"trigger Minigame started", "action OnStart"};

TEST(IkLife, ALaunchTwiceInitialisesAndStartsOnceAndAResumeStartsAgainWithoutInitialize) {
    IkOptions options;
    options.startInRoom = false;
    IkWorld world(options);
    auto puzzle = world.Puzzle();
    ASSERT_TRUE(puzzle);
    ASSERT_FALSE(puzzle->IsPuzzleInitialized()) << "not entered yet";

    puzzle->DoLaunch();
    EXPECT_TRUE(puzzle->IsActive());
    EXPECT_EQ(IkWorld::Calls(*puzzle), (Lines{"Initialize idle", "Start active"}));
    EXPECT_EQ(IkWorld::Events(), kIkStart);
    EXPECT_FALSE(puzzle->IsFirstInitializationPending());
    EXPECT_FALSE(puzzle->IsFirstStartPending());
    puzzle->DoLaunch();
    EXPECT_EQ(IkWorld::Calls(*puzzle), (Lines{"Initialize idle", "Start active"})) << "a running object ignores it";
    EXPECT_EQ(IkWorld::Events(), kIkStart);

    puzzle->Stop();
    EXPECT_FALSE(puzzle->IsActive());
    EXPECT_FALSE(puzzle->IsFinished());
    puzzle->DoLaunch();
    EXPECT_TRUE(puzzle->IsActive());
    EXPECT_EQ(IkWorld::Calls(*puzzle), (Lines{"Initialize idle", "Start active", "Start active"}));
    EXPECT_EQ(IkWorld::Events(), (Lines{"trigger Minigame started", "action OnStart", "trigger Minigame stopped",
                                        "trigger Minigame started", "action OnStart"}));

    ASSERT_TRUE(world.game().Enter(mgkit::kRoom));
    EXPECT_EQ(puzzle->CountCalls("Initialize"), 1) << "entering an initialised object does not initialise it again";
}

TEST(IkLife, CallsOutsideTheRunningStateDoNothing) {
    IkWorld world;
    auto puzzle = world.Puzzle();
    ASSERT_TRUE(puzzle);
    puzzle->Finish();
    puzzle->Stop();
    puzzle->Deactivate();
    EXPECT_FALSE(puzzle->IsFinished()) << "an object never launched does not finish";
    EXPECT_FALSE(puzzle->IsActive());
    EXPECT_TRUE(IkWorld::Events().empty());

    puzzle->DoLaunch();
    ASSERT_TRUE(IkWorld::Hook(*puzzle));
    IkWorld::Hook(*puzzle)->ExecuteHint();
    ASSERT_TRUE(puzzle->IsFinished());
    const Lines ended = IkWorld::Events();
    puzzle->DoLaunch();
    puzzle->Activate();
    puzzle->Stop();
    puzzle->Finish();
    EXPECT_EQ(IkWorld::Events(), ended) << "a finished object never runs again";
    EXPECT_FALSE(puzzle->IsActive());
}

TEST(IkLife, AnObjectStoredFinishedIsNotInitialisedOnEnteringAndNeverLaunches) {
    IkOptions options;
    options.writtenFinished = true;
    IkWorld world(options);
    auto puzzle = world.Puzzle();
    ASSERT_TRUE(puzzle);
    EXPECT_TRUE(puzzle->IsFinished());
    EXPECT_FALSE(puzzle->IsPuzzleInitialized());
    world.game().Activate(*puzzle);
    puzzle->DoLaunch();
    EXPECT_FALSE(puzzle->IsActive());
    EXPECT_TRUE(puzzle->GetCalls().empty());
    EXPECT_TRUE(IkWorld::Events().empty());
}

TEST(IkLife, TheLaunchLogsTheClassAndTheHierarchy) {
    IkWorld world;
    auto plain = world.Plain();
    auto puzzle = world.Puzzle();
    ASSERT_TRUE(plain && puzzle && plain->GetHierarchyRaw());
    const std::string map = plain->GetHierarchyRaw()->GetName();
    ASSERT_FALSE(map.empty());
    plain->DoLaunch();
    puzzle->DoLaunch();
    EXPECT_TRUE(world.game().Log().Has('m', "Starting 'CBaseInteractiveObject' on hierarchy '" + map + "'"));
    EXPECT_TRUE(world.game().Log().Has('m', "Starting 'CKitTestInteractive' on hierarchy '" + map + "'"));
    const size_t lines = world.game().Log().Count("Starting 'CKitTestInteractive' on hierarchy '" + map + "'");
    puzzle->DoLaunch();
    EXPECT_EQ(world.game().Log().Count("Starting 'CKitTestInteractive' on hierarchy '" + map + "'"), lines)
        << "an ignored launch logs nothing";
}

TEST(IkLife, AResetWithoutAnImplementationOnlyWarns) {
    IkWorld world;
    auto plain = world.Plain();
    auto puzzle = world.Puzzle();
    ASSERT_TRUE(plain && puzzle);
    plain->DoLaunch();
    plain->Reset();
    EXPECT_TRUE(world.game().Log().Has('w', "Reset function not implemented in this object Plain"));
    EXPECT_TRUE(plain->IsActive()) << "the warning is all";
    puzzle->DoLaunch();
    puzzle->Reset();
    EXPECT_FALSE(world.game().Log().Contains("Reset function not implemented in this object Puzzle"));
    EXPECT_EQ(puzzle->CountCalls("Reset"), 1);
}

struct SIkSoundCase {
    const char* name;
    bool playsSounds;
    size_t played;
};

void PrintTo(const SIkSoundCase& soundCase, std::ostream* out) { *out << soundCase.name; }

class IkFinishSound : public ::testing::TestWithParam<SIkSoundCase> {};

TEST_P(IkFinishSound, TheFinishPlaysTheMechanicsSoundOnlyWhenAsked) {
    IkOptions options;
    options.mechanicsSounds = GetParam().playsSounds;
    IkWorld world(options);
    auto puzzle = world.Puzzle();
    ASSERT_TRUE(puzzle);
    const std::string line = "Playing mechanics sound Minigame_Finishing";
    world.game().Activate(*puzzle);
    EXPECT_EQ(world.game().Log().Count(line), 0u) << "the launch plays no sound";
    for (const auto& lamp : puzzle->GetLampPieces()) world.game().Click(*lamp);
    ASSERT_TRUE(puzzle->IsFinished());
    EXPECT_EQ(world.game().Log().Count(line), GetParam().played);
    EXPECT_EQ(IkWorld::Events(),
              (Lines{"trigger Minigame started", "action OnStart", "trigger Minigame finished", "action OnFinished"}));
}

INSTANTIATE_TEST_SUITE_P(IkSounds, IkFinishSound,
                         ::testing::Values(SIkSoundCase{"Plays", true, 1}, SIkSoundCase{"Silent", false, 0}),
                         [](const ::testing::TestParamInfo<SIkSoundCase>& info) { return info.param.name; });

TEST(IkLife, PendingAnimatorsKeepTheObjectBusyUntilTheFastForwardFinishesThem) {
    IkWorld world;
    auto puzzle = world.Puzzle();
    ASSERT_TRUE(puzzle);
    float remaining = -1.0f;
    EXPECT_FALSE(puzzle->IsBusy(remaining));
    world.game().Activate(*puzzle);
    ASSERT_TRUE(puzzle->Toggle(0));
    ASSERT_TRUE(puzzle->Toggle(1));
    EXPECT_EQ(puzzle->GetAnimators().GetCount(), 2u);
    EXPECT_TRUE(puzzle->IsBusy(remaining));
    EXPECT_EQ(remaining, 0.0f) << "busy with no blocking object";
    world.game().FastForward();
    EXPECT_TRUE(puzzle->AreTimedTasksDone());
    EXPECT_FALSE(puzzle->IsBusy(remaining));
    for (size_t lamp : {0u, 1u})
        EXPECT_NEAR(puzzle->GetLampPieces()[lamp]->GetRotation(), 2.0f * 3.14159265f, 1e-3f)
            << "each turn ends where it was going";
    EXPECT_TRUE(puzzle->IsActive());

    // Served by the frames: a turn runs out by itself.
    ASSERT_TRUE(puzzle->Toggle(2));
    EXPECT_FALSE(puzzle->AreTimedTasksDone());
    EXPECT_TRUE(world.game().SettleAnimations(*puzzle, 1.0f));
}

}  // namespace
}  // namespace iktest

// The minigame actions against real minigames loaded from a written map:
// start (with its message), reset of the named or the owning minigame,
// finish (true in every case, progress only with a target) and the next
// stage of a stage minigame with its switch events and failure line.

#include "Core/Source/GameObjects/Actions/ActionLogic.h"
#include "Core/Source/GameObjects/Actions/Minigames/FinishMinigameAction.h"
#include "Core/Source/GameObjects/Actions/Minigames/StartNextMgStageAction.h"
#include "Core/Source/Minigames/Core/StageMinigame.h"
#include "Tests/Core/GameObjects/Actions/MinigameHO/MhaFixtures.h"
#include "Tests/Support/Game/TriggerLog.h"
#include "Tests/Support/LogCapture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace mhatest {
namespace {

using namespace zk;
using actiontest::ActionWorld;
using projecttest::TriggerLog;
using Lines = std::vector<std::string>;

// The entry of that message, or an entry of kind '?' when none was logged.
TestSupport::CapturedLogEntry EntryOf(const TestSupport::LogCapture& log, const std::string& message) {
    for (const TestSupport::CapturedLogEntry& entry : log.Entries())
        if (entry.message == message) return entry;
    return TestSupport::CapturedLogEntry{'?', "", 0, "", -1, ""};
}

TEST(MinigameActions, StartLaunchesTheNamedMinigameAndLogsItsName) {
    ActionWorld world;
    auto game = world.Add("CMhaCountingGame", "Clock Puzzle");
    auto holder = world.Add("CMhaHolder", "Holder");
    ASSERT_TRUE(world.Link(world.Add("CStartMGAction", "OnTest_Start", holder), "Minigame", game));
    world.Add("CStartMGAction", "OnOther_Start", holder);  // names nothing
    ASSERT_TRUE(world.SaveAndLoad());
    auto loaded = world.FindAs<CMhaCountingGame>("Clock Puzzle");
    ASSERT_TRUE(loaded);
    TriggerLog heard;
    ASSERT_TRUE(heard.Listen(loaded, {"Minigame started"}));
    ASSERT_TRUE(heard.Listen(world.FindAs<CHierarchyObject>("OnTest_Start"), {"OnFired"}));
    ASSERT_TRUE(heard.Listen(world.FindAs<CHierarchyObject>("OnOther_Start"), {"OnFired"}));
    TestSupport::LogCapture log;

    EXPECT_FALSE(FireOn(world, "Holder", "OnOther"));
    EXPECT_FALSE(loaded->IsActive());
    EXPECT_TRUE(heard.Heard().empty());

    EXPECT_TRUE(FireOn(world, "Holder", "OnTest"));
    EXPECT_TRUE(loaded->IsActive());
    EXPECT_EQ(loaded->starts, 1);
    EXPECT_FALSE(loaded->m_FirstTimeStarted);
    EXPECT_EQ(heard.Heard(), (Lines{"Clock Puzzle.Minigame started", "OnTest_Start.OnFired"}));
    const TestSupport::CapturedLogEntry line = EntryOf(log, "CStartMGAction::DoFireAction - Clock Puzzle");
    EXPECT_EQ(line.kind, 'm');
    EXPECT_EQ(line.level, 1);
    EXPECT_EQ(line.function, "zk::CStartMGAction::DoFireAction");
    EXPECT_NE(line.file.find("StartMGAction"), std::string::npos) << line.file;

    // A running game is not started again, but the action still took effect.
    EXPECT_TRUE(FireOn(world, "Holder", "OnTest"));
    EXPECT_EQ(loaded->starts, 1);
}

TEST(MinigameActions, ALaunchWaitingForTheLocationCompletesOnEnteringIt) {
    ActionWorld world;
    auto game = world.Add("CMhaCountingGame", "Waiting");
    ASSERT_TRUE(world.Set(game, "StartOnEnter", "true"));
    world.Add("CMhaCountingGame", "Idle");
    ASSERT_TRUE(world.SaveAndLoad());
    auto waiting = world.FindAs<CMhaCountingGame>("Waiting");
    auto idle = world.FindAs<CMhaCountingGame>("Idle");
    ASSERT_TRUE(waiting && idle);
    EXPECT_TRUE(waiting->GetStartOnEnter()) << "saved with the map";
    waiting->EnterLocation();
    idle->EnterLocation();
    EXPECT_TRUE(waiting->IsActive());
    EXPECT_FALSE(waiting->GetStartOnEnter());
    EXPECT_EQ(waiting->starts, 1);
    EXPECT_FALSE(idle->IsActive());
    EXPECT_EQ(idle->starts, 0);
}

TEST(MinigameActions, ResetTheNamedMinigameOrTheOneThatOwnsTheAction) {
    ActionWorld world;
    auto named = world.Add("CMhaCountingGame", "Named");
    auto owner = world.Add("CMhaCountingGame", "Owner");
    // Launching the owner runs its "OnStart" list: a reset naming nothing.
    world.Add("CResetMGAction", "OnStart_ResetOwn", owner);
    auto holder = world.Add("CMhaHolder", "Holder");
    ASSERT_TRUE(world.Link(world.Add("CResetMGAction", "OnTest_Reset", holder), "Minigame", named));
    ASSERT_TRUE(world.Link(world.Add("CStartMGAction", "OnTest_Start", holder), "Minigame", owner));
    world.Add("CResetMGAction", "OnOther_ResetNothing", holder);  // no target and no minigame above
    ASSERT_TRUE(world.SaveAndLoad());
    TriggerLog heard;
    for (const char* action : {"OnTest_Reset", "OnStart_ResetOwn", "OnOther_ResetNothing"})
        ASSERT_TRUE(heard.Listen(world.FindAs<CHierarchyObject>(action), {"OnFired"}));

    EXPECT_TRUE(FireOn(world, "Holder", "OnTest"));
    EXPECT_EQ(world.FindAs<CMhaCountingGame>("Named")->resets, 1);
    EXPECT_EQ(world.FindAs<CMhaCountingGame>("Owner")->resets, 1);
    EXPECT_FALSE(FireOn(world, "Holder", "OnOther"));
    EXPECT_EQ(heard.Heard(), (Lines{"OnTest_Reset.OnFired", "OnStart_ResetOwn.OnFired"}));
}

TEST(MinigameActions, TheBaseResetChangesNothingAndStillTakesEffect) {
    ActionWorld world;
    auto game = world.Add("CBaseMinigame", "Plain");
    auto holder = world.Add("CMhaHolder", "Holder");
    ASSERT_TRUE(world.Link(world.Add("CResetMGAction", "OnTest_Reset", holder), "Minigame", game));
    ASSERT_TRUE(world.SaveAndLoad());
    EXPECT_TRUE(FireOn(world, "Holder", "OnTest"));
    auto loaded = world.FindAs<CBaseMinigame>("Plain");
    EXPECT_FALSE(loaded->IsActive());
    EXPECT_FALSE(loaded->IsFinished());
}

TEST(MinigameActions, FinishEndsARunningGameAndAnswersTrueEvenWithoutATarget) {
    ActionWorld world;
    auto game = world.Add("CMhaCountingGame", "Game");
    auto holder = world.Add("CMhaHolder", "Holder");
    ASSERT_TRUE(world.Link(world.Add("CStartMGAction", "OnTest_Start", holder), "Minigame", game));
    ASSERT_TRUE(world.Link(world.Add("CFinishMinigameAction", "OnTest_Finish", holder), "Target", game));
    world.Add("CFinishMinigameAction", "OnOther_FinishNothing", holder);
    ASSERT_TRUE(world.SaveAndLoad());
    auto loaded = world.FindAs<CMhaCountingGame>("Game");
    TriggerLog heard;
    ASSERT_TRUE(heard.Listen(loaded, {"Minigame started", "Minigame finished"}));
    ASSERT_TRUE(heard.Listen(world.FindAs<CHierarchyObject>("OnOther_FinishNothing"), {"OnFired"}));

    EXPECT_TRUE(world.FindAs<CFinishMinigameAction>("OnTest_Finish")->IsGameProgressionAction());
    EXPECT_FALSE(world.FindAs<CFinishMinigameAction>("OnOther_FinishNothing")->IsGameProgressionAction());

    EXPECT_TRUE(FireOn(world, "Holder", "OnOther"));
    EXPECT_TRUE(FireOn(world, "Holder", "OnTest"));
    EXPECT_FALSE(loaded->IsActive());
    EXPECT_TRUE(loaded->IsFinished());
    EXPECT_EQ(heard.Heard(),
              (Lines{"OnOther_FinishNothing.OnFired", "Game.Minigame started", "Game.Minigame finished"}));
    // An ended game ignores launches and finishes.
    heard.Clear();
    EXPECT_TRUE(FireOn(world, "Holder", "OnTest"));
    EXPECT_EQ(loaded->starts, 1);
    EXPECT_TRUE(heard.Heard().empty());
}

TEST(MinigameActions, NextStageStartsThePendingStageAndLogsWhenNoneIsLeft) {
    ActionWorld world;
    auto stages = world.Add("CStageMinigame", "Stages");
    ASSERT_TRUE(world.Set(stages, "Autostart next stage", "false"));
    auto first = world.Add("CMhaCountingGame", "First", stages);
    auto second = world.Add("CMhaCountingGame", "Second", stages);
    auto holder = world.Add("CMhaHolder", "Holder");
    ASSERT_TRUE(world.Link(world.Add("CStartMGAction", "OnTest_Start", holder), "Minigame", stages));
    ASSERT_TRUE(world.Link(world.Add("CStartNextMgStageAction", "OnOther_Next", holder), "Stage minigame", stages));
    ASSERT_TRUE(world.Link(world.Add("CFinishMinigameAction", "OnOther_A_FinishFirst", holder), "Target", first));
    auto written = rtti_pointer_cast<CStageMinigame>(CHierarchyObject::From(stages)->GetSelf());
    ASSERT_TRUE(written);
    for (const HierarchyObjectPtr& stage : {first, second})
        written->m_Minigames.emplace_back(CHierarchyObject::From(stage)->GetSelf());
    ASSERT_TRUE(world.SaveAndLoad());
    auto loaded = world.FindAs<CStageMinigame>("Stages");
    auto one = world.FindAs<CMhaCountingGame>("First");
    auto two = world.FindAs<CMhaCountingGame>("Second");
    ASSERT_TRUE(loaded && one && two);
    ASSERT_EQ(loaded->m_Minigames.size(), 2u);
    auto next = world.FindAs<CStartNextMgStageAction>("OnOther_Next");
    EXPECT_TRUE(next->IsGameProgressionAction());
    TriggerLog heard;
    ASSERT_TRUE(heard.Listen(loaded, {"OnSwitchStage", "OnSwitchedStageStarted"}));
    ASSERT_TRUE(heard.Listen(one, {"Minigame started"}));
    ASSERT_TRUE(heard.Listen(two, {"Minigame started"}));
    TestSupport::LogCapture log;
    const std::string failure = "Failed to launch another minigame stage: " + loaded->GetPath();

    // Launching the stage minigame starts its first stage, without switch events.
    EXPECT_TRUE(FireOn(world, "Holder", "OnTest"));
    EXPECT_EQ(heard.Heard(), (Lines{"First.Minigame started"}));
    heard.Clear();
    // The first stage still runs when the step is asked (the list runs in
    // child order: the step, then the finish of the first stage).
    EXPECT_TRUE(FireOn(world, "Holder", "OnOther"));
    EXPECT_TRUE(one->IsFinished());
    EXPECT_EQ(log.Count(failure), 1u);
    const TestSupport::CapturedLogEntry line = EntryOf(log, failure);
    EXPECT_EQ(line.kind, 'e');
    EXPECT_EQ(line.level, 1);
    EXPECT_EQ(line.function, "zk::CStartNextMgStageAction::DoFireAction");

    // Now the second stage is pending: it starts between the switch events.
    EXPECT_TRUE(next->FireAction());
    EXPECT_EQ(heard.Heard(),
              (Lines{"Stages.OnSwitchStage", "Second.Minigame started", "Stages.OnSwitchedStageStarted"}));
    two->FinishGame();
    // The last stage ended: nothing is left to start.
    EXPECT_FALSE(next->FireAction());
    EXPECT_EQ(log.Count(failure), 2u);
}

TEST(MinigameActions, NextStageWithoutAStageMinigameAnswersFalseQuietly) {
    ActionWorld world;
    auto holder = world.Add("CMhaHolder", "Holder");
    auto plain = world.Add("CMhaCountingGame", "NotStaged");
    // A reference to a minigame of another class resolves to nothing.
    ASSERT_TRUE(world.Link(world.Add("CStartNextMgStageAction", "OnTest_Next", holder), "Stage minigame", plain));
    ASSERT_TRUE(world.SaveAndLoad());
    TestSupport::LogCapture log;
    EXPECT_FALSE(FireOn(world, "Holder", "OnTest"));
    EXPECT_FALSE(world.FindAs<CStartNextMgStageAction>("OnTest_Next")->IsGameProgressionAction());
    EXPECT_TRUE(log.Messages('e').empty());
}

}  // namespace
}  // namespace mhatest

namespace mhatest {
namespace {

// Fake-fire mode for one scope, with a clean state on both ends.
class MhaFakeFireScope {
public:
    MhaFakeFireScope() {
        CActionLogic::ResetFakeFireState();
        CActionLogic::SetFakeFireMode(true);
    }
    ~MhaFakeFireScope() {
        CActionLogic::SetFakeFireMode(false);
        CActionLogic::ResetFakeFireState();
    }
};

TEST(MinigameActions, ASimulatedFiringChangesNothingAndCountsOnlyTheFinishAsProgress) {
    ActionWorld world;
    auto game = world.Add("CMhaCountingGame", "Game");
    auto holder = world.Add("CMhaHolder", "Holder");
    ASSERT_TRUE(world.Link(world.Add("CStartMGAction", "OnTest_Start", holder), "Minigame", game));
    ASSERT_TRUE(world.Link(world.Add("CResetMGAction", "OnTest_Reset", holder), "Minigame", game));
    ASSERT_TRUE(world.Link(world.Add("CFinishMinigameAction", "OnOther_Finish", holder), "Target", game));
    ASSERT_TRUE(world.SaveAndLoad());
    auto loaded = world.FindAs<CMhaCountingGame>("Game");
    TriggerLog heard;
    for (const char* action : {"OnTest_Start", "OnTest_Reset", "OnOther_Finish"})
        ASSERT_TRUE(heard.Listen(world.FindAs<CHierarchyObject>(action), {"OnFired"}));
    {
        MhaFakeFireScope simulation;
        // Neither start nor reset is progress: they only answer true.
        EXPECT_TRUE(FireOn(world, "Holder", "OnTest"));
        EXPECT_FALSE(CActionLogic::WasGameProgressionActionFired());
        EXPECT_TRUE(FireOn(world, "Holder", "OnOther"));
        EXPECT_TRUE(CActionLogic::WasGameProgressionActionFired());
    }
    EXPECT_FALSE(loaded->IsActive());
    EXPECT_FALSE(loaded->IsFinished());
    EXPECT_EQ(loaded->starts, 0);
    EXPECT_EQ(loaded->resets, 0);
    EXPECT_TRUE(heard.Heard().empty());
}

}  // namespace
}  // namespace mhatest

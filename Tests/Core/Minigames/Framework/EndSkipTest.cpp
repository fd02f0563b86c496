// When a skip is allowed: a skip asked of a minigame that does not run does
// nothing at all (a log line, no event, no report, and a pending silent
// request is dropped); a skip request is refused while a piece is carried
// as the cursor's text, while the inventory holds an item in hand, while
// the game does not run and while the HUD belongs to another map, and goes
// through once the cause is gone; the state validation asks the same. The
// skip report never counts the waiting time as negative play.

#include "Tests/Core/Minigames/Framework/EndWorld.h"

#include "Core/Source/GameObjects/HUD.h"
#include "Core/Source/GameObjects/Inventory/Inventory.h"
#include "Core/Source/GameObjects/Inventory/Item.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/Minigames/Core/MinigameObject.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace endtest {
namespace {

using EndSkipLines = std::vector<std::string>;

const char* const kEndRefusedLine = "log Skip of MG Puzzle refused: the game is not running";

TEST(EndInvokeSkip, ANeverLaunchedGameHearsNothingAndDropsTheSilentRequest) {
    EndWorld world;
    ASSERT_TRUE(world.EnterRoom());
    ASSERT_TRUE(world.Listen(world.puzzle, {"Minigame skipped", "Minigame finished"}));
    world.Clear();
    world.puzzle->SetSilentSkip(true);
    world.puzzle->InvokeSkip();
    world.game.Frames(1);
    EXPECT_EQ(world.Journal(), EndSkipLines{kEndRefusedLine});
    EXPECT_FALSE(world.puzzle->IsSilentSkip()) << "the request does not wait for the next game";
    EXPECT_FALSE(world.puzzle->IsSkipping());
    EXPECT_FALSE(world.puzzle->IsFinished());
    EXPECT_TRUE(world.reporter->times.empty());

    // Launched later, a skip then counts as a skip, not as a silent one.
    world.Launch(world.puzzle);
    world.puzzle->InvokeSkip();
    EXPECT_TRUE(world.puzzle->WasSkipped());
}

TEST(EndInvokeSkip, AFinishedGameIsNotSkippedAgain) {
    EndWorld world;
    ASSERT_TRUE(world.EnterRoom());
    world.Launch(world.puzzle);
    world.puzzle->FinishGame();
    ASSERT_TRUE(world.Listen(world.puzzle, {"Minigame skipped", "Minigame finished"}));
    world.Clear();
    world.puzzle->InvokeSkip();
    world.game.Frames(1);
    EXPECT_EQ(world.Journal(), EndSkipLines{kEndRefusedLine});
    EXPECT_FALSE(world.puzzle->IsSkipping()) << "no stale skipping flag";
    EXPECT_FALSE(world.puzzle->WasSkipped());
    EXPECT_EQ(world.reporter->times.size(), 1u) << "only the end's own report";
}

// A cause that refuses the skip request, and what takes it away.
struct EndRefusal {
    const char* name;
    std::function<void(EndWorld&)> cause;
    std::function<void(EndWorld&)> remove;
};

void EndLaunch(EndWorld& world) { world.Launch(world.puzzle); }

const EndRefusal kEndRefusals[] = {
    {"PieceCarriedAsCursorText",
     [](EndWorld& world) {
         EndLaunch(world);
         world.puzzle->Hold(world.Piece("PieceA"), false);
         ASSERT_TRUE(world.puzzle->HasCursorText());
     },
     [](EndWorld& world) { world.puzzle->DropHoldObject(); }},
    {"ItemInHand",
     [](EndWorld& world) {
         EndLaunch(world);
         auto bar = world.In<zk::CInventory>("Bar");
         ASSERT_TRUE(bar);
         ASSERT_TRUE(bar->AddItem(world.In<zk::CItem>("Lamp")));
         ASSERT_TRUE(bar->GetItemInHand());
     },
     [](EndWorld& world) {
         world.In<zk::CInventory>("Bar")->DropItemInHand(true, false);
         ASSERT_FALSE(world.In<zk::CInventory>("Bar")->GetItemInHand());
     }},
    {"NotRunning", [](EndWorld&) {}, EndLaunch},
};

void PrintTo(const EndRefusal& row, std::ostream* out) { *out << row.name; }

class EndTrySkip : public ::testing::TestWithParam<EndRefusal> {};

TEST_P(EndTrySkip, IsRefusedWhileTheCauseLastsAndSkipsOnceItIsGone) {
    EndWorld world;
    ASSERT_TRUE(world.EnterRoom());
    ASSERT_TRUE(world.Listen(world.puzzle, {"Minigame skipped"}));
    GetParam().cause(world);
    world.Clear();
    world.puzzle->TrySkip();
    world.puzzle->OnStateValidated(true);
    EXPECT_EQ(world.Journal(), EndSkipLines{}) << "refused without a word";
    EXPECT_FALSE(world.puzzle->IsFinished());

    GetParam().remove(world);
    world.Clear();
    world.puzzle->TrySkip();
    const EndSkipLines heard = world.Journal();
    ASSERT_GE(heard.size(), 2u);
    EXPECT_EQ(heard[0], "log Skipping MG Puzzle");
    EXPECT_EQ(heard[1], "Puzzle.Minigame skipped");
    EXPECT_TRUE(world.puzzle->IsFinished());
    EXPECT_TRUE(world.puzzle->WasSkipped());
}

INSTANTIATE_TEST_SUITE_P(EndCauses, EndTrySkip, ::testing::ValuesIn(kEndRefusals),
                         [](const ::testing::TestParamInfo<EndRefusal>& info) { return std::string(info.param.name); });

TEST(EndTrySkipElsewhere, TheHUDOfAnotherMapRefusesTheSkip) {
    EndWorld world;
    ASSERT_TRUE(world.EnterRoom());
    ASSERT_TRUE(world.game.Enter("Hall"));
    auto hallPuzzle = world.In<CEndGame>("HallPuzzle");
    ASSERT_TRUE(hallPuzzle);
    ASSERT_TRUE(world.EnterRoom());
    ASSERT_TRUE(hallPuzzle->GetHierarchyRaw()) << "the hall's map is kept";
    ASSERT_NE(world.Hud()->GetHierarchyRaw(), hallPuzzle->GetHierarchyRaw()) << "the HUD went on to the room";
    hallPuzzle->DoLaunchGame();
    ASSERT_TRUE(hallPuzzle->IsActive());
    world.Clear();
    hallPuzzle->TrySkip();
    hallPuzzle->OnStateValidated(false);
    EXPECT_FALSE(hallPuzzle->IsFinished());
    EXPECT_EQ(world.Journal(), EndSkipLines{});
    // The minigame of the HUD's own map skips.
    world.Launch(world.puzzle);
    world.puzzle->OnStateValidated(false);
    EXPECT_TRUE(world.puzzle->IsFinished());
}

// The skip report: the active time less the skip time, never below 0.
struct EndSkipReport {
    const char* name;
    float timeModifier;
    bool waitsLonger;  // the play lasted longer than the skip time
};

void PrintTo(const EndSkipReport& row, std::ostream* out) { *out << row.name; }

class EndSkipReportTime : public ::testing::TestWithParam<EndSkipReport> {};

TEST_P(EndSkipReportTime, IsTheActiveTimeLessTheSkipTimeClampedAtZero) {
    EndOptions options;
    options.timeModifier = GetParam().timeModifier;
    EndWorld world(options);
    ASSERT_TRUE(world.EnterRoom());
    world.Launch(world.puzzle);
    world.game.Frames(40);
    world.puzzle->InvokeSkip();
    ASSERT_EQ(world.reporter->times.size(), 1u);
    const int32_t reported = world.reporter->times[0];
    const float skipMilliseconds = world.puzzle->GetSkipTime() * 1000.0f;
    const float played = static_cast<float>(world.puzzle->GetActiveTime());
    ASSERT_GT(played, 0.0f) << "the game time ran while it was shown";
    if (GetParam().waitsLonger) {
        ASSERT_GT(played, skipMilliseconds);
        EXPECT_NEAR(static_cast<float>(reported), played - skipMilliseconds, 1.0f);
        EXPECT_GT(reported, 0);
    } else {
        ASSERT_LT(played, skipMilliseconds);
        EXPECT_EQ(reported, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(EndSkipTimes, EndSkipReportTime,
                         ::testing::Values(EndSkipReport{"SkippedBeforeTheSkipTime", 1.0f, false},
                                           EndSkipReport{"SkippedAfterTheSkipTime", 0.0001f, true}),
                         [](const ::testing::TestParamInfo<EndSkipReport>& info) {
                             return std::string(info.param.name);
                         });

TEST(EndSolvedReport, ReportsTheActiveTimeWithThePath) {
    EndWorld world;
    ASSERT_TRUE(world.EnterRoom());
    world.Launch(world.puzzle);
    world.game.Frames(10);
    world.Clear();
    world.puzzle->FinishGame();
    ASSERT_EQ(world.reporter->times.size(), 1u);
    EXPECT_GT(world.reporter->times[0], 0);
    EXPECT_EQ(world.reporter->times[0], world.puzzle->GetActiveTime());
    const EndSkipLines heard = world.Journal();
    EXPECT_NE(std::find(heard.begin(), heard.end(), "finishmg " + world.puzzle->GetPath()), heard.end());
}

TEST(EndSolvedReport, AGameWithoutEventReportsTellsOnlyTheFeaturePack) {
    EndWorld world;
    ASSERT_TRUE(world.EnterRoom());
    world.puzzle->DisableEventReports();
    world.Launch(world.puzzle);
    world.Clear();
    world.puzzle->FinishGame();
    EXPECT_TRUE(world.reporter->times.empty());
    const EndSkipLines heard = world.Journal();
    EXPECT_NE(std::find(heard.begin(), heard.end(), "pack end " + world.puzzle->GetPath()), heard.end());
}

}  // namespace
}  // namespace endtest

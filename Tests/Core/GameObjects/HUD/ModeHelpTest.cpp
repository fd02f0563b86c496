// The minigame help label on a played map, driven by real frames: shown
// with its text by the help scenario's forward run, hidden by the HUD timer
// after "Show Help Time", by "HideHelpInMinigame" and by leaving the
// minigame mode; a label already shown (or already hidden) is left as it is.

#include "Tests/Core/GameObjects/HUD/ModeWorld.h"

#include "Core/Source/GameObjects/HUD.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/Objects/Scenario.h"
#include "Core/Source/Widgets/Label.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace projecttest {
namespace {

const std::string kModeHelpTimer = std::string("Timers_") + zk::CHUD::kHideHelpTimer;

bool HasHelpTimer(const ModeGame& game) { return static_cast<bool>(FindNamed(game.Current(), kModeHelpTimer)); }

TEST(ModeHelp, TheHelpShowsWithItsTextAndTheTimerHidesItAfterTheShowHelpTime) {
    ModeLayout layout;
    layout.showHelpTime = 1.5f;
    ModeGame game(layout);
    ASSERT_TRUE(game.entered);
    auto hud = game.Hud();
    auto show = game.Scenario("ShowHelp");
    hud->ShowMinigameHelp("PUZZLE_HELP");
    EXPECT_EQ(game.HelpLabel()->GetCaption(), "PUZZLE_HELP");
    EXPECT_TRUE(show->IsPlaying() && show->IsForward());
    EXPECT_TRUE(HasHelpTimer(game));
    game.Seconds(1.2);
    EXPECT_FALSE(show->IsPlaying()) << "shown";
    EXPECT_GE(show->GetCurrentTime(), 1.0f);
    game.Seconds(0.4);
    EXPECT_TRUE(show->IsPlaying() && !show->IsForward()) << "the timer hides it after 1.5 s";
    EXPECT_FALSE(HasHelpTimer(game)) << "a one-shot timer";
    game.Seconds(kModeShowHelpSeconds + 0.1);
    EXPECT_FALSE(show->IsPlaying());
    EXPECT_LE(show->GetCurrentTime(), 0.0f);
}

TEST(ModeHelp, WithoutAShowHelpTimeTheHelpStaysShown) {
    ModeGame game;
    ASSERT_TRUE(game.entered);
    auto show = game.Scenario("ShowHelp");
    game.Hud()->ShowMinigameHelp("PUZZLE_HELP");
    EXPECT_FALSE(HasHelpTimer(game));
    game.Seconds(3.0);
    EXPECT_FALSE(show->IsPlaying());
    EXPECT_GE(show->GetCurrentTime(), 1.0f);
}

TEST(ModeHelp, AHelpAlreadyShownOrAlreadyHiddenIsLeftAsItIs) {
    ModeGame game;
    ASSERT_TRUE(game.entered);
    auto hud = game.Hud();
    auto show = game.Scenario("ShowHelp");
    auto label = game.HelpLabel();
    EXPECT_FALSE(hud->SetMinigameHelpVisible(false, "")) << "hidden already";
    EXPECT_FALSE(show->IsPlaying());

    EXPECT_TRUE(hud->SetMinigameHelpVisible(true, "FIRST_HELP"));
    game.Seconds(kModeShowHelpSeconds + 0.1);
    ASSERT_GE(show->GetCurrentTime(), 1.0f);
    EXPECT_FALSE(hud->SetMinigameHelpVisible(true, "SECOND_HELP")) << "shown already";
    EXPECT_EQ(label->GetCaption(), "FIRST_HELP") << "the text stays";
    EXPECT_FALSE(show->IsPlaying());

    EXPECT_TRUE(hud->SetMinigameHelpVisible(false, ""));
    EXPECT_TRUE(show->IsPlaying() && !show->IsForward());
    EXPECT_EQ(label->GetCaption(), "FIRST_HELP") << "hiding leaves the text";
}

TEST(ModeHelp, ShowingIsRefusedWithoutTheScenarioAndReportedFalseWithoutTheLabel) {
    {
        SCOPED_TRACE("without the help scenario");
        ModeLayout layout;
        layout.helpScenario = false;
        ModeGame game(layout);
        ASSERT_TRUE(game.entered);
        EXPECT_FALSE(game.Hud()->SetMinigameHelpVisible(true, "PUZZLE_HELP"));
        EXPECT_EQ(game.HelpLabel()->GetCaption(), "") << "nothing is shown";
    }
    {
        SCOPED_TRACE("without the help label");
        ModeLayout layout;
        layout.helpLabel = false;
        ModeGame game(layout);
        ASSERT_TRUE(game.entered);
        EXPECT_FALSE(game.Hud()->SetMinigameHelpVisible(true, "PUZZLE_HELP"));
        EXPECT_TRUE(game.Scenario("ShowHelp")->IsPlaying()) << "the scenario still plays";
    }
}

TEST(ModeHelp, HidingTheHelpKillsTheTimerAndPlaysTheScenarioBack) {
    ModeLayout layout;
    layout.showHelpTime = 1.0f;
    ModeGame game(layout);
    ASSERT_TRUE(game.entered);
    auto hud = game.Hud();
    auto show = game.Scenario("ShowHelp");
    hud->ShowMinigameHelp("PUZZLE_HELP");
    game.Seconds(0.3);
    ASSERT_TRUE(HasHelpTimer(game));
    hud->HideHelpInMinigame();
    EXPECT_TRUE(show->IsPlaying() && !show->IsForward());
    game.Frames(1, kModeFrame);
    EXPECT_FALSE(HasHelpTimer(game));
    // Shown again without a new timer: the killed one hides nothing.
    EXPECT_TRUE(hud->SetMinigameHelpVisible(true, "PUZZLE_HELP"));
    game.Seconds(1.5);
    EXPECT_FALSE(show->IsPlaying());
    EXPECT_GE(show->GetCurrentTime(), 1.0f) << "still shown";
    hud->HideHelpInMinigame();
    game.Seconds(kModeShowHelpSeconds + 0.1);
    EXPECT_FALSE(show->IsPlaying());
    hud->HideHelpInMinigame();
    EXPECT_FALSE(show->IsPlaying()) << "a hidden help is not played again";
}

TEST(ModeHelp, LeavingTheMinigameModeHidesTheHelp) {
    ModeLayout layout;
    layout.showHelpTime = 5.0f;
    ModeGame game(layout);
    ASSERT_TRUE(game.entered);
    auto hud = game.Hud();
    auto show = game.Scenario("ShowHelp");
    game.ShowPuzzle("Puzzle", 1.0f);
    hud->ShowMinigameHelp("PUZZLE_HELP");
    game.Seconds(kModeShowHelpSeconds + 0.1);
    hud->LeaveMinigameMode(true);
    EXPECT_TRUE(show->IsPlaying() && !show->IsForward());
    game.Frames(1, kModeFrame);
    EXPECT_FALSE(HasHelpTimer(game)) << "the hide timer goes with the help";
}

}  // namespace
}  // namespace projecttest

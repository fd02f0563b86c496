// The HUD's minigame buttons calling the active minigame back: the skip
// button skips at once without a skip question in the game's content and
// opens the question with the minigame otherwise (accepting skips, cancelling
// leaves the minigame running, a minigame gone meanwhile is left alone); the
// guidelines button toggles the guidelines with the HUD's pop-up switcher
// and the switcher button uses the minigame's location switcher. Pushed by
// hand and by real clicks through the input queue.

#include "Tests/Core/GameObjects/HUD/ModeWorld.h"

#include "Core/Source/GameObjects/Dialogs/QuestionSkipMinigameDialog.h"
#include "Core/Source/GameObjects/HUD.h"
#include "Core/Source/GameObjects/HUDMinigame.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/Widgets/Widget.h"

#include "Core/Source/Objects/WidgetFader.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace projecttest {
namespace {

using ModeButtonsSenders = std::vector<std::string>;

TEST(ModeButtons, WithoutASkipQuestionTheSkipButtonSkipsAtOnce) {
    ModeGame game;
    ASSERT_TRUE(game.entered);
    auto hud = game.Hud();
    auto puzzle = game.Puzzle();
    hud->PlayerPushedSkipButton();
    EXPECT_EQ(puzzle->trySkips, 0) << "no minigame is active";
    game.ShowPuzzle("Puzzle", 1.0f);
    hud->PlayerPushedSkipButton();
    EXPECT_EQ(puzzle->trySkips, 1);
    EXPECT_EQ(game.TopDialogName(), "(none)");
    EXPECT_EQ(game.Puzzle("OtherPuzzle")->trySkips, 0);
}

TEST(ModeButtons, TheSkipQuestionOpensForTheMinigameAndOnlyAcceptingSkips) {
    struct Row {
        bool cancel;
        int skips;
        const char* name;
    };
    for (const Row& row : {Row{false, 1, "accepted"}, Row{true, 0, "cancelled"}}) {
        SCOPED_TRACE(row.name);
        ModeLayout layout;
        layout.skipQuestion = true;
        ModeGame game(layout);
        ASSERT_TRUE(game.entered);
        auto hud = game.Hud();
        auto puzzle = game.Puzzle();
        auto question = game.SkipQuestion();
        ASSERT_TRUE(question);
        game.ShowPuzzle("Puzzle", 1.0f);
        hud->PlayerPushedSkipButton();
        EXPECT_EQ(puzzle->trySkips, 0) << "the question comes first";
        EXPECT_EQ(game.TopDialogName(), "SkipQuestion");
        EXPECT_EQ(question->GetMinigameToSkip(), std::shared_ptr<zk::IHUDMinigame>(puzzle));
        // A fade-in of 0.125 s: alpha 1 per 0.125 s.
        ASSERT_TRUE(question->GetFader());
        EXPECT_FLOAT_EQ(question->GetFader()->GetSpeed(), 8.0f);
        question->HideDialog(row.cancel, 0.125f);
        game.Frames(5, kModeFrame);
        EXPECT_EQ(puzzle->trySkips, row.skips);
        EXPECT_EQ(game.TopDialogName(), "(none)");
    }
}

TEST(ModeButtons, AcceptingTheSkipQuestionForAMinigameThatIsGoneDoesNothing) {
    ModeLayout layout;
    layout.skipQuestion = true;
    ModeGame game(layout);
    ASSERT_TRUE(game.entered);
    auto hud = game.Hud();
    auto question = game.SkipQuestion();
    game.ShowPuzzle("OtherPuzzle", 1.0f);
    hud->PlayerPushedSkipButton();
    ASSERT_EQ(game.TopDialogName(), "SkipQuestion");
    ASSERT_TRUE(question->GetMinigameToSkip());
    game.Current()->DestroyObject(game.Puzzle("OtherPuzzle")->GetObjectSelf());
    game.Frames(1, kModeFrame);
    ASSERT_FALSE(game.Puzzle("OtherPuzzle"));
    EXPECT_FALSE(question->GetMinigameToSkip()) << "held weakly";
    EXPECT_FALSE(hud->GetActiveMinigame());
    question->HideDialog(false, 0.0f);
    game.Frames(2, kModeFrame);
    EXPECT_EQ(game.Puzzle()->trySkips, 0);
    EXPECT_EQ(game.TopDialogName(), "(none)");
}

TEST(ModeButtons, TheGuidelinesAndSwitcherButtonsCallTheActiveMinigame) {
    struct Row {
        bool switcher;
        ModeButtonsSenders senders;
        const char* name;
    };
    const Row rows[] = {
        {true, {"GuidelinesSwitcher"}, "with the pop-up switcher"},
        {false, {"(none)"}, "without it: an empty sender"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ModeLayout layout;
        layout.guidelinesSwitcher = row.switcher;
        ModeGame game(layout);
        ASSERT_TRUE(game.entered);
        auto hud = game.Hud();
        auto puzzle = game.Puzzle();
        hud->PlayerPushedMgGuidelines();
        hud->PlayerPushedSwitcherButton();
        EXPECT_TRUE(puzzle->toggleSenders.empty()) << "no minigame is active";
        EXPECT_EQ(puzzle->switcherUses, 0);
        game.ShowPuzzle("Puzzle", 1.0f);
        hud->PlayerPushedMgGuidelines();
        EXPECT_EQ(puzzle->toggleSenders, row.senders);
        hud->PlayerPushedSwitcherButton();
        EXPECT_EQ(puzzle->switcherUses, 1);
        hud->LeaveMinigameMode(true);
        hud->PlayerPushedMgGuidelines();
        hud->PlayerPushedSwitcherButton();
        EXPECT_EQ(puzzle->toggleSenders.size(), 1u) << "a minigame that left is not called";
        EXPECT_EQ(puzzle->switcherUses, 1);
    }
}

TEST(ModeButtons, ClicksOnTheButtonsReachTheMinigameAndTheBlockedSkipButtonTakesNone) {
    ModeGame game;
    ASSERT_TRUE(game.entered);
    auto hud = game.Hud();
    auto puzzle = game.Puzzle();
    game.ShowPuzzle("Puzzle", 30.0f);
    game.Seconds(0.6);
    game.ClickOn(game.Widget("SkipButton"));
    EXPECT_EQ(puzzle->trySkips, 0) << "blocked while the progress runs";
    hud->CompleteSkipProgress();
    game.ClickOn(game.Widget("SkipButton"));
    EXPECT_EQ(puzzle->trySkips, 1);
    game.ClickOn(game.Widget("GuidelinesButton"));
    EXPECT_EQ(puzzle->toggleSenders, ModeButtonsSenders{"GuidelinesSwitcher"});
    game.ClickOn(game.Widget("SwitcherButton"));
    EXPECT_EQ(puzzle->switcherUses, 1);
}

}  // namespace
}  // namespace projecttest

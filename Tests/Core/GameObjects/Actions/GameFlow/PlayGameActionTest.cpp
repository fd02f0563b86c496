// The play action in the two-edition arrangement: a saved game continues
// through its "From Save" screen at once; a new game goes through the
// content and difficulty dialogs (or the difficulty dialog alone when one
// content is playable) and is scheduled only once the difficulty dialog has
// been hidden after acceptance. Connections are unique and go with the
// dialog's close.

#include "Tests/Core/GameObjects/Actions/GameFlow/GameFlowWorld.h"

#include "Core/Source/GameObjects/Actions/GameFlow/PlayGameAction.h"
#include "Core/Source/GameObjects/Dialogs/Dialog.h"
#include "Core/Source/GameObjects/Dialogs/PlayGameContentDialog.h"
#include "Core/Source/GameObjects/Dialogs/PlayGameDifficultyDialog.h"
#include "Core/Source/ProjectObjects/ProjectCutSceneWorkingThread.h"
#include "Core/Source/Widgets/Widget.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace gfatest {
namespace {

using projecttest::LogCapture;

// A play action on the menu's button with the screens named, except those
// left out.
FlowGameSetup PlaySetup(std::vector<std::string> leftOut = {}) {
    FlowGameSetup setup;
    setup.addActions = [leftOut](FlowFiles& files) {
        auto play = AddAction<zk::CPlayGameAction>(files, "Play");
        for (const auto& [field, thread] : kPlayScreens)
            if (std::find(leftOut.begin(), leftOut.end(), field) == leftOut.end())
                SetReference(play, field, files.threads[thread], "Loading Screens");
    };
    return setup;
}

// The content dialog answered with SE or CE; its close runs to its end.
void Choose(FlowGame& game, bool se) {
    auto content = game.Get<zk::CPlayGameContentDialog>("ContentDialog");
    ASSERT_TRUE(content);
    if (se)
        content->OnSEClick();
    else
        content->OnCEClick();
    PastTheFade(*content);
}

void AnswerDifficulty(FlowGame& game, bool accept) {
    auto difficulty = game.Get<zk::CPlayGameDifficultyDialog>("DifficultyDialog");
    ASSERT_TRUE(difficulty);
    ASSERT_EQ(game.TopDialog(), "DifficultyDialog");
    difficulty->HideDialog(!accept, 0.125f);
    EXPECT_EQ(game.ScheduledSwitch(), "(none)") << "nothing before the dialog is hidden";
    PastTheFade(*difficulty);
}

TEST(GameFlowPlayGame, ANewGameGoesThroughBothDialogsAndSwitchesOnlyAfterAcceptance) {
    FlowGame game(PlaySetup());
    ASSERT_TRUE(game.project);
    LogCapture log;
    EXPECT_TRUE(game.Click());
    EXPECT_EQ(game.TopDialog(), "ContentDialog");
    // Connected again while it shows: the connections are not doubled.
    auto play = game.Get<zk::CPlayGameAction>("OnClick_Play");
    auto content = game.Get<zk::CPlayGameContentDialog>("ContentDialog");
    ASSERT_TRUE(play && content);
    EXPECT_TRUE(play->ConnectContentDialog(content));
    Choose(game, true);
    EXPECT_EQ(log.Count("Selected SE using old system."), 1u);
    EXPECT_EQ(log.Count("Content Hide"), 1u);
    EXPECT_EQ(log.Count("Content Hiden"), 1u);
    EXPECT_EQ(game.ScheduledSwitch(), "(none)");

    EXPECT_TRUE(play->ConnectDifficultyDialog(game.Get<zk::CPlayGameDifficultyDialog>("DifficultyDialog")));
    AnswerDifficulty(game, true);
    const std::vector<std::string> messages = log.Messages('m');
    const std::vector<std::string> order = {"Difficulty Hide", "Difficulty Accepted", "Difficulty Hiden"};
    auto at = messages.begin();
    for (const std::string& step : order) {
        at = std::find(at, messages.end(), step);
        EXPECT_NE(at, messages.end()) << step;
    }
    EXPECT_EQ(log.Count("Difficulty Accepted"), 1u);
    EXPECT_EQ(log.Count("PlayGameAction switching to map: " + game.Get<zk::CHierarchyObject>("NewGameSE")->GetPath()),
              1u);
    EXPECT_EQ(game.ScheduledSwitch(), "NewGameSE");
    auto thread = game.Get<zk::CProject_CutSceneWorkingThread>("NewGameSE");
    ASSERT_TRUE(thread);
    EXPECT_TRUE(log.Has('m', "PlayGameAction switching to map: " + thread->GetPath()));

    // The dialogs' connections went with their close.
    content->FireTrigger("OnSEClick");
    game.Get<zk::CPlayGameDifficultyDialog>("DifficultyDialog")->FireTrigger("OnDialogHiden");
    EXPECT_EQ(log.Count("Selected SE using old system."), 1u);
    EXPECT_EQ(log.Count("Difficulty Hiden"), 1u);
}

TEST(GameFlowPlayGame, FiringTwiceWhileItsDialogShowsConnectsOnceAndSwitchesOnce) {
    const std::vector<std::string> contentTriggers = {"OnSEClick", "OnCEClick", "OnDialogHide", "OnDialogHiden"};
    const std::vector<std::string> difficultyTriggers = {"OnAccept", "OnCancel", "OnDialogHide", "OnDialogHiden"};
    struct Case {
        bool ceContent;     // two playable contents: the content dialog comes first
        const char* first;  // the dialog shown by the firings
        std::string scheduled;
    };
    for (const Case& c : {Case{true, "ContentDialog", "NewGameSE"}, Case{false, "DifficultyDialog", "SE_NewGame"}}) {
        SCOPED_TRACE(c.first);
        FlowGameSetup setup = PlaySetup();
        setup.ceContent = c.ceContent;
        FlowGame game(setup);
        ASSERT_TRUE(game.project);
        auto dialog = game.Get<zk::CDialog>(c.first);
        ASSERT_TRUE(dialog);
        const std::vector<std::string>& triggers = c.ceContent ? contentTriggers : difficultyTriggers;
        const std::vector<uint32_t> before = ConnectionCounts(dialog, triggers);
        LogCapture log;
        ASSERT_TRUE(game.Click());
        std::vector<uint32_t> once = before;
        for (uint32_t& count : once) ++count;
        EXPECT_EQ(ConnectionCounts(dialog, triggers), once) << "one connection of each trigger";
        {
            LogCapture second;
            ASSERT_TRUE(game.Click());
            EXPECT_EQ(second.Messages('e'), std::vector<std::string>{}) << "the dialog that shows is found";
        }
        EXPECT_EQ(ConnectionCounts(dialog, triggers), once) << "the second firing connects nothing more";
        EXPECT_EQ(game.TopDialog(), c.first);
        EXPECT_EQ(game.Menu()->GetDialogStackSize(), 1u) << "shown once";

        if (c.ceContent) {
            Choose(game, true);
            EXPECT_EQ(log.Count("Selected SE using old system."), 1u);
            EXPECT_EQ(log.Count("Content Hiden"), 1u);
            EXPECT_EQ(ConnectionCounts(dialog, triggers), before) << "disconnected with its close";
        }
        AnswerDifficulty(game, true);
        EXPECT_EQ(log.Count("Difficulty Accepted"), 1u);
        EXPECT_EQ(log.Count("Difficulty Hiden"), 1u);
        auto thread = game.Get<zk::CHierarchyObject>(c.scheduled);
        ASSERT_TRUE(thread);
        EXPECT_EQ(log.Count("PlayGameAction switching to map: " + thread->GetPath()), 1u);
        size_t switches = 0;
        for (const std::string& message : log.Messages('m'))
            switches += message.rfind("PlayGameAction switching to map: ", 0) == 0 ? 1 : 0;
        EXPECT_EQ(switches, 1u) << "exactly one switch";
        EXPECT_EQ(game.ScheduledSwitch(), c.scheduled);
        if (!c.ceContent) EXPECT_EQ(ConnectionCounts(dialog, triggers), before) << "disconnected with its close";
    }
}

TEST(GameFlowPlayGame, TheContentDialogsWidgetsAnswerIt) {
    for (bool se : {true, false}) {
        FlowGame game(PlaySetup());
        ASSERT_TRUE(game.project);
        LogCapture log;
        ASSERT_TRUE(game.Click());
        auto widget = game.Get<zk::CWidget>(se ? "SEButton" : "CEButton");
        ASSERT_TRUE(widget);
        widget->MouseClick(0, zk::vec2{});
        EXPECT_EQ(log.Count(se ? "Selected SE using old system." : "Selected CE using old system."), 1u);
        EXPECT_EQ(log.Count(se ? "Selected CE using old system." : "Selected SE using old system."), 0u);
        PastTheFade(*game.Get<zk::CDialog>("ContentDialog"));
        EXPECT_EQ(game.TopDialog(), "DifficultyDialog");
    }
}

TEST(GameFlowPlayGame, TheChoiceOfAnEarlierShowingDoesNotDecideTheNext) {
    FlowGame game(PlaySetup());
    ASSERT_TRUE(game.project);
    ASSERT_TRUE(game.Click());
    Choose(game, true);
    AnswerDifficulty(game, false);
    EXPECT_EQ(game.ScheduledSwitch(), "(none)") << "cancelled: nothing starts";

    LogCapture log;
    ASSERT_TRUE(game.Click());
    Choose(game, false);
    EXPECT_EQ(log.Count("Selected CE using old system."), 1u);
    AnswerDifficulty(game, true);
    EXPECT_EQ(game.ScheduledSwitch(), "NewGameCE");
}

TEST(GameFlowPlayGame, ClosingTheContentDialogWithoutAChoiceStartsNothing) {
    FlowGame game(PlaySetup());
    ASSERT_TRUE(game.project);
    LogCapture log;
    ASSERT_TRUE(game.Click());
    game.Get<zk::CPlayGameContentDialog>("ContentDialog")->HideDialog(true, 0.0f);
    EXPECT_EQ(log.Count("Content Hiden"), 1u);
    EXPECT_EQ(game.TopDialog(), "(none)") << "no difficulty dialog";
    EXPECT_EQ(game.ScheduledSwitch(), "(none)");
}

TEST(GameFlowPlayGame, AChosenContentWithoutItsScreenIsAnError) {
    FlowGame game(PlaySetup({"New Game CE"}));
    ASSERT_TRUE(game.project);
    LogCapture log;
    ASSERT_TRUE(game.Click());
    Choose(game, false);
    AnswerDifficulty(game, true);
    EXPECT_TRUE(log.Has('e', "PlayGameAction can't find CutsceneWorkingThread! Aborting..."));
    EXPECT_EQ(game.ScheduledSwitch(), "(none)");
}

TEST(GameFlowPlayGame, ASavedGameContinuesAtOnceThroughItsContentsScreen) {
    struct Case {
        std::vector<std::string> saves;  // contents with a save ("!" first: backup only)
        std::vector<std::string> leftOut;
        std::string scheduled;
    };
    const Case cases[] = {
        {{"Content_CE"}, {}, "FromSaveCE"},
        {{"Content_SE"}, {}, "FromSaveSE"},
        {{"!Content_SE"}, {}, "FromSaveSE"},
        // The first content in the profile's (name) order decides.
        {{"Content_SE", "Content_CE"}, {}, "FromSaveCE"},
        // Its screen missing: nothing switches, nothing is logged.
        {{"Content_CE"}, {"From Save CE"}, "(none)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.saves.front() << " -> " << c.scheduled);
        FlowGame game(PlaySetup(c.leftOut));
        ASSERT_TRUE(game.project);
        for (const std::string& save : c.saves) {
            if (save[0] == '!')
                game.WriteSave(save.substr(1), true);
            else
                game.WriteSave(save);
        }
        LogCapture log;
        EXPECT_TRUE(game.Click());
        EXPECT_EQ(game.ScheduledSwitch(), c.scheduled);
        EXPECT_EQ(game.TopDialog(), "(none)") << "no dialog for a saved game";
        EXPECT_TRUE(log.Messages('e').empty());
        auto play = game.Get<zk::CPlayGameAction>("OnClick_Play");
        ASSERT_TRUE(play);
        EXPECT_EQ(play->GetLastThread() ? play->GetLastThread()->GetName() : "(none)", c.scheduled);
    }
}

TEST(GameFlowPlayGame, OnePlayableContentSkipsTheContentDialogAndUsesTheMainContentsScreen) {
    struct Case {
        bool ceContent;
        bool extrasContent;
    };
    for (const Case& c : {Case{false, false}, Case{false, true}}) {
        SCOPED_TRACE(testing::Message() << "extras " << c.extrasContent);
        FlowGameSetup setup = PlaySetup();
        setup.ceContent = c.ceContent;
        setup.extrasContent = c.extrasContent;
        FlowGame game(setup);
        ASSERT_TRUE(game.project);
        EXPECT_TRUE(game.Click());
        EXPECT_EQ(game.TopDialog(), "DifficultyDialog");
        AnswerDifficulty(game, true);
        EXPECT_EQ(game.ScheduledSwitch(), "SE_NewGame");
        auto thread = game.Get<zk::CProject_CutSceneWorkingThread>("SE_NewGame");
        ASSERT_TRUE(thread);
        EXPECT_EQ(thread->GetPendingContent(), game.project->FindGameContentByName("Content_SE"));
    }
}

TEST(GameFlowPlayGame, MissingDialogsAreErrors) {
    for (bool single : {false, true}) {
        FlowGameSetup setup = PlaySetup();
        setup.dialogs = false;
        setup.ceContent = !single;
        FlowGame game(setup);
        ASSERT_TRUE(game.project);
        LogCapture log;
        EXPECT_TRUE(game.Click()) << "the action itself succeeds";
        EXPECT_TRUE(log.Has('e', single ? "PlayGameAction can't find PlayGameDifficultyDialog! Aborting..."
                                        : "PlayGameAction can't find PlayGameContentDialog! Aborting..."));
        EXPECT_EQ(game.ScheduledSwitch(), "(none)");
    }
}

}  // namespace
}  // namespace gfatest

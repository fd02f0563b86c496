// The play-content action: "Mode" and the player's save decide between a
// new game through the difficulty dialog, a continuation and a refusal with
// its line; the switch goes through the content's screens, or straight to
// its start hierarchy.

#include "Tests/Core/GameObjects/Actions/GameFlow/GameFlowWorld.h"
#include "Tests/Support/Game/TriggerLog.h"

#include "Core/Source/GameObjects/Actions/GameFlow/PlayGameContentAction.h"
#include "Core/Source/GameObjects/Dialogs/PlayGameDifficultyDialog.h"
#include "Core/Source/ProjectObjects/ProjectCutSceneWorkingThread.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace gfatest {
namespace {

using projecttest::LogCapture;
using projecttest::TriggerLog;

FlowGameSetup ContentSetup(const std::string& mode, bool threads = true, bool named = true) {
    FlowGameSetup setup;
    setup.contentThreads = threads;
    setup.addActions = [mode, named](FlowFiles& files) {
        auto play = AddAction<zk::CPlayGameContentAction>(files, "Play");
        if (named) SetReference(play, "Game Content Name", files.se);
        SetField(play, "Mode", mode);
    };
    return setup;
}

TEST(GameFlowPlayContent, ModeAndSaveDecide) {
    struct Case {
        int mode;
        bool save;
        bool fired;
        std::string scheduled;  // "dialog": a new game waits for the difficulty dialog
        std::string error;
    };
    const std::string newGame = "PlayGameContentAction: Failed to start new game in ";
    const std::string continued = "PlayGameContentAction: Failed to continue existing game in ";
    const Case cases[] = {
        {0, false, true, "dialog", ""},
        {1, false, true, "dialog", ""},
        {0, true, true, "SE_FromSave", ""},
        {2, true, true, "SE_FromSave", ""},
        {1, true, false, "(none)", continued + "Start New Game mode"},
        {2, false, false, "(none)", newGame + "Continue mode"},
        {7, false, false, "(none)", newGame + "<unknown> mode"},
        {-1, true, false, "(none)", continued + "<unknown> mode"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << (c.save ? " with" : " without") << " a save");
        FlowGame game(ContentSetup(std::to_string(c.mode)));
        ASSERT_TRUE(game.project);
        if (c.save) game.WriteSave("Content_SE");
        TriggerLog fired;
        ASSERT_TRUE(fired.Listen(game.Get<zk::CHierarchyObject>("OnClick_Play"), {"OnFired"}));
        LogCapture log;
        EXPECT_EQ(game.Click(), c.fired);
        EXPECT_EQ(fired.Heard().size(), c.fired ? 1u : 0u);
        std::vector<std::string> errors;
        for (const std::string& error : log.Messages('e'))
            if (error.rfind("PlayGameContentAction", 0) == 0) errors.push_back(error);
        EXPECT_EQ(errors, c.error.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.error});
        std::shared_ptr<zk::CDialog> top = game.Menu()->GetTopDialog();
        if (c.scheduled != "dialog") {
            EXPECT_EQ(game.ScheduledSwitch(), c.scheduled);
            EXPECT_FALSE(top);
            continue;
        }
        ASSERT_TRUE(top);
        EXPECT_EQ(top->GetName(), "DifficultyDialog");
        EXPECT_EQ(game.ScheduledSwitch(), "(none)");
        // Accepting starts the game at once, through the content's "New Game".
        top->HideDialog(false, 0.125f);
        EXPECT_EQ(game.ScheduledSwitch(), "SE_NewGame");
        auto thread = game.Get<zk::CProject_CutSceneWorkingThread>("SE_NewGame");
        ASSERT_TRUE(thread);
        EXPECT_EQ(thread->GetPendingContent(), game.project->FindGameContentByName("Content_SE"));
        PastTheFade(*top);
    }
}

TEST(GameFlowPlayContent, ACancelledDialogStartsNothingAndLeavesNoConnection) {
    FlowGame game(ContentSetup("0"));
    ASSERT_TRUE(game.project);
    ASSERT_TRUE(game.Click());
    auto dialog = game.Get<zk::CPlayGameDifficultyDialog>("DifficultyDialog");
    ASSERT_TRUE(dialog);
    dialog->HideDialog(true, 0.0f);
    EXPECT_EQ(game.ScheduledSwitch(), "(none)");
    // Disconnected when it was hidden: a later acceptance reaches no action.
    dialog->FireTrigger("OnAccept");
    EXPECT_EQ(game.ScheduledSwitch(), "(none)");
}

TEST(GameFlowPlayContent, FiringTwiceWhileItsDialogShowsConnectsOnceAndSwitchesOnce) {
    FlowGame game(ContentSetup("0"));
    ASSERT_TRUE(game.project);
    auto dialog = game.Get<zk::CPlayGameDifficultyDialog>("DifficultyDialog");
    auto thread = game.Get<zk::CProject_CutSceneWorkingThread>("SE_NewGame");
    ASSERT_TRUE(dialog && thread);
    const std::vector<std::string> triggers = {"OnAccept", "OnDialogHiden"};
    const std::vector<uint32_t> before = ConnectionCounts(dialog, triggers);
    TriggerLog fired;
    ASSERT_TRUE(fired.Listen(game.Get<zk::CHierarchyObject>("OnClick_Play"), {"OnFired"}));
    LogCapture log;
    ASSERT_TRUE(game.Click());
    ASSERT_EQ(game.TopDialog(), "DifficultyDialog");
    const std::vector<uint32_t> once = {before[0] + 1, before[1] + 1};
    EXPECT_EQ(ConnectionCounts(dialog, triggers), once);
    {
        LogCapture second;
        ASSERT_TRUE(game.Click());
        EXPECT_EQ(second.Messages('e'), std::vector<std::string>{}) << "the dialog that shows is found";
    }
    EXPECT_EQ(ConnectionCounts(dialog, triggers), once) << "the second firing connects nothing more";
    EXPECT_EQ(game.Menu()->GetDialogStackSize(), 1u) << "shown once";
    EXPECT_EQ(fired.Heard().size(), 2u) << "both firings succeeded";
    EXPECT_EQ(game.ScheduledSwitch(), "(none)");

    dialog->HideDialog(false, 0.125f);
    PastTheFade(*dialog);
    size_t switches = 0;
    for (const std::string& message : log.Messages('m'))
        switches += message.rfind("PlayGameContentAction switching to map: ", 0) == 0 ? 1 : 0;
    EXPECT_EQ(switches, 1u) << "the acceptance's handler ran once";
    EXPECT_EQ(log.Count("PlayGameContentAction switching to map: " + thread->GetPath()), 1u);
    EXPECT_EQ(game.ScheduledSwitch(), "SE_NewGame");
    EXPECT_EQ(ConnectionCounts(dialog, triggers), before) << "disconnected once hidden";
}

TEST(GameFlowPlayContent, AContentWithoutScreensSwitchesStraightToItsStartHierarchy) {
    for (const char* mode : {"0", "1"}) {
        SCOPED_TRACE(mode);
        FlowGame game(ContentSetup(mode, false));
        ASSERT_TRUE(game.project);
        if (std::string(mode) == "0") game.WriteSave("Content_SE");
        ASSERT_TRUE(game.Click());
        if (std::shared_ptr<zk::CDialog> top = game.Menu()->GetTopDialog()) {
            top->HideDialog(false, 0.125f);
            PastTheFade(*top);
        }
        EXPECT_EQ(game.ScheduledSwitch(), "Content_SE_Level");
    }
}

TEST(GameFlowPlayContent, AMissingContentIsAnError) {
    FlowGame game(ContentSetup("0", true, false));
    ASSERT_TRUE(game.project);
    LogCapture log;
    EXPECT_FALSE(game.Click());
    EXPECT_EQ(log.Messages('e'), std::vector<std::string>{"PlayGameContentAction: Missing game content."});
    EXPECT_EQ(game.ScheduledSwitch(), "(none)");
}

}  // namespace
}  // namespace gfatest

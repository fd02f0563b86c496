// The content dialog answering the real play-game action, the playing-mode
// dialog's two buttons and the collectible dialog's hold on the game, all
// through SDL clicks and keys.

#include "Tests/Core/GameObjects/Dialogs/LevelAndContent/LevelContentGame.h"
#include "Tests/Support/Game/TriggerLog.h"

#include "Core/Source/GameObjects/Dialogs/CollectibleDialog.h"
#include "Core/Source/GameObjects/Dialogs/DifficultyLevelDialog.h"
#include "Core/Source/GameObjects/Dialogs/PlayGameContentDialog.h"
#include "Core/Source/GameObjects/Dialogs/PlayingModeDialog.h"
#include "Core/Source/Morl.h"
#include "Core/Source/RTTI/Trigger.h"
#include "Core/Source/Widgets/Checkbox.h"
#include "Tests/Support/TempFolder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace levelcontenttest {
namespace {

using projecttest::LogCapture;
using projecttest::TriggerLog;

// A trigger nobody connected to may not exist yet.
uint32_t Connections(zk::CRttiClass& object, const char* trigger) {
    std::shared_ptr<zk::CTrigger> found = object.FindTrigger(trigger);
    return found ? found->GetConnectionCount() : 0u;
}

const std::vector<std::string> kContentTriggers = {"OnSEClick", "OnCEClick", "OnDialogHide", "OnDialogHiden"};

// PLAY clicked in the main menu, then a few frames: the content dialog asks.
::testing::AssertionResult PlayAsksForTheContent(SdlLevelGame& sdl) {
    sdl.Click("PlayButton");
    sdl.Steps(4);
    const std::string top = sdl.game->TopDialogName();
    if (top != "Content") return ::testing::AssertionFailure() << "the top dialog is " << top;
    return ::testing::AssertionSuccess();
}

TEST(ContentDialogChoice, ThePlayGameActionHearsTheChoiceWhileTheDialogStillShows) {
    for (bool se : {true, false}) {
        SCOPED_TRACE(se ? "SE" : "CE");
        SdlLevelGame sdl;
        ASSERT_TRUE(sdl.Ready());
        LevelContentGame& game = *sdl.game;
        ASSERT_TRUE(PlayAsksForTheContent(sdl));
        auto content = game.Get<zk::CPlayGameContentDialog>("Content");
        TriggerLog heard;
        ASSERT_TRUE(heard.Listen(content, kContentTriggers));
        LogCapture log;
        sdl.Click(se ? "SEButton" : "CEButton");
        const std::string chosen = se ? "Content.OnSEClick" : "Content.OnCEClick";
        ASSERT_FALSE(heard.Heard().empty());
        EXPECT_EQ(heard.Heard().front(), chosen) << "the choice comes before the close starts";
        EXPECT_EQ(log.Count(se ? "Selected SE using old system." : "Selected CE using old system."), 1u);
        EXPECT_EQ(log.Count(se ? "Selected CE using old system." : "Selected SE using old system."), 0u);
        sdl.Steps(4);
        EXPECT_EQ(heard.Heard(), (std::vector<std::string>{chosen, "Content.OnDialogHide", "Content.OnDialogHiden"}));
        EXPECT_EQ(game.TopDialogName(), "Difficulty") << "the action goes on to the difficulty";
    }
}

TEST(ContentDialogChoice, EscapeClosesItWithoutAChoice) {
    SdlLevelGame sdl;
    ASSERT_TRUE(sdl.Ready());
    LevelContentGame& game = *sdl.game;
    ASSERT_TRUE(PlayAsksForTheContent(sdl));
    TriggerLog heard;
    ASSERT_TRUE(heard.Listen(game.Get<zk::CHierarchyObject>("Content"), kContentTriggers));
    sdl.Key(SDLK_RETURN);
    EXPECT_EQ(game.TopDialogName(), "Content") << "Enter does nothing";
    sdl.Key(SDLK_ESCAPE);
    sdl.Steps(4);
    EXPECT_EQ(heard.Heard(), (std::vector<std::string>{"Content.OnDialogHide", "Content.OnDialogHiden"}));
    EXPECT_EQ(game.TopDialogName(), "(none)");
    EXPECT_EQ(game.ScheduledSwitch(), "(none)");
}

TEST(ContentDialogChoice, AToolHierarchyForgetsTheWidgetsAndConnectsNothing) {
    SdlLevelGame sdl;
    ASSERT_TRUE(sdl.Ready());
    ZarnelTest::TempFolder folder("zarnel-level-tool");
    {
        projecttest::FileBuilder map;
        auto content = map.Add<zk::CPlayGameContentDialog>("ToolContent");
        content->m_SEWidget = map.Add<zk::CWidget>("ToolSE", content->GetObjectSelf());
        content->m_CEWidget = map.Add<zk::CWidget>("ToolCE", content->GetObjectSelf());
        auto level = map.Add<zk::CDifficultyLevelDialog>("ToolLevel");
        level->m_OKWidget = map.Add<zk::CWidget>("ToolOK", level->GetObjectSelf());
        level->m_CasualCheckbox = map.Add<zk::CCheckbox>("ToolCasual", level->GetObjectSelf());
        map.Save(folder.Root(), "tool.morlmap");
    }
    for (bool tool : {true, false}) {
        SCOPED_TRACE(tool ? "tool hierarchy" : "play hierarchy");
        std::shared_ptr<zk::CHierarchy> map = zk::CMorl::Morl()->CreateHierarchy(tool, false);
        ASSERT_TRUE(map->Load(folder.Path("tool.morlmap"), true));
        auto content = projecttest::FindAs<zk::CPlayGameContentDialog>(map, "ToolContent");
        ASSERT_TRUE(content);
        EXPECT_EQ(content->m_SEWidget.IsEmpty(), tool);
        EXPECT_EQ(content->m_CEWidget.IsEmpty(), tool);
        auto ok = projecttest::FindAs<zk::CWidget>(map, "ToolOK");
        auto casual = projecttest::FindAs<zk::CWidget>(map, "ToolCasual");
        auto se = projecttest::FindAs<zk::CWidget>(map, "ToolSE");
        ASSERT_TRUE(ok && casual && se);
        const uint32_t expected = tool ? 0u : 1u;
        EXPECT_EQ(Connections(*ok, "OnClick"), expected);
        EXPECT_EQ(Connections(*casual, "OnCheckboxToggled"), expected);
        EXPECT_EQ(Connections(*se, "OnClick"), expected);
        map->Finalize();
    }
}

TEST(PlayingModeDialogAnswer, OkAcceptsCancelAndEscapeCancelAndEnterDoesNothing) {
    struct Case {
        const char* button;  // empty: Escape
        const char* answer;
    };
    for (const Case& c :
         {Case{"ModeOK", "Mode.OnAccept"}, Case{"ModeCancel", "Mode.OnCancel"}, Case{"", "Mode.OnCancel"}}) {
        SCOPED_TRACE(*c.button ? c.button : "Escape");
        SdlLevelGame sdl;
        ASSERT_TRUE(sdl.Ready());
        LevelContentGame& game = *sdl.game;
        ASSERT_TRUE(game.Enter("Level1"));
        game.ShowIn("Mode");
        auto mode = game.Get<zk::CPlayingModeDialog>("Mode");
        TriggerLog heard;
        ASSERT_TRUE(heard.Listen(mode, {"OnAccept", "OnCancel"}));
        sdl.Step();
        EXPECT_FALSE(mode->IsPausingGame());
        EXPECT_FALSE(game.project->IsInGameMenuActive()) << "it never holds the game";
        sdl.Key(SDLK_RETURN);
        EXPECT_EQ(game.TopDialogName(), "Mode");
        EXPECT_TRUE(heard.Heard().empty());
        if (*c.button)
            sdl.Click(c.button);
        else
            sdl.Key(SDLK_ESCAPE);
        sdl.Steps(4);
        EXPECT_EQ(heard.Heard(), std::vector<std::string>{c.answer});
        EXPECT_EQ(game.TopDialogName(), "(none)");
    }
}

TEST(CollectibleDialogHold, PausingGameDecidesWhetherTheGameIsHeld) {
    for (bool pauses : {false, true}) {
        SCOPED_TRACE(pauses ? "pausing" : "not pausing");
        SLevelContentSetup setup;
        setup.collectiblePauses = pauses;
        SdlLevelGame sdl(setup);
        ASSERT_TRUE(sdl.Ready());
        LevelContentGame& game = *sdl.game;
        ASSERT_TRUE(game.Enter("Level1"));
        EXPECT_FALSE(game.project->IsInGameMenuActive());
        game.ShowIn("Collectible");
        sdl.Steps(2);
        auto collectible = game.Get<zk::CCollectibleDialog>("Collectible");
        EXPECT_EQ(collectible->IsPausingGame(), pauses);
        EXPECT_EQ(game.project->IsInGameMenuActive(), pauses);
        collectible->HideDialog(false, zk::CDialog::kTransitionTime);
        // The hold is decided at the start of a frame: one more after the close.
        sdl.Steps(6);
        EXPECT_EQ(game.TopDialogName(), "(none)");
        EXPECT_FALSE(game.project->IsInGameMenuActive()) << "released with its close";
    }
}

}  // namespace
}  // namespace levelcontenttest

namespace levelcontenttest {
namespace {

TEST(OkCancelDialogSwap, ReverseButtonsTradesTheOkAndCancelPlaces) {
    SdlLevelGame sdl;
    ASSERT_TRUE(sdl.Ready());
    LevelContentGame& game = *sdl.game;
    // Each dialog's buttons are named after it.
    for (const std::string name : {"Level", "Mode", "Bonus"}) {
        SCOPED_TRACE(name);
        auto dialog = game.Get<zk::CDialog>(name);
        auto ok = game.Get<zk::CWidget>(name + "OK");
        auto cancel = game.Get<zk::CWidget>(name + "Cancel");
        ASSERT_TRUE(dialog && ok && cancel);
        const zk::vec2 okAt = ok->GetPosition();
        const zk::vec2 cancelAt = cancel->GetPosition();
        ASSERT_NE(okAt.x, cancelAt.x);
        dialog->ReverseButtons();
        EXPECT_EQ(ok->GetPosition().x, cancelAt.x);
        EXPECT_EQ(cancel->GetPosition().x, okAt.x);
    }
}

}  // namespace
}  // namespace levelcontenttest

// The in-game menu in a played game: Escape opens it, either continue
// button closes it accepted and the project learns it is gone; options and
// help open over it; the back-to-menu question closes it when accepted and
// keeps one connection however often it was cancelled; hovering a button
// plays the menu's hover sound; a child dialog's hide can show it again;
// its connections are made once and never in the tools; the menu action
// shows it at once in a game and nothing in the main menu.

#include "Tests/Core/GameObjects/Dialogs/Kinds/KindsGame.h"

#include "Core/Source/GameObjects/Dialogs/InGameMenuDialog.h"
#include "Core/Source/GameObjects/Dialogs/ShowInGameMenuAction.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/ProjectObjects/Project.h"
#include "Core/Source/Widgets/Widget.h"
#include "Tests/Support/Game/TriggerLog.h"
#include "Tests/Support/LogCapture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace dlgkinds {
namespace {

using Lines = std::vector<std::string>;

// The game in its level with the menu opened by Escape.
struct MenuScene {
    explicit MenuScene(const KindsOptions& options = {}) : game(options) {
        entered = game.Enter("Level1");
        menu = game.Get<zk::CInGameMenuDialog>("Menu");
        if (!entered || !menu) return;
        game.PressKey(projecttest::kEscapeKey);
        game.Settle();
        KindsJournal()->clear();
    }
    bool Ready() const { return entered && menu && game.TopDialogName() == "Menu"; }
    int ProjectHears() const { return KindsConnections(menu, "OnHide", game.project, "OnInGameMenuDialogHide"); }
    int QuestionConnections() const {
        return KindsConnections(game.Get<zk::CDialog>("BackQuestion"), "OnAccept", menu, "OnQuitToMenu");
    }

    KindsGame game;
    bool entered = false;
    std::shared_ptr<zk::CInGameMenuDialog> menu;
};

TEST(DlgKindsMenu, EscapeOpensTheMenuAndEitherContinueButtonClosesItAccepted) {
    for (const char* button : {"Continue1", "Continue2"}) {
        SCOPED_TRACE(button);
        MenuScene scene;
        ASSERT_TRUE(scene.Ready()) << scene.game.TopDialogName();
        EXPECT_TRUE(scene.game.project->IsInGameMenuDialogShown());
        EXPECT_TRUE(scene.game.project->IsInGameMenuActive()) << "the menu holds the game";
        EXPECT_EQ(scene.ProjectHears(), 1);
        scene.game.ClickOn(button);
        scene.game.Settle();
        EXPECT_EQ(*KindsJournal(), Lines{"OnAccept_Menu"});
        EXPECT_EQ(scene.game.TopDialogName(), "(none)");
        EXPECT_FALSE(scene.game.project->IsInGameMenuDialogShown()) << "its hide reached the project";
        EXPECT_EQ(scene.ProjectHears(), 0) << "the project let go of it";
        EXPECT_FALSE(scene.game.project->IsInGameMenuActive());
    }
}

TEST(DlgKindsMenu, EscapeClosesTheMenuCancelledAndTheProjectLearnsIt) {
    MenuScene scene;
    ASSERT_TRUE(scene.Ready());
    scene.game.PressKey(projecttest::kEscapeKey);
    scene.game.Settle();
    EXPECT_EQ(*KindsJournal(), Lines{"OnCancel_Menu"});
    EXPECT_FALSE(scene.game.project->IsInGameMenuDialogShown());
    // And it opens again.
    scene.game.PressKey(projecttest::kEscapeKey);
    scene.game.Settle();
    EXPECT_EQ(scene.game.TopDialogName(), "Menu");
    EXPECT_EQ(scene.ProjectHears(), 1);
}

TEST(DlgKindsMenu, OptionsAndHelpOpenOverTheMenuWhichStaysBeneath) {
    const struct {
        const char* button;
        const char* dialog;
    } rows[] = {{"Options", "OptionsPage"}, {"Help", "HelpPage"}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.button);
        MenuScene scene;
        ASSERT_TRUE(scene.Ready());
        scene.game.ClickOn(row.button);
        scene.game.Settle();
        EXPECT_EQ(scene.game.TopDialogName(), row.dialog);
        EXPECT_TRUE(scene.menu->IsVisible());
        EXPECT_TRUE(scene.game.project->IsInGameMenuDialogShown());
        scene.game.PressKey(projecttest::kEscapeKey);
        scene.game.Settle();
        EXPECT_EQ(*KindsJournal(), Lines{std::string("OnCancel_") + row.dialog}) << "only the page closed";
        EXPECT_EQ(scene.game.TopDialogName(), "Menu");
    }
}

TEST(DlgKindsMenu, AMissingOptionsHelpOrQuestionIsLoggedAndChangesNothing) {
    KindsOptions options;
    options.optionsDialog = false;
    options.helpDialog = false;
    options.backQuestion = false;
    const struct {
        const char* button;
        const char* className;
    } rows[] = {{"Options", "COptionsDialog"}, {"Help", "CHelpDialog"}, {"BackToMenu", "CQuestionBackToMenuDialog"}};
    MenuScene scene(options);
    ASSERT_TRUE(scene.Ready());
    for (const auto& row : rows) {
        SCOPED_TRACE(row.button);
        projecttest::LogCapture log;
        scene.game.ClickOn(row.button);
        scene.game.Settle();
        EXPECT_TRUE(log.Has('e', std::string("Failed to find dialog: ") + row.className + "!"));
        EXPECT_EQ(scene.game.TopDialogName(), "Menu");
        EXPECT_EQ(*KindsJournal(), Lines{});
    }
}

TEST(DlgKindsMenu, BackToMenuAsksAndAcceptingClosesTheMenuAccepted) {
    MenuScene scene;
    ASSERT_TRUE(scene.Ready());
    // Asked and cancelled twice: one connection all along.
    for (int asked = 1; asked <= 2; ++asked) {
        SCOPED_TRACE(asked);
        scene.game.ClickOn("BackToMenu");
        scene.game.Settle();
        ASSERT_EQ(scene.game.TopDialogName(), "BackQuestion");
        EXPECT_EQ(scene.QuestionConnections(), 1);
        scene.game.ClickOn("BackQuestionCancel");
        scene.game.Settle();
        EXPECT_EQ(scene.game.TopDialogName(), "Menu") << "the menu stays";
        EXPECT_EQ(scene.QuestionConnections(), 1) << "kept for the next question";
        EXPECT_EQ(*KindsJournal(), Lines{"OnCancel_BackQuestion"});
        KindsJournal()->clear();
    }
    scene.game.ClickOn("BackToMenu");
    scene.game.Settle();
    EXPECT_EQ(scene.QuestionConnections(), 1) << "not doubled by asking again";
    scene.game.ClickOn("BackQuestionOK");
    scene.game.Settle();
    // The question's trigger closes the menu before the question's own
    // actions run.
    EXPECT_EQ(*KindsJournal(), (Lines{"OnAccept_Menu", "OnAccept_BackQuestion"})) << "the menu closed once";
    EXPECT_EQ(scene.game.TopDialogName(), "(none)");
    EXPECT_FALSE(scene.game.project->IsInGameMenuDialogShown());
    EXPECT_EQ(scene.QuestionConnections(), 0) << "the menu let go of the question";
}

TEST(DlgKindsMenu, HoveringEitherContinueButtonPlaysTheMenusHoverSound) {
    KindsOptions options;
    options.menuOverSound = kKindsHoverSound;
    MenuScene scene(options);
    ASSERT_TRUE(scene.Ready());
    ASSERT_TRUE(scene.game.audio && scene.game.played.IsListening());
    scene.game.HoverOn("Help");
    scene.game.played.Clear();
    scene.game.HoverOn("Continue1");
    EXPECT_EQ(scene.game.played.Names(), Lines{kKindsHoverSound});
    scene.game.HoverOn("Continue2");
    EXPECT_EQ(scene.game.played.Names(), (Lines{kKindsHoverSound, kKindsHoverSound}));
}

TEST(DlgKindsMenu, AChildDialogsHideOpensTheMenuOnceTheChildHasLeftAndLetsGo) {
    KindsGame game;
    ASSERT_TRUE(game.Enter("Level1"));
    auto menu = game.Get<zk::CInGameMenuDialog>("Menu");
    auto help = game.Get<zk::CDialog>("HelpPage");
    ASSERT_TRUE(menu && help);
    ASSERT_TRUE(help->ConnectTriggerTo("OnDialogHide", menu->GetSelf(), "OnChildHide"));
    help->ShowDialog(game.Current(), zk::CDialog::kTransitionTime);
    game.HostFrames(6);
    ASSERT_EQ(game.TopDialogName(), "HelpPage");
    ASSERT_EQ(game.Current()->GetDialogStackSize(), 1u) << "the menu was not open";
    KindsJournal()->clear();
    projecttest::LogCapture log;
    help->HideDialog(true, zk::CDialog::kTransitionTime);
    game.HostFrames(6);
    // Shown while the child was still listed, the menu would have been
    // closed with it (the stack's hide walks from the top down).
    EXPECT_EQ(game.TopDialogName(), "Menu") << "the menu ends up open";
    EXPECT_TRUE(menu->IsVisible());
    EXPECT_FALSE(help->IsVisible());
    EXPECT_EQ(game.Current()->GetDialogStackSize(), 1u) << "the child left the stack";
    EXPECT_EQ(*KindsJournal(), Lines{"OnCancel_HelpPage"}) << "only the child closed";
    EXPECT_EQ(log.Count("ShowDialog: Menu"), 1u) << "shown once, in the child's hierarchy";
    EXPECT_EQ(KindsConnections(help, "OnDialogHide", menu, "OnChildHide"), 0) << "disconnected itself";
    // A second close of the child, now over the open menu, asks nothing more.
    help->ShowDialog(game.Current(), zk::CDialog::kTransitionTime);
    game.HostFrames(6);
    ASSERT_EQ(game.TopDialogName(), "HelpPage");
    log.Clear();
    help->HideDialog(true, zk::CDialog::kTransitionTime);
    game.HostFrames(6);
    EXPECT_EQ(log.Count("ShowDialog: Menu"), 0u);
    EXPECT_EQ(game.TopDialogName(), "Menu") << "the menu stays open beneath";
}

TEST(DlgKindsMenu, ItsConnectionsAreMadeOnceAndNeverInTheTools) {
    struct Expected {
        const char* source;  // "" for the menu itself
        const char* trigger;
        const char* method;
    };
    const Expected expected[] = {
        {"", "OnShow", "OnShowDialog"},
        {"", "OnHide", "OnHideDialog"},
        {"Continue1", "OnClick", "OnContinueClick"},
        {"Continue2", "OnClick", "OnContinueClick"},
        {"Options", "OnClick", "OnOptionsClick"},
        {"Help", "OnClick", "OnHelpClick"},
        {"BackToMenu", "OnClick", "OnQuitClick"},
        {"Continue1", "OnMouseEnter", "OnWidgetOver"},
        {"Continue2", "OnMouseEnter", "OnWidgetOver"},
        {"Options", "OnMouseEnter", "OnWidgetOver"},
        {"Help", "OnMouseEnter", "OnWidgetOver"},
        {"BackToMenu", "OnMouseEnter", "OnWidgetOver"},
    };
    const auto count = [](const std::shared_ptr<zk::CHierarchy>& dialogs, const Expected& row) {
        auto menu = projecttest::FindAs<zk::CInGameMenuDialog>(dialogs, "Menu");
        auto source = *row.source ? projecttest::FindAs<zk::CHierarchyObject>(dialogs, row.source)
                                  : std::shared_ptr<zk::CHierarchyObject>(menu);
        return KindsConnections(source, row.trigger, menu, row.method);
    };
    {
        SCOPED_TRACE("played, loaded twice");
        KindsGame game;
        ASSERT_TRUE(game.project);
        auto dialogs = game.project->GetDialogHierarchy(0);
        auto menu = projecttest::FindAs<zk::CInGameMenuDialog>(dialogs, "Menu");
        ASSERT_TRUE(menu);
        menu->OnLoad();
        for (const Expected& row : expected) EXPECT_EQ(count(dialogs, row), 1) << row.source << " " << row.trigger;
    }
    {
        SCOPED_TRACE("the tools");
        struct MenuToolGame : projecttest::ProjectGame {
            MenuToolGame() {
                WriteKindsFiles(world.Game(), {});
                world.Start();
                opened = EnterStartUp(true);
            }
            bool opened = false;
        } game;
        ASSERT_TRUE(game.opened);
        auto dialogs = game.project->GetDialogHierarchy(0);
        ASSERT_TRUE(dialogs && dialogs->IsToolHierarchy());
        for (const Expected& row : expected) EXPECT_EQ(count(dialogs, row), 0) << row.source << " " << row.trigger;
    }
}

TEST(DlgKindsMenuAction, InAGameItShowsTheMenuAtOnceAndInTheMainMenuNothing) {
    KindsGame game;
    ASSERT_EQ(game.CurrentNodeName(), "MainMenu");
    {
        SCOPED_TRACE("main menu");
        auto action = game.In<zk::CShowInGameMenuAction>("MainMenuShowMenu");
        ASSERT_TRUE(action);
        projecttest::TriggerLog heard(KindsJournal());
        heard.Listen(action, {"OnFired"});
        EXPECT_FALSE(action->FireAction());
        EXPECT_EQ(game.TopDialogName(), "(none)");
        EXPECT_FALSE(game.project->IsInGameMenuDialogShown());
        EXPECT_EQ(*KindsJournal(), Lines{}) << "not fired";
    }
    ASSERT_TRUE(game.Enter("Level1"));
    {
        SCOPED_TRACE("in the level");
        auto action = game.In<zk::CShowInGameMenuAction>("LevelShowMenu");
        auto menu = game.Get<zk::CDialog>("Menu");
        ASSERT_TRUE(action && menu);
        projecttest::TriggerLog heard(KindsJournal());
        heard.Listen(action, {"OnFired"});
        EXPECT_TRUE(action->FireAction());
        EXPECT_EQ(game.TopDialogName(), "Menu");
        EXPECT_FALSE(menu->IsAnimating()) << "no fade";
        EXPECT_EQ(*KindsJournal(), Lines{"LevelShowMenu.OnFired"});
        EXPECT_FALSE(action->FireAction()) << "a dialog is open";
    }
    {
        SCOPED_TRACE("outside any project");
        std::shared_ptr<zk::CShowInGameMenuAction> loose = std::make_shared<zk::CShowInGameMenuAction>();
        EXPECT_FALSE(loose->FireAction());
    }
}

}  // namespace
}  // namespace dlgkinds

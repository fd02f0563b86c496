// The minigame help dialog and the fonts of the help texts: the dialog opens
// over 0.125 s and shows the help text of the HUD's active minigame, or
// nothing without one; the HUD answers the fonts of its help label and of
// the dialog's label while they resolve.

#include "Tests/Core/GameObjects/HUD/ModeWorld.h"

#include "Core/Source/GameObjects/Dialogs/MGHelpDialog.h"
#include "Core/Source/GameObjects/HUD.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/Widgets/DynamicLabel.h"

#include "Core/Source/Objects/WidgetFader.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace projecttest {
namespace {

std::string ModeDialogText(const ModeGame& game) {
    auto label = game.In<zk::CDynamicLabel>("HelpDialogLabel");
    return label ? label->GetCaption() : std::string("(no label)");
}

TEST(ModeHelpDialog, TheDialogShowsTheActiveMinigamesHelpTextOrNothing) {
    ModeLayout layout;
    layout.helpDialog = true;
    ModeGame game(layout);
    ASSERT_TRUE(game.entered);
    auto hud = game.Hud();
    auto dialog = game.HelpDialog();
    ASSERT_TRUE(dialog);
    ASSERT_EQ(hud->m_MGHelpDialog.lock(), dialog) << "the reference survives the map file";
    auto map = game.Current();
    game.Puzzle()->m_HelpText = "PUZZLE_HELP";
    game.Puzzle("OtherPuzzle")->m_HelpText = "OTHER_HELP";
    struct Step {
        const char* puzzle;
        std::string text;
    };
    for (const Step& step :
         {Step{"", ""}, Step{"Puzzle", "PUZZLE_HELP"}, Step{"OtherPuzzle", "OTHER_HELP"}, Step{nullptr, ""}}) {
        SCOPED_TRACE(step.puzzle ? step.puzzle : "after the minigame left");
        if (step.puzzle && *step.puzzle) game.ShowPuzzle(step.puzzle, 1.0f);
        if (!step.puzzle) hud->LeaveMinigameMode(true);
        dialog->ShowDialog(map, 2.0f);
        // Whatever time was asked, the fade-in takes 0.125 s: alpha 1 per 0.125 s.
        ASSERT_TRUE(dialog->GetFader());
        EXPECT_FLOAT_EQ(dialog->GetFader()->GetSpeed(), 8.0f);
        EXPECT_EQ(game.TopDialogName(), "HelpDialog");
        EXPECT_EQ(ModeDialogText(game), step.text);
        dialog->HideDialog(true, 0.0f);
        game.Frames(2, kModeFrame);
        ASSERT_EQ(game.TopDialogName(), "(none)");
    }
}

TEST(ModeHelpDialog, TheHudAnswersTheHelpFontsWhileTheirLabelsResolve) {
    {
        SCOPED_TRACE("both labels");
        ModeLayout layout;
        layout.helpDialog = true;
        ModeGame game(layout);
        ASSERT_TRUE(game.entered);
        auto hud = game.Hud();
        std::string font = "unchanged";
        EXPECT_TRUE(hud->GetMinigameHelpFontName(font));
        EXPECT_EQ(font, "Help Font");
        EXPECT_TRUE(hud->GetMinigameHelpDialogFontName(font));
        EXPECT_EQ(font, "Dialog Font");
        EXPECT_TRUE(game.HelpDialog()->GetLabelFontName(font));
        EXPECT_EQ(font, "Dialog Font");
        game.HelpDialog()->m_ContextDynamicLabel = nullptr;
        font = "unchanged";
        EXPECT_FALSE(hud->GetMinigameHelpDialogFontName(font)) << "a dialog without its label";
        EXPECT_EQ(font, "unchanged");
    }
    {
        SCOPED_TRACE("neither");
        ModeLayout layout;
        layout.helpLabel = false;
        ModeGame game(layout);
        ASSERT_TRUE(game.entered);
        std::string font = "unchanged";
        EXPECT_FALSE(game.Hud()->GetMinigameHelpFontName(font));
        EXPECT_FALSE(game.Hud()->GetMinigameHelpDialogFontName(font));
        EXPECT_EQ(font, "unchanged");
    }
}

}  // namespace
}  // namespace projecttest

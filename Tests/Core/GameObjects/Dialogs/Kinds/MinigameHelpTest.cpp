// The minigame help dialog outside a minigame: whatever time it is shown
// with, it fades in over the dialog transition time, and with no minigame
// running its label is emptied. (The help text of a running minigame is
// heard through the HUD's own tests.)

#include "Tests/Core/GameObjects/Dialogs/Kinds/KindsGame.h"

#include "Core/Source/GameObjects/Dialogs/MGHelpDialog.h"
#include "Core/Source/GameObjects/HUD.h"
#include "Core/Source/Widgets/DynamicLabel.h"

#include <gtest/gtest.h>

namespace dlgkinds {
namespace {

TEST(DlgKindsMinigameHelp, ItFadesInOverTheTransitionTimeWhateverItIsShownWith) {
    for (float asked : {0.0f, 2.0f}) {
        SCOPED_TRACE(asked);
        KindsGame game;
        ASSERT_TRUE(game.Enter("Level1"));
        auto help = game.Get<zk::CMGHelpDialog>("MGHelp");
        ASSERT_TRUE(help);
        help->ShowDialog(game.Current(), asked);
        EXPECT_EQ(game.TopDialogName(), "MGHelp");
        EXPECT_TRUE(help->IsAnimating()) << "a fade, not a cut";
        game.Frames(4, 0.05);
        EXPECT_FALSE(help->IsAnimating()) << "over after 0.2 s, far from 2 s";
        EXPECT_TRUE(help->IsVisible());
    }
}

TEST(DlgKindsMinigameHelp, WithNoMinigameRunningTheLabelIsEmptied) {
    KindsGame game;
    ASSERT_TRUE(game.Enter("Level1"));
    ASSERT_FALSE(zk::GetActiveHUD()) << "no HUD, no minigame";
    auto help = game.Get<zk::CMGHelpDialog>("MGHelp");
    auto label = game.Get<zk::CDynamicLabel>("MGHelpLabel");
    ASSERT_TRUE(help && label);
    label->SetCaption("BEFORE");
    help->ShowDialog(game.Current(), zk::CDialog::kTransitionTime);
    EXPECT_EQ(label->GetCaption(), "");
    game.Settle();
    // Without its label it opens all the same.
    help->HideDialog(true, 0.0f);
    game.Settle();
    help->m_ContextDynamicLabel = nullptr;
    label->SetCaption("KEPT");
    help->ShowDialog(game.Current(), zk::CDialog::kTransitionTime);
    game.Settle();
    EXPECT_EQ(game.TopDialogName(), "MGHelp");
    EXPECT_EQ(label->GetCaption(), "KEPT");
}

}  // namespace
}  // namespace dlgkinds

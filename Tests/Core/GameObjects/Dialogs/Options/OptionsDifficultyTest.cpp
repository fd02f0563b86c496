// The options dialog's difficulty button and the dialogs it opens, clicked
// through SDL events: the level dialog in game mode, whose accepted level an
// OK of the options writes to the profile, and the play-game difficulty
// dialog, which is preferred when both exist and whose accepted preset the
// label names; a cancelled one leaves level and label. Each answer takes
// the options' connections to the dialog back.

#include "Tests/Core/GameObjects/Dialogs/Options/OptionsGame.h"

#include "Core/Source/GameObjects/Dialogs/DifficultyLevelDialog.h"
#include "Core/Source/GameObjects/Dialogs/OptionsDialog.h"
#include "Core/Source/GameObjects/Dialogs/PlayGameDifficultyDialog.h"
#include "Core/Source/Profile/IProfile.h"
#include "Core/Source/ProjectObjects/ProjectDifficultySettings.h"
#include "Core/Source/RTTI/Trigger.h"
#include "Core/Source/Widgets/Label.h"

#include <gtest/gtest.h>

namespace optionstest {
namespace {

uint32_t AnswerConnections(const std::shared_ptr<zk::CDialog>& dialog) {
    uint32_t count = 0;
    for (const char* name : {"OnAccept", "OnCancel"}) {
        std::shared_ptr<zk::CTrigger> trigger = dialog ? dialog->FindTrigger(name) : nullptr;
        count += trigger ? trigger->GetConnectionCount() : 0u;
    }
    return count;
}

SOptionsSetup DifficultySetup(bool levelDialog, bool playGameDialog) {
    SOptionsSetup setup;
    setup.expertBox = false;
    setup.changeDifficulty = true;
    setup.levelDialog = levelDialog;
    setup.playGameDialog = playGameDialog;
    return setup;
}

TEST(OptionsDifficulty, TheLevelDialogsAcceptedLevelIsWhatOkWrites) {
    OptionsGame game(DifficultySetup(true, false));
    ASSERT_TRUE(game.project && game.host.Created());
    OptionsGame::Profile()->SetDifficulty(zk::CDifficultyLevelDialog::kAdvancedLevel);
    ASSERT_TRUE(game.ShowOptions());
    auto levels = game.Get<zk::CDifficultyLevelDialog>("LevelDialog");
    ASSERT_TRUE(levels);
    const uint32_t before = AnswerConnections(levels);
    game.SdlClick("ChangeDifficulty");
    game.HostFrames(6);
    EXPECT_EQ(game.TopDialogName(), "LevelDialog");
    EXPECT_TRUE(levels->IsInGameMode());
    EXPECT_EQ(levels->GetSelectedLevel(), zk::CDifficultyLevelDialog::kAdvancedLevel);
    EXPECT_EQ(game.Options()->GetPendingDifficultyDialog(), levels);
    EXPECT_EQ(AnswerConnections(levels), before + 2);
    levels->SelectLevel(zk::CDifficultyLevelDialog::kExpertLevel);
    game.SdlClick("LevelOK");
    game.HostFrames(6);
    EXPECT_EQ(game.Options()->GetPendingDifficultyLevel(), zk::CDifficultyLevelDialog::kExpertLevel);
    EXPECT_FALSE(game.Options()->GetPendingDifficultyDialog());
    EXPECT_EQ(AnswerConnections(levels), before);
    // In game the level dialog leaves the profile to the options.
    EXPECT_EQ(OptionsGame::Profile()->GetDifficulty(), zk::CDifficultyLevelDialog::kAdvancedLevel);
    EXPECT_EQ(game.TopDialogName(), "Options");
    game.SdlClick("OKButton");
    game.HostFrames(6);
    EXPECT_EQ(OptionsGame::Profile()->GetDifficulty(), zk::CDifficultyLevelDialog::kExpertLevel);
}

TEST(OptionsDifficulty, AResetOfSettingsKeepsTheLevelChosenInTheLevelDialog) {
    OptionsGame game(DifficultySetup(true, false));
    ASSERT_TRUE(game.project && game.host.Created());
    OptionsGame::Profile()->SetDifficulty(zk::CDifficultyLevelDialog::kCasualLevel);
    ASSERT_TRUE(game.ShowOptions());
    auto levels = game.Get<zk::CDifficultyLevelDialog>("LevelDialog");
    ASSERT_TRUE(levels);
    game.SdlClick("ChangeDifficulty");
    game.HostFrames(6);
    levels->SelectLevel(zk::CDifficultyLevelDialog::kExpertLevel);
    game.SdlClick("LevelOK");
    game.HostFrames(6);
    ASSERT_EQ(game.Options()->GetPendingDifficultyLevel(), zk::CDifficultyLevelDialog::kExpertLevel);
    // The reset question accepted: the settings go back to the defaults, the
    // difficulty level is not among them.
    auto reset = game.Get<zk::CDialog>("ResetQuestion");
    ASSERT_TRUE(reset);
    reset->FireTrigger("OnAccept");
    EXPECT_FLOAT_EQ(game.Options()->GetSavedSoundVolume(), kDefaultSoundVolume);
    EXPECT_EQ(game.Options()->GetPendingDifficultyLevel(), zk::CDifficultyLevelDialog::kExpertLevel);
    game.SdlClick("OKButton");
    game.HostFrames(6);
    EXPECT_EQ(OptionsGame::Profile()->GetDifficulty(), zk::CDifficultyLevelDialog::kExpertLevel);
}

TEST(OptionsDifficulty, ACancelledLevelDialogLeavesThePendingLevel) {
    OptionsGame game(DifficultySetup(true, false));
    ASSERT_TRUE(game.project && game.host.Created());
    OptionsGame::Profile()->SetDifficulty(zk::CDifficultyLevelDialog::kCasualLevel);
    ASSERT_TRUE(game.ShowOptions());
    auto levels = game.Get<zk::CDifficultyLevelDialog>("LevelDialog");
    const uint32_t before = AnswerConnections(levels);
    game.SdlClick("ChangeDifficulty");
    game.HostFrames(6);
    levels->SelectLevel(zk::CDifficultyLevelDialog::kExpertLevel);
    game.SdlClick("LevelCancel");
    game.HostFrames(6);
    EXPECT_FALSE(game.Options()->GetPendingDifficultyDialog());
    EXPECT_EQ(AnswerConnections(levels), before);
    EXPECT_EQ(game.Options()->GetPendingDifficultyLevel(), zk::CDifficultyLevelDialog::kCasualLevel);
    game.SdlClick("OKButton");
    game.HostFrames(6);
    EXPECT_EQ(OptionsGame::Profile()->GetDifficulty(), zk::CDifficultyLevelDialog::kCasualLevel);
}

TEST(OptionsDifficulty, ThePlayGameDialogIsPreferredAndItsAcceptedPresetNamesTheLabel) {
    OptionsGame game(DifficultySetup(true, true));
    ASSERT_TRUE(game.project && game.host.Created());
    auto hard = game.Level("Hard");
    ASSERT_TRUE(hard);
    OptionsGame::Profile()->GetDifficultyParameters() = hard->GetParameters();
    ASSERT_TRUE(game.ShowOptions());
    auto label = game.Get<zk::CLabel>("DifficultyLabel");
    EXPECT_EQ(label->GetCaption(), kHardName);
    auto choice = game.Get<zk::CPlayGameDifficultyDialog>("DifficultyDialog");
    ASSERT_TRUE(choice);
    const uint32_t before = AnswerConnections(choice);

    // Cancelled: the label and the pending level stay.
    game.SdlClick("ChangeDifficulty");
    game.HostFrames(6);
    EXPECT_EQ(game.TopDialogName(), "DifficultyDialog");
    EXPECT_EQ(AnswerConnections(choice), before + 2);
    choice->ApplyPredefinedDifficulty(game.Level("Easy"));
    choice->HideDialog(true, zk::CDialog::kTransitionTime);
    game.HostFrames(6);
    EXPECT_EQ(AnswerConnections(choice), before);
    EXPECT_EQ(label->GetCaption(), kHardName);

    // Accepted: the label names the chosen preset.
    game.SdlClick("ChangeDifficulty");
    game.HostFrames(6);
    choice->ApplyPredefinedDifficulty(game.Level("Easy"));
    ASSERT_EQ(choice->GetSelectedPreset(), game.Level("Easy"));
    choice->HideDialog(false, zk::CDialog::kTransitionTime);
    game.HostFrames(6);
    EXPECT_EQ(AnswerConnections(choice), before);
    EXPECT_FALSE(game.Options()->GetPendingDifficultyDialog());
    EXPECT_EQ(game.Options()->GetCurrentPredefinedDifficulty(), game.Level("Easy"));
    EXPECT_EQ(label->GetCaption(), kEasyName);
}

}  // namespace
}  // namespace optionstest

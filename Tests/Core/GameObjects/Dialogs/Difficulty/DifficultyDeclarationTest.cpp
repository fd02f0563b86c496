// The difficulty dialog's and the predefined difficulty button's
// declarations as the editor and the hierarchy files see them, and the font
// texts the dialog asks glyphs for.

#include "Tests/Core/GameObjects/Dialogs/Difficulty/DifficultyGame.h"

#include "Core/Source/FunctionInfo/FunctionDef.h"
#include "Core/Source/GameObjects/Dialogs/PlayGameDifficultyDialog.h"
#include "Core/Source/GameObjects/Dialogs/PredefinedDifficultyButton.h"
#include "Core/Source/RTTI/ClassTypeInfo.h"
#include "Core/Source/RTTI/RttiSystem.h"
#include "Core/Source/Widgets/Label.h"
#include "Tests/Support/Game/DeclaredFields.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace difficultytest {
namespace {

TEST(DifficultyDialogDeclaration, FieldsInOrderWithGroupsAndDescriptions) {
    using zk::kFieldDisplayedText;
    using zk::kFieldDropDown;
    actiontest::ExpectDeclaredFields({
        {"CPlayGameDifficultyDialog",
         {{"Time suffix", kFieldDisplayedText, "Suffix used in labels that will display time values"},
          {"Glimmering.Glimmering Scroll Bar", 0, "Scroll bar used to adjust glimmering frequency"},
          {"Glimmering.Min Glimmer Time", 0, "Minimum value that can be set for glimmering frequency (in seconds)"},
          {"Glimmering.Max Glimmer Time", 0, "Maximum value that can be set for glimmering frequency (in seconds)"},
          {"Glimmering.Glimmering Label", 0, "Label on which glimmering frequency will be displayed"},
          {"Glimmering.Glimmering Enabled", 0, "Checkbox which allows the player to disable glimmering entirely"},
          {"Minigames.Minigame Skip Time Scroll Bar", 0, "Scroll bar used for minigame skip time"},
          {"Minigames.Min Minigame Skip Time", 0, "Minimum value that can be set for minigame skip time (in seconds)"},
          {"Minigames.Max Minigame Skip Time", 0, "Maximum value that can be set for minigame skip time (in seconds)"},
          {"Minigames.Minigame Skip Label", 0, "Label on which minigame skip time will be displayed"},
          {"Minigames.Minigame Difficulty Scroll Bar", 0, "Scroll bar used for Minigames Difficulty"},
          {"Minigames.Minigame Difficulty Levels", 0, "Difficulty Level names for minigames"},
          {"Minigames.MG Difficulty Label", 0, "Label on which difficulty level names for minigames will be shown"},
          {"HO Scenes.HO Hint Time Scroll Bar", 0, "Scroll bar used for HO Hint Recharge Time"},
          {"HO Scenes.Min HO Hint Time", 0, "Minimum value that can be set for HO Hint Recharge Time (in seconds)"},
          {"HO Scenes.Max HO Hint Time", 0, "Maximum value that can be set for HO Hint Recharge Time (in seconds)"},
          {"HO Scenes.HO Hint Time Label", 0, "Label on which HO Hint time will be displayed"},
          {"HO Scenes.HO Punishment Severity Scroll Bar", 0,
           "Scroll bar used to configure how harsh will HO Punishments be"},
          {"HO Scenes.HO Punishment Label", 0, "Label on which level of punishment serverity will be displayed"},
          {"HO Scenes.HO Scenes Difficulty Scroll Bar", 0, "Scroll bar used for HO Scenes Difficulty"},
          {"HO Scenes.HO Difficulty Levels", 0, "Difficulty Level names for HO scenes"},
          {"HO Scenes.HO Difficulty Label", 0, "Label on which difficulty level names for HO Scenes will be shown"},
          {"Hints.Hint Time Scroll Bar", 0, "Scroll bar used for In-Game Hint Recharge Time"},
          {"Hints.Min Hint Time Time", 0, "Minimum value that can be set for In-Game Hint Recharge Time (in seconds)"},
          {"Hints.Max Hint Time Time", 0, "Maximum value that can be set for In-Game Hint Recharge Time (in seconds)"},
          {"Hints.Hint Time Label", 0, "Label on which Hint time will be displayed"},
          {"Hints.Comments Quality Scroll Bar", 0, "Scroll bar used for Additional Comments"},
          {"Hints.Comments Quality Levels", 0, "Level names for Additional Comments"},
          {"Hints.Comments Quality Label", 0,
           "Label on which level of helpfulness of Additional Comments will be shown"},
          {"HO Scenes.Ho Sparkles Checkbox", 0, "Checkbox for whether to show HO Sparkles in the game"},
          {"Tutorial Checkbox", 0, "Checkbox for whether to show tutorial in the game"},
          {"Show Avaliable Actions Checkbox", 0,
           "Checkbox for whether to show avaliable actions on switchers (eg. on map or on composite items)"},
          {"Hints.Hint and Skip Checkbox", 0, "Checkbox for whether Skip and Hints are avaliable in the game."},
          {"Predefined Difficulty Buttons", kFieldDropDown,
           "List of connections between buttons and predefined difficulty that they will activate for this dialog"},
          {"Custom difficulty Button", 0, "Button/Checkbox that will activate custom difficulty setting."},
          {"Custom selection representation", 0,
           "If custom difficulty gets selected, this widget will be shown. That widget should contain the visual "
           "representation of custom selection on Game difficulty dialog."}}},
        {"CPredefinedDifficultyButton",
         {{"Activate Button", 0, "Button that will apply that difficulty level on dialog"},
          {"Predefined difficulty", 0,
           "Predefined Difficulty Settings that will be applied if Activate Button was clicked."},
          {"Representation Widget", 0,
           "If Predefined difficulty gets selected, this widget will be shown. That widget should contain the "
           "visual representation of player's selection on Game difficulty dialog."}}},
    });
    zk::ClassTypeInfoPtr dialog = zk::CRTTISystem::FindType("CPlayGameDifficultyDialog", false);
    ASSERT_TRUE(dialog);
    for (const auto& field : dialog->GetOwnFields()) EXPECT_EQ(field->GetCategory(), "DifficultySettings");
    EXPECT_EQ(zk::CPlayGameDifficultyDialog::s_DifficultyButtonsField.Get()->GetFullName(),
              "Predefined Difficulty Buttons");
}

TEST(DifficultyDialogDeclaration, BasesFlagsMethodsAndDefaults) {
    zk::ClassTypeInfoPtr dialog = zk::CRTTISystem::FindType("CPlayGameDifficultyDialog", false);
    zk::ClassTypeInfoPtr button = zk::CRTTISystem::FindType("CPredefinedDifficultyButton", false);
    ASSERT_TRUE(dialog && button);
    EXPECT_EQ(dialog->GetBaseClass()->GetName(), "CQuestionDialog");
    EXPECT_EQ(button->GetBaseClass()->GetName(), "CHierarchyObject");
    EXPECT_EQ(dialog->GetClassFlags(), 0u);
    EXPECT_EQ(button->GetClassFlags(), 8u);
    EXPECT_TRUE(dialog->GetOwnTriggers().empty());
    EXPECT_TRUE(button->GetOwnTriggers().empty());
    EXPECT_TRUE(button->GetOwnFunctions().empty());
    std::vector<std::string> methods;
    for (const auto& function : dialog->GetOwnFunctions()) methods.push_back(function->GetName());
    EXPECT_EQ(methods,
              (std::vector<std::string>{
                  "OnGlimmerTimeChange", "OnMGSkipTimeChange", "OnHoHintTimeChange", "OnHintTimeChange",
                  "OnHOPunishSeverityChange", "OnMGDifficultyChange", "OnHODifficultyChange", "OnAddCommentsChange",
                  "OnScrollBarChange", "OnHOSparklesCBClicked", "OnTutorialCBClicked", "OnShowActionsCBClicked",
                  "OnHintAndSkipCBChanged", "OnGlimmeringCBChanged", "OnCustomClicked", "OnDifficultyButtonClicked"}));
    const zk::CPlayGameDifficultyDialog fresh;
    const float ranges[][2] = {{fresh.m_MinGlimmerTime, 6.0f},      {fresh.m_MaxGlimmerTime, 20.0f},
                               {fresh.m_MinMinigameSkipTime, 5.0f}, {fresh.m_MaxMinigameSkipTime, 120.0f},
                               {fresh.m_MinHOHintTime, 5.0f},       {fresh.m_MaxHOHintTime, 60.0f},
                               {fresh.m_MinHintTime, 5.0f},         {fresh.m_MaxHintTime, 90.0f}};
    for (const auto& range : ranges) EXPECT_FLOAT_EQ(range[0], range[1]);
    EXPECT_TRUE(fresh.m_PausingGame);
    EXPECT_FALSE(fresh.GetSelectedPreset());
    EXPECT_TRUE(zk::CPlayGameDifficultyDialog::SameParameters(fresh.GetCurrentParameters(), {}));
    EXPECT_TRUE(zk::CPlayGameDifficultyDialog::SameParameters(fresh.GetInitialParameters(), {}));
}

TEST(DifficultyDialogDeclaration, FontTextsCoverDigitsSuffixLevelsAndDefinitionNames) {
    DifficultyGame game;
    ASSERT_TRUE(game.Ready());
    std::vector<std::pair<std::string, std::string>> texts;
    game.Dialog()->GatherFontTexts(texts);
    const std::string font = game.Named<zk::CLabel>("PunishLabel")->GetFont();
    auto has = [&](const std::string& text) {
        return std::count(texts.begin(), texts.end(), std::make_pair(font, text));
    };
    // Four time labels and the punishment label: the digits and the suffix
    // for each but the skip label, which takes the digits alone.
    EXPECT_EQ(has(" 0123456789"), 5);
    EXPECT_EQ(has(kTimeSuffix), 4);
    for (const char* level : {"MG_EASY", "HO_MEDIUM", "TIPS_MANY"}) EXPECT_EQ(has(level), 1) << level;
    for (const char* name : {"PUNISH_MILD", "PUNISH_FAIR", "PUNISH_HARSH", "PUNISH_SEVERE"})
        EXPECT_EQ(has(name), 1) << name;
}

}  // namespace
}  // namespace difficultytest

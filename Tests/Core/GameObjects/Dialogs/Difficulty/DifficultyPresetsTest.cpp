// Predefined or custom difficulty: the choices' widgets, the presets kept
// in the dialog's ranges, a drag of a bar, and the preset's identity in the
// profile across a save and a load.

#include "Tests/Core/GameObjects/Dialogs/Difficulty/DifficultyGame.h"

#include "Core/Source/FunctionInfo/FunctionDef.h"
#include "Core/Source/GameObjects/Dialogs/PlayGameDifficultyDialog.h"
#include "Core/Source/GameObjects/Dialogs/PredefinedDifficultyButton.h"
#include "Core/Source/Profile/IProfile.h"
#include "Core/Source/ProjectObjects/ProjectDifficultySettings.h"
#include "Core/Source/RTTI/Guid.h"
#include "Core/Source/Widgets/Checkbox.h"
#include "Core/Source/Widgets/Panel.h"
#include "Core/Source/Widgets/ScrollBar.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace difficultytest {
namespace {

// Which of the four representations show, and which boxes are checked.
struct SSelection {
    bool easy, normal, hard, custom;
    bool easyBox, normalBox;
    // The name-found second choice of Easy, which has no widget.
    bool extra;
    bool operator==(const SSelection&) const = default;
};

std::ostream& operator<<(std::ostream& out, const SSelection& s) {
    return out << "shown E" << s.easy << " N" << s.normal << " H" << s.hard << " C" << s.custom << ", boxes E"
               << s.easyBox << " N" << s.normalBox << ", extra " << s.extra;
}

SSelection Selection(DifficultyGame& game) {
    auto shown = [&](const char* name) { return game.Named<zk::CWidget>(name)->IsVisibleLocal(); };
    auto checked = [&](const char* name) { return game.Named<zk::CCheckbox>(name)->IsChecked(); };
    return {shown("EasyShown"), shown("NormalShown"), shown("HardShown"), shown("CustomShown"),
            checked("EasyBox"), checked("NormalBox"), shown("ExtraShown")};
}

// The started game with a new player's record, seen through a window, and
// the dialog shown; null when any of it failed.
std::unique_ptr<DifficultyWindow> ShownThroughAWindow(DifficultyGame& game) {
    if (!game.Ready() || !DifficultyGame::NewPlayerProfile()) return nullptr;
    auto window = std::make_unique<DifficultyWindow>(game);
    if (!window->Ready()) return nullptr;
    game.Show();
    return window;
}

TEST(DifficultyDialogPresets, TheProjectsPresetsAreKeptInsideTheDialogsRanges) {
    DifficultyGame game;
    ASSERT_TRUE(game.Ready());
    const zk::SDifficultyParameters& hard = game.Preset("Hard")->GetParameters();
    EXPECT_FLOAT_EQ(hard.GlimmerInterval, 20.0f);
    EXPECT_FLOAT_EQ(hard.MGSkipTime, 120.0f);
    EXPECT_FLOAT_EQ(hard.HOHintTime, 5.0f);
    EXPECT_FLOAT_EQ(hard.HintTime, 90.0f);
    EXPECT_FLOAT_EQ(hard.HOPunishSeverity, 1.0f);
    EXPECT_FLOAT_EQ(hard.MGDifficulty, 0.0f);
    EXPECT_FLOAT_EQ(hard.HODifficulty, 1.0f);
    EXPECT_FLOAT_EQ(hard.AdditionalComments, 1.0f);
    const zk::SDifficultyParameters& normal = game.Preset("Normal")->GetParameters();
    EXPECT_FLOAT_EQ(normal.GlimmerInterval, 13.0f) << "values inside the ranges stay";
    EXPECT_FLOAT_EQ(normal.MGDifficulty, 0.5f);
}

TEST(DifficultyDialogPresets, PressingAChoiceAppliesItsPresetAndTheWidgetsShowTheSelection) {
    DifficultyGame game;
    const std::unique_ptr<DifficultyWindow> window = ShownThroughAWindow(game);
    ASSERT_TRUE(window) << "the game, a new player's record, the window and the dialog";
    auto dialog = game.Dialog();
    EXPECT_FALSE(dialog->GetSelectedPreset());
    EXPECT_EQ(Selection(game), (SSelection{false, false, false, true, false, false, false})) << "custom after the show";

    window->ClickWidget("EasyBox");
    EXPECT_EQ(dialog->GetSelectedPreset(), game.Preset("Easy"));
    EXPECT_EQ(Selection(game), (SSelection{true, false, false, false, true, false, true}));
    EXPECT_FLOAT_EQ(dialog->GetCurrentParameters().GlimmerInterval, 8.0f);
    EXPECT_FLOAT_EQ(game.Bar("GlimmerBar")->GetValue(), 2.0f / 14.0f);
    EXPECT_EQ(game.Caption("GlimmerLabel"), std::string("8 $(") + kTimeSuffix + ")");
    EXPECT_EQ(dialog->GetCurrentParameters().DifficultyLevel, zk::GuidToString(*game.Preset("Easy")->GetGuid()));

    // A plain button is never checked: only its representation shows.
    window->ClickWidget("HardButton");
    EXPECT_EQ(dialog->GetSelectedPreset(), game.Preset("Hard"));
    EXPECT_EQ(Selection(game), (SSelection{false, false, true, false, false, false, false}));
    EXPECT_FALSE(dialog->GetCurrentParameters().HintAndSkipEnabled);
    EXPECT_FALSE(game.Named<zk::CCheckbox>("HintSkipBox")->IsChecked());
    EXPECT_FLOAT_EQ(game.Bar("HOLevelBar")->GetValue(), 1.0f);
    EXPECT_EQ(game.Caption("HOLevelLabel"), "HO_HARD");

    window->ClickWidget("NormalBox");
    EXPECT_EQ(Selection(game), (SSelection{false, true, false, false, false, true, false}));
    // A choice without a preset leaves the selection and the values.
    const zk::SDifficultyParameters normal = dialog->GetCurrentParameters();
    window->ClickWidget("EmptyButton");
    EXPECT_EQ(dialog->GetSelectedPreset(), game.Preset("Normal"));
    EXPECT_TRUE(zk::CPlayGameDifficultyDialog::SameParameters(normal, dialog->GetCurrentParameters()));
    EXPECT_EQ(Selection(game), (SSelection{false, true, false, false, false, true, false}));
    window->ClickWidget("Custom");
    EXPECT_FALSE(dialog->GetSelectedPreset());
    EXPECT_EQ(dialog->GetCurrentParameters().DifficultyLevel, "");
    EXPECT_FLOAT_EQ(dialog->GetCurrentParameters().GlimmerInterval, 13.0f) << "custom keeps the values";
    EXPECT_EQ(Selection(game), (SSelection{false, false, false, true, false, false, false}));
}

TEST(DifficultyDialogPresets, DraggingABarSelectsTheCustomDifficultyAndKeepsTheDraggedValue) {
    DifficultyGame game;
    const std::unique_ptr<DifficultyWindow> window = ShownThroughAWindow(game);
    ASSERT_TRUE(window) << "the game, a new player's record, the window and the dialog";
    window->ClickWidget("NormalBox");
    auto dialog = game.Dialog();
    ASSERT_EQ(dialog->GetSelectedPreset(), game.Preset("Normal"));
    ASSERT_FLOAT_EQ(game.Bar("GlimmerBar")->GetValue(), 0.5f);

    window->DragBar("GlimmerBar", 0.25f);
    const float value = game.Bar("GlimmerBar")->GetValue();
    EXPECT_NEAR(value, 0.25f, 0.05f) << "the slider followed the pointer";
    EXPECT_FALSE(dialog->GetSelectedPreset());
    EXPECT_EQ(dialog->GetCurrentParameters().DifficultyLevel, "");
    EXPECT_FLOAT_EQ(dialog->GetCurrentParameters().GlimmerInterval, std::floor(6.0f + value * 14.0f + 0.5f));
    EXPECT_EQ(Selection(game), (SSelection{false, false, false, true, false, false, false}));
    EXPECT_FLOAT_EQ(dialog->GetCurrentParameters().MGDifficulty, 0.5f) << "the other values stay Normal's";
}

TEST(DifficultyDialogPresets, APresetNamedInTheProfileResolvesAfterASaveAndALoad) {
    DifficultyGame game;
    ASSERT_TRUE(game.Ready());
    ASSERT_TRUE(DifficultyGame::NewPlayerProfile());
    game.Show();
    game.Named<zk::CCheckbox>("NormalBox")->Check();
    game.Accept();
    std::shared_ptr<zk::IProfile> profile = DifficultyGame::Profile();
    const std::string identity = zk::GuidToString(*game.Preset("Normal")->GetGuid());
    ASSERT_EQ(profile->GetDifficultyParameters().DifficultyLevel, identity);
    // The stored numbers drift from the preset's: the preset's own win.
    profile->GetDifficultyParameters().GlimmerInterval = 17.0f;

    ASSERT_TRUE(game.SaveAndReload());
    std::shared_ptr<zk::IProfile> reread = DifficultyGame::Profile();
    ASSERT_TRUE(reread);
    EXPECT_EQ(reread->GetDifficultyParameters().DifficultyLevel, identity);
    EXPECT_FLOAT_EQ(reread->GetDifficultyParameters().GlimmerInterval, 17.0f);
    game.Show();
    auto dialog = game.Dialog();
    ASSERT_TRUE(dialog->GetSelectedPreset());
    EXPECT_EQ(dialog->GetSelectedPreset(), game.Preset("Normal"));
    EXPECT_FLOAT_EQ(dialog->GetCurrentParameters().GlimmerInterval, 13.0f);
    EXPECT_EQ(Selection(game), (SSelection{false, true, false, false, false, true, false}));
}

TEST(DifficultyDialogPresets, AnIdentityThatNamesNoPresetGivesTheCustomDifficulty) {
    DifficultyGame game;
    ASSERT_TRUE(game.Ready());
    const std::vector<std::string> identities = {
        "garbage", "1:2:3", zk::GuidToString(*game.Dialog()->GetGuid()),  // a live object, but no preset
        zk::GuidToString(zk::NewGuid())};
    for (const std::string& identity : identities) {
        std::shared_ptr<zk::IProfile> profile = DifficultyGame::Profile();
        profile->GetDifficultyParameters() = game.Preset("Easy")->GetParameters();
        profile->GetDifficultyParameters().DifficultyLevel = identity;
        profile->GetDifficultyParameters().HintTime = 33.0f;
        game.Show();
        auto dialog = game.Dialog();
        EXPECT_FALSE(dialog->GetSelectedPreset()) << identity;
        EXPECT_FLOAT_EQ(dialog->GetCurrentParameters().HintTime, 33.0f) << "the profile's own numbers";
        EXPECT_EQ(Selection(game), (SSelection{false, false, false, true, false, false, false})) << identity;
        game.Cancel();
    }
}

TEST(DifficultyDialogPresets, TheChoicesAreTheButtonsOfTheListOnly) {
    DifficultyGame game;
    ASSERT_TRUE(game.Ready());
    auto dialog = game.Dialog();
    std::vector<std::string> names;
    for (const auto& button : dialog->CollectDifficultyButtons()) names.push_back(button->GetName());
    EXPECT_EQ(names, (std::vector<std::string>{"EasyChoice", "NormalChoice", "HardChoice", "EmptyChoice",
                                               "Predefined Difficulty Buttons_Extra"}));
    // A sender that is no choice's widget changes nothing.
    ASSERT_TRUE(DifficultyGame::NewPlayerProfile());
    game.Show();
    const zk::SDifficultyParameters before = dialog->GetCurrentParameters();
    dialog->OnDifficultyButtonClicked(zk::SEventCallInfo{game.Named<zk::CWidget>("EasyShown")});
    EXPECT_FALSE(dialog->GetSelectedPreset());
    EXPECT_TRUE(zk::CPlayGameDifficultyDialog::SameParameters(before, dialog->GetCurrentParameters()));
}

}  // namespace
}  // namespace difficultytest

// Accepting and cancelling the difficulty dialog: the profile's record, its
// file, and the game systems that hear "OnDifficultySettingsChanged".

#include "Tests/Core/GameObjects/Dialogs/Difficulty/DifficultyGame.h"

#include "Core/Source/GameObjects/Dialogs/PlayGameDifficultyDialog.h"
#include "Core/Source/GameObjects/HUD.h"
#include "Core/Source/GameObjects/HintSystem/HintSystem.h"
#include "Core/Source/GameObjects/Inventory/Inventory.h"
#include "Core/Source/GameObjects/Inventory/InventorySlot.h"
#include "Core/Source/Profile/IProfile.h"
#include "Core/Source/Profile/ProfileManager.h"
#include "Core/Source/ProjectObjects/ProjectDifficultySettings.h"
#include "Core/Source/Widgets/Checkbox.h"
#include "Core/Source/Widgets/ScrollBar.h"
#include "NewRenderer/Source/Interfaces/2D/GfxImage2D.h"
#include "Tests/Support/FileContents.h"
#include "Tests/Support/Game/TriggerLog.h"
#include "Tests/Support/LogCapture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <filesystem>
#include <string>

namespace difficultytest {
namespace {

using zk::TestSupport::LogCapture;

const char kNoChange[] = "Difficulty Settings: No change detected on Difficulty Settings. No need to reapply them.";
const char kBlockBegin[] = "--------- Difficulty Settings: Begin ---------";
const char kAnnounced[] = "Difficulty.OnDifficultySettingsChanged";

// How often the project's difficulty settings announced a change.
void HearAnnouncements(DifficultyGame& game, projecttest::TriggerLog& heard) {
    std::shared_ptr<zk::CProject_DifficultySettings> settings = game.project->GetDifficultySettings();
    ASSERT_TRUE(settings);
    ASSERT_TRUE(heard.Listen(settings, {"OnDifficultySettingsChanged"}));
}

// The text of the profile file that names the player.
std::string ProfileFileOf(const std::string& folder, const std::string& player) {
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        const std::string path = entry.path().string();
        if (path.size() < 4 || path.substr(path.size() - 4) != ".prf" || path.find("_bak") != std::string::npos)
            continue;
        const std::string text = ZarnelTest::ReadFileBytes(path);
        if (text.find(player) != std::string::npos && text.find("Difficulty_Settings") != std::string::npos)
            return text;
    }
    return std::string();
}

// What the three listeners show of the record.
struct SShown {
    bool hintButton = false;
    bool inactiveHintButton = false;
    float glimmerInterval = 0.0f;
    bool hudHintAndSkip = false;
    std::string indicator;
};

SShown WhatTheGameShows(DifficultyGame& game) {
    SShown shown;
    auto hints = game.In<zk::CHintSystem>("HintSystem");
    auto hud = game.In<zk::CHUD>("Hud");
    auto slot = game.In<zk::CInventorySlot>("SlotC");
    EXPECT_TRUE(hints && hud && slot);
    if (!hints || !hud || !slot) return shown;
    if (auto button = hints->GetHintButton()) shown.hintButton = button->IsVisibleLocal();
    if (auto button = hints->GetInactiveHintButton()) shown.inactiveHintButton = button->IsVisibleLocal();
    shown.glimmerInterval = hints->GetGlimmeringInterval();
    shown.hudHintAndSkip = hud->IsHintAndSkipEnabled();
    if (const auto& indicator = slot->GetCompositeIndicator()) shown.indicator = indicator->GetTextureName();
    return shown;
}

// Custom defaults in the profile, and the game told so, as a game starts.
void StartFromDefaults(DifficultyGame& game) {
    ASSERT_TRUE(DifficultyGame::NewPlayerProfile());
    auto bar = game.In<zk::CInventory>("Inventory");
    ASSERT_TRUE(bar);
    // Set again on the live bar: what the slot shows must not hang on the
    // bar's field table.
    bar->m_ActiveIndicatorTexture = kActiveIndicator;
    bar->m_InactiveIndicatorTexture = kInactiveIndicator;
    game.project->GetDifficultySettings()->NotifyDifficultySettingsChanged();
}

TEST(DifficultyDialogAccept, AChangedRecordIsStoredAnnouncedAndHeardByTheGame) {
    DifficultyGame game;
    ASSERT_TRUE(game.Ready());
    StartFromDefaults(game);
    const SShown before = WhatTheGameShows(game);
    ASSERT_TRUE(before.hintButton && !before.inactiveHintButton && before.hudHintAndSkip);
    ASSERT_FLOAT_EQ(before.glimmerInterval, 6.0f);
    ASSERT_EQ(before.indicator, kInactiveIndicator) << "Gear has nothing to do: its indicator is off";

    game.Show();
    game.Move("GlimmerBar", 0.5f);
    game.Move("PunishBar", 1.0f);
    game.Named<zk::CCheckbox>("HintSkipBox")->Toggle();
    game.Named<zk::CCheckbox>("ActionsBox")->Toggle();
    LogCapture log;
    projecttest::TriggerLog heard;
    HearAnnouncements(game, heard);
    game.Accept();
    EXPECT_EQ(heard.Heard(), (std::vector<std::string>{kAnnounced}));
    EXPECT_EQ(game.TopDialogName(), "(none)");

    std::shared_ptr<zk::IProfile> profile = DifficultyGame::Profile();
    const zk::SDifficultyParameters& stored = profile->GetDifficultyParameters();
    EXPECT_FLOAT_EQ(stored.GlimmerInterval, 13.0f);
    EXPECT_FLOAT_EQ(stored.HOPunishSeverity, 1.0f);
    EXPECT_EQ(stored.HOClicksToPunish, 4);
    EXPECT_FALSE(stored.HintAndSkipEnabled);
    EXPECT_FALSE(stored.ShowAvailableActions);
    const std::vector<std::string> lines = log.Messages('m');
    auto begin = std::find(lines.begin(), lines.end(), kBlockBegin);
    ASSERT_NE(begin, lines.end());
    // The stored record line by line: the moved bars, the toggled boxes,
    // the severest definition, and the defaults of a new player otherwise.
    const std::vector<std::string> block = {kBlockBegin,
                                            "Glimmer Enabled: 1",
                                            "Glimmer Time: 13.000000",
                                            "MG skip Time: 10.000000",
                                            "HO Hint Time: 5.000000",
                                            "Hint Time: 5.000000",
                                            "HO Punishment Severity: 1.000000",
                                            "MG Difficulty: 0.250000",
                                            "HO Difficulty: 0.250000",
                                            "Additional Comments: 0.250000",
                                            "HO Sparkles: 1",
                                            "Tutorial: 1",
                                            "Show Avaliable Actions: 0",
                                            "Hint and Skip: 0",
                                            "HO Clicks to Punish: 4",
                                            "HO Click Time to Punish: 1.000000",
                                            "HO Punishment Time: 5.000000",
                                            "HO Punishment Enabled: 1",
                                            "--------- Difficulty Settings: End ---------"};
    ASSERT_GE(lines.end() - begin, static_cast<std::ptrdiff_t>(block.size()));
    EXPECT_EQ(std::vector<std::string>(begin, begin + static_cast<std::ptrdiff_t>(block.size())), block);
    EXPECT_EQ(log.Count(kBlockBegin), 1u);
    EXPECT_EQ(log.Count(kNoChange), 0u);
    // Message lines of the small level 3, one after the other.
    const std::vector<zk::TestSupport::CapturedLogEntry> entries = log.Entries();
    auto first = std::find_if(entries.begin(), entries.end(), [](const auto& e) { return e.message == kBlockBegin; });
    ASSERT_GE(entries.end() - first, static_cast<std::ptrdiff_t>(block.size()));
    for (size_t i = 0; i < block.size(); ++i) {
        EXPECT_EQ(first[static_cast<std::ptrdiff_t>(i)].kind, 'm') << block[i];
        EXPECT_EQ(first[static_cast<std::ptrdiff_t>(i)].level, 3) << block[i];
    }

    // The hint system, the HUD and the inventory heard it and show it.
    const SShown after = WhatTheGameShows(game);
    EXPECT_FALSE(after.hintButton);
    EXPECT_TRUE(after.inactiveHintButton);
    EXPECT_FLOAT_EQ(after.glimmerInterval, 13.0f);
    EXPECT_FALSE(after.hudHintAndSkip);
    EXPECT_EQ(after.indicator, kActiveIndicator) << "without the action hints every composite item looks ready";

    // The file holds the record, and a new manager reads it back.
    ASSERT_TRUE(game.SaveAndReload());
    const std::string file = ProfileFileOf(game.ProfilesFolder(), "Alice");
    EXPECT_NE(file.find("Difficulty_Settings"), std::string::npos);
    std::shared_ptr<zk::IProfile> reread = DifficultyGame::Profile();
    ASSERT_TRUE(reread);
    EXPECT_NE(reread, profile);
    EXPECT_FLOAT_EQ(reread->GetDifficultyParameters().GlimmerInterval, 13.0f);
    EXPECT_FLOAT_EQ(reread->GetDifficultyParameters().HOPunishSeverity, 1.0f);
    EXPECT_FALSE(reread->GetDifficultyParameters().HintAndSkipEnabled);
    EXPECT_FALSE(reread->GetDifficultyParameters().ShowAvailableActions);
}

TEST(DifficultyDialogAccept, AnUnchangedAcceptOnlyLogs) {
    DifficultyGame game;
    ASSERT_TRUE(game.Ready());
    StartFromDefaults(game);
    game.Show();
    // Changed behind the dialog's back: only an announcement would make the
    // hint system take it up.
    std::shared_ptr<zk::IProfile> profile = DifficultyGame::Profile();
    profile->GetDifficultyParameters().GlimmerInterval = 17.0f;
    LogCapture log;
    projecttest::TriggerLog heard;
    HearAnnouncements(game, heard);
    game.Accept();
    EXPECT_TRUE(heard.Heard().empty());
    EXPECT_EQ(log.Count(kNoChange), 1u);
    EXPECT_TRUE(log.Has('m', kNoChange)) << "a message line, not a warning";
    EXPECT_EQ(log.Count(kBlockBegin), 0u);
    EXPECT_FLOAT_EQ(profile->GetDifficultyParameters().GlimmerInterval, 17.0f) << "nothing written";
    EXPECT_FLOAT_EQ(WhatTheGameShows(game).glimmerInterval, 6.0f) << "nothing announced";
}

TEST(DifficultyDialogAccept, WithoutAProfileManagerAChangeIsStillAnnouncedButNotLogged) {
    DifficultyGame game;
    ASSERT_TRUE(game.Ready());
    StartFromDefaults(game);
    // No manager, no active profile: reading and writing the profile are skipped.
    zk::CProfileManager::DestroyInstance();
    ASSERT_FALSE(DifficultyGame::Profile());
    game.Show();
    game.Move("GlimmerBar", 1.0f);
    EXPECT_FLOAT_EQ(game.Dialog()->GetCurrentParameters().GlimmerInterval, 20.0f);
    LogCapture log;
    projecttest::TriggerLog heard;
    HearAnnouncements(game, heard);
    game.Accept();
    EXPECT_EQ(heard.Heard(), (std::vector<std::string>{kAnnounced}));
    EXPECT_EQ(log.Count(kBlockBegin), 0u);
    EXPECT_EQ(log.Count(kNoChange), 0u);
    zk::CProfileManager::CreateInstance();
}

TEST(DifficultyDialogAccept, ADialogWithoutWidgetsStillCarriesTheProfilesRecord) {
    DifficultyGame game;
    ASSERT_TRUE(game.Ready());
    StartFromDefaults(game);
    std::shared_ptr<zk::CHierarchy> home = game.project->GetDialogHierarchy(0);
    ASSERT_TRUE(home);
    const zk::HierarchyObjectPtr made =
        home->CreateObject(zk::CPlayGameDifficultyDialog::GetStaticTypeInfo(), "Bare", game.Dialog()->GetParent());
    auto bare = projecttest::HeldAs<zk::CPlayGameDifficultyDialog>(made);
    ASSERT_TRUE(bare);
    bare->OnLoad();
    std::shared_ptr<zk::IProfile> profile = DifficultyGame::Profile();
    zk::SDifficultyParameters& stored = profile->GetDifficultyParameters();
    stored.GlimmerInterval = 15.5f;
    stored.HintTime = 33.0f;
    bare->ShowDialog(game.Current(), 0.0f);
    game.Frames(1);
    EXPECT_FLOAT_EQ(bare->GetCurrentParameters().GlimmerInterval, 15.5f) << "no bar rounds it";
    EXPECT_FLOAT_EQ(bare->GetCurrentParameters().HintTime, 33.0f);
    EXPECT_TRUE(zk::CPlayGameDifficultyDialog::SameParameters(bare->GetInitialParameters(), stored));

    LogCapture log;
    bare->OnAccept();
    EXPECT_EQ(log.Count(kNoChange), 1u);
    // Cancel writes the record of the show back over a later change.
    stored.HintTime = 70.0f;
    bare->OnCancel();
    EXPECT_FLOAT_EQ(profile->GetDifficultyParameters().HintTime, 33.0f);
    EXPECT_TRUE(log.Messages('e').empty());
}

TEST(DifficultyDialogAccept, CancelWritesTheValuesOfTheShowBack) {
    DifficultyGame game;
    ASSERT_TRUE(game.Ready());
    StartFromDefaults(game);
    game.Show();
    auto dialog = game.Dialog();
    const zk::SDifficultyParameters shown = dialog->GetCurrentParameters();
    EXPECT_TRUE(zk::CPlayGameDifficultyDialog::SameParameters(shown, dialog->GetInitialParameters()));
    game.Move("GlimmerBar", 1.0f);
    game.Move("HintBar", 0.5f);
    game.Named<zk::CCheckbox>("TutorialBox")->Toggle();
    game.Named<zk::CCheckbox>("GlimmerBox")->Toggle();
    ASSERT_FALSE(zk::CPlayGameDifficultyDialog::SameParameters(dialog->GetCurrentParameters(), shown));
    // Something wrote into the profile meanwhile: cancel puts the show's values back.
    std::shared_ptr<zk::IProfile> profile = DifficultyGame::Profile();
    profile->GetDifficultyParameters().HintTime = 77.0f;
    LogCapture log;
    projecttest::TriggerLog heard;
    HearAnnouncements(game, heard);
    game.Cancel();
    EXPECT_TRUE(heard.Heard().empty());
    EXPECT_TRUE(zk::CPlayGameDifficultyDialog::SameParameters(profile->GetDifficultyParameters(), shown));
    EXPECT_TRUE(zk::CPlayGameDifficultyDialog::SameParameters(dialog->GetCurrentParameters(), shown));
    EXPECT_FLOAT_EQ(game.Bar("GlimmerBar")->GetValue(), 0.0f);
    EXPECT_FLOAT_EQ(game.Bar("HintBar")->GetValue(), 0.0f);
    EXPECT_TRUE(game.Named<zk::CCheckbox>("TutorialBox")->IsChecked());
    EXPECT_TRUE(game.Named<zk::CCheckbox>("GlimmerBox")->IsChecked());
    EXPECT_EQ(log.Count(kBlockBegin), 0u);
    EXPECT_EQ(log.Count(kNoChange), 0u);
    EXPECT_FLOAT_EQ(WhatTheGameShows(game).glimmerInterval, 6.0f) << "nothing announced";
}

}  // namespace
}  // namespace difficultytest

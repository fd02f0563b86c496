// The level dialog played with SDL clicks: before a game its OK writes the
// chosen level into the profile file and fires the before-game actions; in
// game it fires only the in-game actions and leaves the level to its opener;
// the selection follows check boxes, toggle buttons and custom widgets, and
// every way of closing ends in-game mode.

#include "Tests/Core/GameObjects/Dialogs/LevelAndContent/LevelContentGame.h"
#include "Tests/Support/Game/PlayedSounds.h"
#include "Tests/Support/Game/TriggerLog.h"

#include "Core/Source/GameObjects/Dialogs/DifficultyLevelDialog.h"
#include "Core/Source/Profile/Profile.h"
#include "Core/Source/Profile/ProfileManager.h"
#include "Core/Source/RTTI/ClassTypeInfo.h"
#include "Core/Source/Services/ServiceTable.h"
#include "Core/Source/Widgets/Checkbox.h"
#include "Core/Source/Widgets/Label.h"
#include "Core/Source/Widgets/ToggleButton.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace levelcontenttest {
namespace {

using projecttest::LogCapture;
using projecttest::TriggerLog;

const char* const kBoxes[] = {"CasualBox", "AdvancedBox", "ExpertBox"};
const char* const kTexts[] = {"CasualText", "AdvancedText", "ExpertText"};
const int kLevels[] = {0, 1, 3};

bool IsOn(const std::shared_ptr<zk::CWidget>& widget) {
    if (auto box = zk::rtti_pointer_cast<zk::CCheckbox>(widget)) return box->IsChecked();
    if (auto button = zk::rtti_pointer_cast<zk::CToggleButton>(widget)) return button->IsToggled();
    ADD_FAILURE() << "no selection widget";
    return false;
}

// The selection widgets that are on and the description labels that show,
// by level index.
struct SShownState {
    std::vector<bool> on, described;
};
SShownState Shown(const LevelContentGame& game) {
    SShownState state;
    for (int i = 0; i < 3; ++i) {
        state.on.push_back(IsOn(game.Get<zk::CWidget>(kBoxes[i])));
        std::shared_ptr<zk::CWidget> text = game.Get<zk::CWidget>(kTexts[i]);
        state.described.push_back(text && text->IsVisibleLocal());
    }
    return state;
}
std::vector<bool> Only(int index) {
    std::vector<bool> flags(3, false);
    if (index >= 0) flags[static_cast<size_t>(index)] = true;
    return flags;
}

struct SNotes {
    TriggerLog log;
    explicit SNotes(const LevelContentGame& game) {
        EXPECT_TRUE(log.Listen(game.Get<zk::CHierarchyObject>("OnAcceptBeforeGameStart_Note"), {"OnFired"}));
        EXPECT_TRUE(log.Listen(game.Get<zk::CHierarchyObject>("OnAcceptInGame_Note"), {"OnFired"}));
        EXPECT_TRUE(log.Listen(game.Get<zk::CHierarchyObject>("Level"), {"OnAccept", "OnCancel"}));
    }
};

TEST(LevelDialogChoice, BeforeAGameOkWritesTheClickedLevelToTheProfileFile) {
    for (bool toggles : {false, true}) {
        for (int i = 0; i < 3; ++i) {
            SCOPED_TRACE(testing::Message() << (toggles ? "toggle buttons " : "check boxes ") << kBoxes[i]);
            SLevelContentSetup setup;
            setup.toggleButtons = toggles;
            SdlLevelGame sdl(setup);
            ASSERT_TRUE(sdl.Ready());
            LevelContentGame& game = *sdl.game;
            // A level other than the one clicked.
            game.Profile()->SetDifficulty(i == 1 ? 3 : 1);
            game.ShowIn("Level");
            ASSERT_EQ(game.TopDialogName(), "Level");
            SNotes notes(game);
            LogCapture log;
            sdl.Click(kBoxes[i]);
            const SShownState shown = Shown(game);
            EXPECT_EQ(shown.on, Only(i));
            EXPECT_EQ(shown.described, Only(i));
            sdl.Click("LevelOK");
            sdl.Steps(4);
            EXPECT_EQ(game.TopDialogName(), "(none)");
            EXPECT_EQ(notes.log.Heard(),
                      (std::vector<std::string>{"OnAcceptBeforeGameStart_Note.OnFired", "Level.OnAccept"}))
                << "the actions fire first, then the close reports the answer";
            EXPECT_EQ(log.Count("Difficulty Level changed to: " + std::to_string(kLevels[i])), 1u);
            std::shared_ptr<zk::CProfile> saved = game.SavedProfile();
            ASSERT_TRUE(saved);
            EXPECT_EQ(saved->GetDifficulty(), kLevels[i]);
        }
    }
}

TEST(LevelDialogChoice, TheAcceptActionsFollowTheModeAndTheGameInProgress) {
    struct Case {
        bool inGameMode;
        bool inLevel;  // a game content is being played
        std::vector<std::string> notes;
        int written;
    };
    const Case cases[] = {
        {false, false, {"OnAcceptBeforeGameStart_Note.OnFired"}, 3},
        {true, true, {"OnAcceptInGame_Note.OnFired"}, 1},
        {false, true, {}, 1},
        {true, false, {}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "in-game mode " << c.inGameMode << ", in a level " << c.inLevel);
        SdlLevelGame sdl;
        ASSERT_TRUE(sdl.Ready());
        LevelContentGame& game = *sdl.game;
        game.Profile()->SetDifficulty(1);
        if (c.inLevel) ASSERT_TRUE(game.Enter("Level1"));
        ASSERT_EQ(static_cast<bool>(game.project->GetGameContent()), c.inLevel);
        auto level = game.Get<zk::CDifficultyLevelDialog>("Level");
        if (c.inGameMode) {
            level->SetInGameMode();
            level->SetDifficultyLevel(0);
        }
        game.ShowIn("Level");
        // In game the opener's level shows, not the profile's.
        EXPECT_EQ(Shown(game).on, Only(c.inGameMode ? 0 : 1));
        SNotes notes(game);
        sdl.Click("ExpertBox");
        sdl.Click("LevelOK");
        sdl.Steps(4);
        std::vector<std::string> heard;
        for (const std::string& line : notes.log.Heard())
            if (line != "Level.OnAccept") heard.push_back(line);
        EXPECT_EQ(heard, c.notes);
        EXPECT_EQ(level->GetSelectedLevel(), 3) << "readable by the opener after the close";
        EXPECT_FALSE(level->IsInGameMode());
        std::shared_ptr<zk::CProfile> saved = game.SavedProfile();
        ASSERT_TRUE(saved);
        EXPECT_EQ(saved->GetDifficulty(), c.written);
    }
}

TEST(LevelDialogChoice, AStoredLevelTwoSelectsNothingAndOkWritesItBack) {
    SdlLevelGame sdl;
    ASSERT_TRUE(sdl.Ready());
    LevelContentGame& game = *sdl.game;
    // Stored before the dialog loads, so that its load switches nothing on.
    game.Profile()->SetDifficulty(2);
    ASSERT_TRUE(game.Reopen());
    game.ShowIn("Level");
    const SShownState shown = Shown(game);
    EXPECT_EQ(shown.on, Only(-1));
    EXPECT_EQ(shown.described, std::vector<bool>(3, true)) << "no selection ran: the labels stay as designed";
    sdl.Click("LevelOK");
    sdl.Steps(4);
    std::shared_ptr<zk::CProfile> saved = game.SavedProfile();
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->GetDifficulty(), 2);
}

TEST(LevelDialogChoice, ClickingTheSelectedLevelsOwnWidgetKeepsItSelected) {
    for (bool toggles : {false, true}) {
        SCOPED_TRACE(toggles ? "toggle buttons" : "check boxes");
        SLevelContentSetup setup;
        setup.toggleButtons = toggles;
        SdlLevelGame sdl(setup);
        ASSERT_TRUE(sdl.Ready());
        LevelContentGame& game = *sdl.game;
        game.Profile()->SetDifficulty(1);
        game.ShowIn("Level");
        ASSERT_EQ(Shown(game).on, Only(1));
        TriggerLog toggled;
        ASSERT_TRUE(toggled.Listen(game.Get<zk::CHierarchyObject>("AdvancedBox"), {"OnCheckboxToggled"}));
        sdl.Click("AdvancedBox");
        EXPECT_EQ(toggled.Heard(), std::vector<std::string>{"AdvancedBox.OnCheckboxToggled"})
            << "the player's click switched it off";
        const SShownState shown = Shown(game);
        EXPECT_EQ(shown.on, Only(1)) << "and the dialog switched it on again";
        EXPECT_EQ(shown.described, Only(1));
        EXPECT_EQ(game.Get<zk::CDifficultyLevelDialog>("Level")->GetSelectedLevel(), 1);
    }
}

TEST(LevelDialogChoice, ACustomWidgetSelectsItsLevelAndItsBoxTakesNoInput) {
    SLevelContentSetup setup;
    setup.expertCustom = true;
    SdlLevelGame sdl(setup);
    ASSERT_TRUE(sdl.Ready());
    LevelContentGame& game = *sdl.game;
    game.Profile()->SetDifficulty(0);
    game.ShowIn("Level");
    auto expertBox = game.Get<zk::CCheckbox>("ExpertBox");
    EXPECT_TRUE(expertBox->IsNoInput());
    EXPECT_FALSE(game.Get<zk::CCheckbox>("CasualBox")->IsNoInput());
    TriggerLog toggled;
    ASSERT_TRUE(toggled.Listen(expertBox, {"OnCheckboxToggled"}));
    sdl.Click("ExpertBox");
    EXPECT_EQ(Shown(game).on, Only(0)) << "the box ignores the click";
    sdl.Click("ExpertCustom");
    EXPECT_EQ(Shown(game).on, Only(2));
    EXPECT_EQ(Shown(game).described, Only(2));
    EXPECT_TRUE(toggled.Heard().empty()) << "switched on without its triggers";
    EXPECT_EQ(game.Get<zk::CDifficultyLevelDialog>("Level")->GetSelectedLevel(), 3);
}

TEST(LevelDialogChoice, EveryWayOfClosingEndsInGameMode) {
    struct Case {
        const char* way;
        const char* answer;
    };
    for (const Case& c :
         {Case{"OK", "Level.OnAccept"}, Case{"Cancel", "Level.OnCancel"}, Case{"Escape", "Level.OnCancel"},
          Case{"exit", "Level.OnCancel"}, Case{"hide", "Level.OnAccept"}}) {
        SCOPED_TRACE(c.way);
        SdlLevelGame sdl;
        ASSERT_TRUE(sdl.Ready());
        LevelContentGame& game = *sdl.game;
        ASSERT_TRUE(game.Enter("Level1"));
        game.Profile()->SetDifficulty(1);
        auto level = game.Get<zk::CDifficultyLevelDialog>("Level");
        level->SetInGameMode();
        level->SetDifficultyLevel(3);
        game.ShowIn("Level");
        ASSERT_TRUE(level->IsInGameMode());
        SNotes notes(game);
        const std::string way = c.way;
        if (way == "OK")
            sdl.Click("LevelOK");
        else if (way == "Cancel")
            sdl.Click("LevelCancel");
        else if (way == "Escape")
            sdl.Key(SDLK_ESCAPE);
        else if (way == "exit")
            level->OnExitClick();
        else
            level->HideDialog(false, zk::CDialog::kTransitionTime);
        sdl.Steps(4);
        EXPECT_EQ(game.TopDialogName(), "(none)");
        EXPECT_FALSE(level->IsInGameMode());
        const std::vector<std::string>& heard = notes.log.Heard();
        EXPECT_EQ(std::count(heard.begin(), heard.end(), std::string(c.answer)), 1) << c.answer;
        EXPECT_EQ(std::count(heard.begin(), heard.end(), std::string("OnAcceptBeforeGameStart_Note.OnFired")), 0);
        EXPECT_EQ(level->GetSelectedLevel(), 3);
        // Opened again without the opener's call, the profile's level shows.
        game.ShowIn("Level");
        EXPECT_EQ(level->GetSelectedLevel(), 1);
        EXPECT_EQ(Shown(game).on, Only(1));
        std::shared_ptr<zk::CProfile> saved = game.SavedProfile();
        ASSERT_TRUE(saved);
        EXPECT_EQ(saved->GetDifficulty(), 1) << "no close in game writes the profile";
    }
}

// The real manager always has an active profile (its stand-by one at
// least): what can be missing is the manager itself.
TEST(LevelDialogChoice, WithoutAProfileManagerItWarnsAndStillClosesAccepted) {
    SdlLevelGame sdl;
    ASSERT_TRUE(sdl.Ready());
    LevelContentGame& game = *sdl.game;
    std::shared_ptr<zk::CProfileManager> manager = zk::CProfileManager::GetInstance();
    std::shared_ptr<zk::IProfile> alice = manager->GetActiveProfile();
    game.ShowIn("Level");
    zk::CProfileManager::DestroyInstance();
    SNotes notes(game);
    LogCapture log;
    sdl.Click("AdvancedBox");
    sdl.Click("LevelOK");
    sdl.Steps(4);
    EXPECT_EQ(log.Count("Could not change difficulty level"), 1u);
    EXPECT_TRUE(log.Has('w', "Could not change difficulty level"));
    EXPECT_EQ(notes.log.Heard(), (std::vector<std::string>{"OnAcceptBeforeGameStart_Note.OnFired", "Level.OnAccept"}));
    EXPECT_EQ(game.TopDialogName(), "(none)");
    // Shown again without a manager, the selection keeps its value.
    game.ShowIn("Level");
    EXPECT_EQ(game.Get<zk::CDifficultyLevelDialog>("Level")->GetSelectedLevel(), 1);
    game.Get<zk::CDialog>("Level")->HideDialog(true, 0.0f);
    zk::WriteService<zk::IProfileManager>(&zk::SServiceTable::profileManager, manager);
    EXPECT_EQ(alice->GetDifficulty(), 0) << "the profile was never written";
}

TEST(LevelDialogChoice, TheClickSoundPlaysOnlyForSelectionsWhileTheDialogShows) {
    SdlLevelGame sdl;
    ASSERT_TRUE(sdl.Ready());
    LevelContentGame& game = *sdl.game;
    ASSERT_TRUE(game.audio);
    ZarnelTest::PlayedSounds played;
    ASSERT_TRUE(played.IsListening());
    auto level = game.Get<zk::CDifficultyLevelDialog>("Level");
    // Hidden in the dialogs map: the selection happens, silently.
    level->OnExpertClick();
    EXPECT_EQ(level->GetSelectedLevel(), 3);
    EXPECT_EQ(Shown(game).on, Only(2));
    EXPECT_TRUE(played.Names().empty());
    game.ShowIn("Level");
    // The show selects the profile's level while visible (once per show of
    // the chain: the fade-in shows it too).
    const size_t onShow = played.Names().size();
    EXPECT_GE(onShow, 1u);
    sdl.Click("AdvancedBox");
    EXPECT_EQ(played.Names().size(), onShow + 1) << "the selection";
    sdl.Click("LevelOK");
    sdl.Steps(4);
    EXPECT_EQ(played.Names(), std::vector<std::string>(onShow + 2, kLevelClickSound)) << "and OK";
}

TEST(LevelDialogChoice, AWidgetOfAnotherClassIsRefusedWithItsClassName) {
    SdlLevelGame sdl;
    ASSERT_TRUE(sdl.Ready());
    LevelContentGame& game = *sdl.game;
    auto level = game.Get<zk::CDifficultyLevelDialog>("Level");
    auto label = game.Get<zk::CWidget>("CasualText");
    auto box = game.Get<zk::CWidget>("ExpertBox");
    LogCapture log;
    EXPECT_FALSE(level->ChangeWidgetState(label, true));
    EXPECT_FALSE(level->ChangeWidgetStateNoTriggers(label, true));
    EXPECT_EQ(log.Count("Object of unsupported type CLabel used as difficulty level checkbox/button in dialog"), 2u);
    EXPECT_TRUE(level->ChangeWidgetState(box, true));
    EXPECT_TRUE(IsOn(box));
    EXPECT_TRUE(level->ChangeWidgetStateNoTriggers(box, false));
    EXPECT_FALSE(IsOn(box));
}

TEST(LevelDialogChoice, TheClassIsDeprecatedButLoads) {
    const zk::ClassTypeInfoPtr& type = zk::CDifficultyLevelDialog::GetStaticTypeInfo();
    ASSERT_TRUE(type);
    EXPECT_NE(type->GetClassFlags() & zk::kClassDeprecated, 0u);
    SdlLevelGame sdl;
    ASSERT_TRUE(sdl.Ready()) << "loaded from the dialogs map";
}

}  // namespace
}  // namespace levelcontenttest

// The HUD's minigame mode on a played map, driven by real frames: the
// minigame handed over ("OnMinigameShow" once per minigame, the mode entered
// once), the skip button blocked until the skip progress animation ends, the
// saved progress resumed with at least half a second left, the progress
// completed at once, the skip and disabled skip buttons by the profile's
// "Hint and Skip Enabled", the guidelines button and the hint system's
// button fading against each other, and the mode left at once or over the
// backward run of the skip controls' scenario.

#include "Tests/Core/GameObjects/HUD/ModeWorld.h"
#include "Tests/Support/Game/TriggerLog.h"

#include "Core/Source/GameObjects/HUD.h"
#include "Core/Source/GameObjects/HintSystem/HintSystem.h"
#include "Core/Source/GameObjects/Inventory/Inventory.h"
#include "Core/Source/GameObjects/Visual/AnimationObject.h"
#include "Core/Source/Objects/Scenario.h"
#include "Core/Source/Profile/IProfile.h"
#include "Core/Source/ProjectObjects/ProjectSettings.h"
#include "Core/Source/Widgets/Widget.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace projecttest {
namespace {

using ModeMinigameHeard = std::vector<std::string>;

void ModeSetHintAndSkip(bool enabled) {
    MapGame::UseRealProfile()->GetDifficultyParameters().HintAndSkipEnabled = enabled;
}

ModeLayout ModeWithHintSystem() {
    ModeLayout layout;
    layout.hintSystem = true;
    return layout;
}

TEST(ModeMinigame, TheSameOrAnotherMinigameHandedOverAgainIsKeptWithoutEnteringTheModeAgain) {
    ModeGame game;
    ASSERT_TRUE(game.entered);
    auto hud = game.Hud();
    TriggerLog heard;
    ASSERT_TRUE(heard.Listen(hud, {"OnMinigameShow", "OnMinigameHide"}));
    game.ShowPuzzle("Puzzle", 2.0f, 0.0f);
    EXPECT_EQ(hud->GetHUDMode(), zk::CHUD::kMinigameMode);
    EXPECT_EQ(hud->GetActiveMinigame(), game.Puzzle());
    EXPECT_EQ(heard.Heard(), ModeMinigameHeard{"HUD.OnMinigameShow"});
    auto skip = game.Widget("SkipButton");
    ASSERT_TRUE(skip->IsNoInput()) << "entering the mode blocks the skip button";
    hud->CompleteSkipProgress();
    ASSERT_FALSE(skip->IsNoInput());

    game.ShowPuzzle("Puzzle", 3.0f, 0.4f);
    EXPECT_EQ(heard.Heard(), ModeMinigameHeard{"HUD.OnMinigameShow"}) << "the same minigame is no new one";
    EXPECT_FLOAT_EQ(hud->GetSkipTime(), 3.0f) << "the times are stored";
    EXPECT_FLOAT_EQ(hud->GetSavedSkipProgress(), 0.4f);
    EXPECT_FALSE(skip->IsNoInput()) << "the mode is not entered again: the button stays usable";

    game.ShowPuzzle("OtherPuzzle", 4.0f, 0.0f);
    EXPECT_EQ(heard.Heard(), (ModeMinigameHeard{"HUD.OnMinigameShow", "HUD.OnMinigameShow"}));
    EXPECT_EQ(hud->GetActiveMinigame(), game.Puzzle("OtherPuzzle"));
    EXPECT_FALSE(skip->IsNoInput());
    EXPECT_TRUE(game.Bar()->IsHidden()) << "the bar went with the inventory mode";

    hud->LeaveMinigameMode(true);
    EXPECT_EQ(heard.Heard().back(), "HUD.OnMinigameHide");
    EXPECT_EQ(hud->GetHUDMode(), zk::CHUD::kInventoryMode);
    EXPECT_FALSE(hud->GetActiveMinigame()) << "the minigame is forgotten";
    EXPECT_TRUE(skip->IsNoInput()) << "leaving blocks the button again";
    EXPECT_FALSE(game.Progress()->IsPlaying()) << "the progress stops";
    EXPECT_FALSE(game.Bar()->IsHidden());
}

TEST(ModeMinigame, TheSkipButtonIsBlockedUntilTheProgressAnimationEnds) {
    ModeGame game;
    ASSERT_TRUE(game.entered);
    auto hud = game.Hud();
    auto skip = game.Widget("SkipButton");
    game.ShowPuzzle("Puzzle", 1.0f);
    auto progress = game.Progress();
    EXPECT_TRUE(progress->IsPlaying());
    EXPECT_FLOAT_EQ(progress->GetDuration(), 1.0f) << "the animation lasts the skip time";
    EXPECT_TRUE(skip->IsNoInput());
    game.Seconds(0.5);
    EXPECT_TRUE(skip->IsNoInput()) << "half way";
    EXPECT_NEAR(hud->GetSkipProgressTime(), 0.5f, 0.06f);
    game.Seconds(0.6);
    EXPECT_FALSE(progress->IsPlaying());
    EXPECT_FALSE(skip->IsNoInput()) << "the animation's end unblocks it";
    hud->BlockSkipButton();
    EXPECT_TRUE(skip->IsNoInput());
    hud->EnableSkipMinigameButton();
    EXPECT_FALSE(skip->IsNoInput());
}

TEST(ModeMinigame, ASavedProgressIsResumedOnlyWhenRestoringAndLeavesHalfASecond) {
    struct Row {
        bool restore;
        float saved;
        float resumedAt;
        const char* name;
    };
    const Row rows[] = {
        {true, 0.75f, 0.75f, "resumed where it stood"},
        {true, 5.0f, 1.5f, "more than the skip time: half a second before the end"},
        {true, 1.9f, 1.5f, "less than half a second left: half a second before the end"},
        {true, 0.0f, 0.0f, "nothing saved"},
        {false, 0.75f, 0.0f, "not restoring"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ModeLayout layout;
        layout.restoreSkipTime = row.restore;
        ModeGame game(layout);
        ASSERT_TRUE(game.entered);
        auto hud = game.Hud();
        auto skip = game.Widget("SkipButton");
        game.ShowPuzzle("Puzzle", 2.0f, row.saved);
        EXPECT_NEAR(hud->GetSkipProgressTime(), row.resumedAt, 1e-4f);
        EXPECT_TRUE(skip->IsNoInput());
        const double left = 2.0 - row.resumedAt;
        game.Seconds(left - 0.2);
        EXPECT_TRUE(skip->IsNoInput()) << "still running";
        game.Seconds(0.3);
        EXPECT_FALSE(skip->IsNoInput()) << "ended after the time left";
    }
}

TEST(ModeMinigame, CompletingTheProgressUnblocksTheSkipButtonAtOnce) {
    ModeGame game;
    ASSERT_TRUE(game.entered);
    auto hud = game.Hud();
    auto skip = game.Widget("SkipButton");
    game.ShowPuzzle("Puzzle", 30.0f);
    game.Seconds(0.2);
    ASSERT_TRUE(skip->IsNoInput());
    hud->CompleteSkipProgress();
    EXPECT_FALSE(skip->IsNoInput());
    EXPECT_FALSE(game.Progress()->IsPlaying());
    EXPECT_NEAR(hud->GetSkipProgressTime(), 30.0f, 1e-3f) << "the animation stands at its end";
}

TEST(ModeMinigame, WithoutAProgressAnimationTheProgressReadsZeroAndTheButtonStaysBlocked) {
    ModeLayout layout;
    layout.progressAnimation = false;
    ModeGame game(layout);
    ASSERT_TRUE(game.entered);
    auto hud = game.Hud();
    game.ShowPuzzle("Puzzle", 0.5f);
    hud->CompleteSkipProgress();
    game.Seconds(1.0);
    EXPECT_FLOAT_EQ(hud->GetSkipProgressTime(), 0.0f);
    EXPECT_TRUE(game.Widget("SkipButton")->IsNoInput());
}

TEST(ModeMinigame, TheProfilesHintAndSkipChoosesBetweenTheSkipAndTheDisabledSkipButton) {
    struct Row {
        bool hintAndSkip;
        bool disabledButton;
        bool skipShown;
        bool disabledShown;
        const char* name;
    };
    const Row rows[] = {
        {true, true, true, false, "hint and skip on: the skip button"},
        {false, true, false, true, "off: the disabled skip button in its place"},
        {false, false, false, false, "off without a disabled button: nothing in its place"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ModeLayout layout;
        layout.disabledSkipButton = row.disabledButton;
        ModeGame game(layout);
        ASSERT_TRUE(game.entered);
        auto hud = game.Hud();
        ModeSetHintAndSkip(row.hintAndSkip);
        game.ShowPuzzle("Puzzle", 1.0f);
        EXPECT_EQ(hud->IsHintAndSkipEnabled(), row.hintAndSkip);
        EXPECT_TRUE(game.Widget("SkipParent")->IsVisibleLocal());
        EXPECT_EQ(game.Widget("SkipButton")->IsVisibleLocal(), row.skipShown);
        if (row.disabledButton) EXPECT_EQ(game.Widget("DisabledSkipButton")->IsVisibleLocal(), row.disabledShown);
    }
}

TEST(ModeMinigame, ADifficultyChangeSwapsTheSkipButtonsOnlyWhileAMinigameIsActive) {
    ModeGame game;
    ASSERT_TRUE(game.entered);
    auto hud = game.Hud();
    auto skip = game.Widget("SkipButton");
    auto disabled = game.Widget("DisabledSkipButton");
    game.ShowPuzzle("Puzzle", 1.0f);
    ASSERT_TRUE(skip->IsVisibleLocal());
    ModeSetHintAndSkip(false);
    hud->OnDifficultySettingsUpdate();
    EXPECT_FALSE(hud->IsHintAndSkipEnabled());
    EXPECT_FALSE(skip->IsVisibleLocal());
    EXPECT_TRUE(disabled->IsVisibleLocal());
    ModeSetHintAndSkip(true);
    hud->OnDifficultySettingsUpdate();
    EXPECT_TRUE(skip->IsVisibleLocal());
    EXPECT_FALSE(disabled->IsVisibleLocal());

    hud->LeaveMinigameMode(true);
    ASSERT_FALSE(skip->IsVisibleLocal());
    ModeSetHintAndSkip(true);
    hud->OnDifficultySettingsUpdate();
    EXPECT_TRUE(hud->IsHintAndSkipEnabled()) << "the flag follows the profile";
    EXPECT_FALSE(skip->IsVisibleLocal()) << "without a minigame the buttons stay hidden";
    EXPECT_FALSE(disabled->IsVisibleLocal());
}

TEST(ModeMinigame, LeavingImmediatelyHidesTheSkipControlsInTheSameCall) {
    struct Row {
        bool immediately;
        bool showSkipScenario;
        bool hiddenAtOnce;
        const char* name;
    };
    const Row rows[] = {
        {true, true, true, "immediately: the backward run ends in the call"},
        {false, true, false, "over the backward run of the scenario"},
        {false, false, true, "without the scenario: at once"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ModeLayout layout;
        layout.showSkipScenario = row.showSkipScenario;
        ModeGame game(layout);
        ASSERT_TRUE(game.entered);
        auto hud = game.Hud();
        auto parent = game.Widget("SkipParent");
        game.ShowPuzzle("Puzzle", 1.0f);
        if (row.showSkipScenario) {
            auto show = game.Scenario("ShowSkip");
            EXPECT_TRUE(show->IsPlaying() && show->IsForward()) << "the skip controls come in";
            game.Seconds(kModeShowSkipSeconds + 0.1);
            EXPECT_FALSE(show->IsPlaying());
        }
        EXPECT_TRUE(parent->IsVisibleLocal()) << "the forward run's end does not hide them";
        hud->LeaveMinigameMode(row.immediately);
        EXPECT_EQ(!parent->IsVisibleLocal(), row.hiddenAtOnce);
        if (row.showSkipScenario) EXPECT_EQ(game.Scenario("ShowSkip")->IsPlaying(), !row.immediately);
        game.Seconds(kModeShowSkipSeconds + 0.1);
        EXPECT_FALSE(parent->IsVisibleLocal()) << "hidden at the end";
        EXPECT_FALSE(game.Widget("SkipButton")->IsVisibleLocal());
        EXPECT_FALSE(game.Widget("DisabledSkipButton")->IsVisibleLocal());
    }
}

TEST(ModeMinigame, ShowingAgainWhileTheControlsGoDoesNotHideThemAtTheEnd) {
    ModeGame game;
    ASSERT_TRUE(game.entered);
    auto hud = game.Hud();
    auto parent = game.Widget("SkipParent");
    game.ShowPuzzle("Puzzle", 1.0f);
    game.Seconds(kModeShowSkipSeconds + 0.1);
    hud->LeaveMinigameMode(false);
    game.Seconds(0.1);
    game.ShowPuzzle("Puzzle", 1.0f);
    EXPECT_TRUE(game.Scenario("ShowSkip")->IsForward());
    game.Seconds(kModeShowSkipSeconds + 0.1);
    EXPECT_TRUE(parent->IsVisibleLocal()) << "the hiding of the leave was dropped";
    EXPECT_TRUE(game.Widget("SkipButton")->IsVisibleLocal());
}

TEST(ModeMinigame, TheGuidelinesButtonAndTheHintButtonFadeAgainstEachOther) {
    ModeGame game(ModeWithHintSystem());
    ASSERT_TRUE(game.entered);
    auto hud = game.Hud();
    auto guidelines = game.Widget("GuidelinesButton");
    auto hintButton = game.Widget("HintButton");
    std::shared_ptr<zk::CHintSystem> hints = zk::CHintSystem::GetInstance();
    ASSERT_TRUE(hints && hintButton);
    ASSERT_EQ(hints->GetHintButton(), hintButton) << "the loaded hint system's button";
    guidelines->SetVisible(false);
    ASSERT_TRUE(hintButton->IsVisibleLocal());

    game.ShowPuzzle("Puzzle", 1.0f);
    EXPECT_TRUE(guidelines->IsVisibleLocal()) << "a fade-in shows the button first";
    EXPECT_TRUE(guidelines->IsFading());
    EXPECT_TRUE(hintButton->IsFading()) << "the hint button fades out";
    game.Seconds(0.6);
    EXPECT_TRUE(guidelines->IsVisibleLocal());
    EXPECT_FALSE(guidelines->IsFading());
    EXPECT_FALSE(hintButton->IsVisibleLocal()) << "faded out within half a second";

    hud->LeaveMinigameMode(true);
    EXPECT_TRUE(hintButton->IsVisibleLocal()) << "the hint button fades back in";
    game.Seconds(0.6);
    EXPECT_FALSE(guidelines->IsVisibleLocal());
    EXPECT_TRUE(hintButton->IsVisibleLocal());
    EXPECT_FALSE(hintButton->IsFading());
}

TEST(ModeMinigame, WithoutAGuidelinesButtonTheHintButtonIsLeftAlone) {
    ModeLayout layout = ModeWithHintSystem();
    layout.guidelinesButton = false;
    ModeGame game(layout);
    ASSERT_TRUE(game.entered);
    auto hintButton = game.Widget("HintButton");
    ASSERT_TRUE(zk::CHintSystem::GetInstance() && hintButton);
    ASSERT_EQ(zk::CHintSystem::GetInstance()->GetHintButton(), hintButton);
    game.ShowPuzzle("Puzzle", 1.0f);
    game.Seconds(0.6);
    EXPECT_TRUE(hintButton->IsVisibleLocal());
    EXPECT_FALSE(hintButton->IsFading());
}

}  // namespace
}  // namespace projecttest

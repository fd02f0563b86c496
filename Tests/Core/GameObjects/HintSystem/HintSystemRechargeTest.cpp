// The recharge on the hint system's game: "Recharge hint animations"
// chooses by "CurrentHintAnimation" (an index outside the list plays
// nothing and is named once); leaving a location mid-way and entering the
// next resumes the recharge where it was; a game saved mid-way restarts the
// recharge after a real load without running "Hint used up" again; hiding
// the button pauses it; the difficulty values and the two buttons follow
// the project's difficulty settings; the navigation help highlights the
// exits and ends the highlight.

#include "Tests/Core/GameObjects/HintSystem/HyWorld.h"

#include "Core/Source/GameObjects/HintSystem/HintSystem.h"
#include "Core/Source/GameObjects/Switchers/LocationSwitcher.h"
#include "Core/Source/GameObjects/Visual/AnimationObject.h"
#include "Core/Source/Profile/IProfile.h"
#include "Core/Source/ProjectObjects/ProjectDifficultySettings.h"
#include "Core/Source/ProjectObjects/ProjectSettings.h"
#include "Core/Source/Widgets/Widget.h"
#include "Tests/Support/Game/MapParts.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace hysystem {
namespace {

constexpr const char* kHyAnimationWarning = "zk::CHintSystem::GetCurrentRechargeAnimation";

size_t HyWarningsFrom(const projecttest::LogCapture& log, const std::string& function) {
    size_t count = 0;
    for (const zk::TestSupport::CapturedLogEntry& entry : log.Entries())
        count += entry.kind == 'w' && entry.function == function;
    return count;
}

void HySetDifficulty(HyGame& game, float rechargeTime, bool hintsEnabled) {
    std::shared_ptr<zk::IProfile> profile = HyGame::UseRealProfile();
    ASSERT_TRUE(profile);
    zk::SDifficultyParameters& values = profile->GetDifficultyParameters();
    values.HintTime = rechargeTime;
    values.HintAndSkipEnabled = hintsEnabled;
    std::shared_ptr<zk::CProject_DifficultySettings> settings = game.project->GetDifficultySettings();
    ASSERT_TRUE(settings);
    settings->NotifyDifficultySettingsChanged();
}

// A recharge the way a used-up hint starts it.
void HyStartRecharge(HyGame& game) {
    game.Hints()->StartRechargeAnimation(true);
    game.Hints()->SetHintButtonInput(false);
}

TEST(HyRecharge, TheListChoosesTheAnimationByIndexAndAnIndexOutsideItPlaysNothing) {
    const struct {
        const char* name;
        bool list;
        int32_t index;
        const char* expected;  // null: none
    } rows[] = {
        {"single", false, 0, "Recharge"}, {"single, index ignored", false, 5, "Recharge"},
        {"list 0", true, 0, "Recharge"},  {"list 1", true, 1, "Recharge2"},
        {"list 2", true, 2, nullptr},     {"list -1", true, -1, nullptr},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        HyOptions options;
        options.animationList = row.list;
        options.currentAnimation = row.index;
        // With the list, the single field names another animation: it is
        // ignored.
        options.hud = [row](projecttest::FileBuilder& map, zk::CHintSystem& hints) {
            if (row.list)
                hints.m_RechargeHintAnimation = projecttest::FindAs<zk::CAnimationObject>(map.Get(), "Recharge2");
        };
        // From the load on: the load asks for the animation first.
        projecttest::LogCapture loading;
        HyGame game(options);
        ASSERT_TRUE(game.Enter("Level1"));
        std::shared_ptr<zk::CHintSystem> hints = game.Hints();
        ASSERT_TRUE(hints);
        EXPECT_EQ(HyWarningsFrom(loading, kHyAnimationWarning) > 0, row.expected == nullptr);
        if (!row.expected)
            EXPECT_TRUE(loading.Contains("CurrentHintAnimation " + std::to_string(row.index) + " is outside"));
        projecttest::LogCapture log;
        for (int i = 0; i < 3; ++i) {
            std::shared_ptr<zk::CAnimationObject> chosen = hints->GetCurrentRechargeAnimation();
            EXPECT_EQ(chosen ? chosen->GetName() : std::string("(none)"), row.expected ? row.expected : "(none)");
        }
        hints->StartRechargeAnimation(true);
        EXPECT_EQ(game.Recharge("Recharge")->IsPlaying() || game.Recharge("Recharge2")->IsPlaying(),
                  row.expected != nullptr);
        EXPECT_EQ(HyWarningsFrom(log, kHyAnimationWarning), 0u) << "named once, not at every question";
    }
}

TEST(HyRecharge, SettingTheIndexChoosesAgainAndANewBadIndexIsNamedAgain) {
    HyOptions options;
    options.animationList = true;
    HyGame game(options);
    ASSERT_TRUE(game.Enter("Level1"));
    std::shared_ptr<zk::CHintSystem> hints = game.Hints();
    projecttest::LogCapture log;
    for (int32_t index : {1, 7, 7, 0, 7, 9}) {
        hints->SetCurrentHintAnimation(index);
        EXPECT_EQ(hints->GetCurrentHintAnimation(), index);
        hints->GetCurrentRechargeAnimation();
    }
    EXPECT_EQ(HyWarningsFrom(log, kHyAnimationWarning), 3u) << "7, 7 again after a good one, then 9";
}

TEST(HyRecharge, LeavingMidwayAndEnteringTheNextLocationResumesTheRecharge) {
    HyGame game;
    ASSERT_TRUE(game.Enter("Level1"));
    HySetDifficulty(game, 3.0f, true);
    std::shared_ptr<zk::CAnimationObject> recharge = game.Recharge();
    ASSERT_TRUE(recharge);
    HyStartRecharge(game);
    game.Frames(20);  // one second
    const float played = recharge->GetCurrentTime();
    ASSERT_GT(played, 0.5f);
    ASSERT_LT(played, 1.5f);
    ASSERT_TRUE(game.Enter("Level2"));
    std::shared_ptr<zk::CHintSystem> hints = game.Hints();
    EXPECT_NEAR(hints->m_HintTimeOnLeave, played, 0.2f) << "the time when the player left";
    EXPECT_TRUE(recharge->IsPlaying()) << "the recharge goes on in the next location";
    EXPECT_NEAR(recharge->GetCurrentTime(), played, 0.3f);
    EXPECT_FALSE(game.Button()->IsInputEnabled());
    for (int i = 0; i < 60 && recharge->IsPlaying(); ++i) game.Frames(1);
    EXPECT_TRUE(game.Button()->IsInputEnabled()) << "and ends there";

    // A stored time not below the recharge time resumes nothing.
    hints->m_HintTimeOnLeave = 3.0f;
    hints->EnterLocation();
    EXPECT_FALSE(recharge->IsPlaying());
    EXPECT_TRUE(game.Button()->IsInputEnabled());
}

TEST(HyRecharge, AGameSavedMidRechargeRestartsItAfterLoadingWithoutTheUsedUpActions) {
    HyGame game;
    ASSERT_TRUE(game.Enter("Level1"));
    HySetDifficulty(game, 3.0f, true);
    projecttest::LogCapture before;
    HyStartRecharge(game);
    game.Frames(10);
    EXPECT_EQ(projecttest::LogNotes(before), std::vector<std::string>{kHyUsedUpNote});
    ASSERT_TRUE(game.Recharge()->IsPlaying());

    projecttest::LogCapture after;
    ASSERT_TRUE(game.SaveAndRestart());
    std::shared_ptr<zk::CAnimationObject> recharge = game.Recharge();
    ASSERT_TRUE(recharge && game.Hints());
    EXPECT_NE(game.Hints(), nullptr);
    EXPECT_TRUE(recharge->IsPlaying()) << "the recharge starts again";
    EXPECT_LT(recharge->GetCurrentTime(), 0.5f) << "in full";
    EXPECT_FALSE(game.Button()->IsInputEnabled());
    EXPECT_TRUE(projecttest::LogNotes(after).empty()) << "\"Hint used up\" does not run twice for one hint";
    for (int i = 0; i < 80 && recharge->IsPlaying(); ++i) game.Frames(1);
    EXPECT_EQ(projecttest::LogNotes(after), std::vector<std::string>{kHyLoadedNote});
    EXPECT_TRUE(game.Button()->IsInputEnabled());
}

TEST(HyRecharge, ASaveLoadedWhenNoRechargeCanRunGivesTheButtonBack) {
    HyGame game;
    ASSERT_TRUE(game.Enter("Level1"));
    HySetDifficulty(game, 3.0f, true);
    HyStartRecharge(game);
    game.Frames(5);
    // The player's difficulty has no recharge any more when the game loads.
    HyGame::UseRealProfile()->GetDifficultyParameters().HintTime = 0.0f;
    ASSERT_TRUE(game.SaveAndRestart());
    EXPECT_FLOAT_EQ(game.Hints()->GetPlainRechargeTime(), 0.0f);
    EXPECT_FALSE(game.Recharge()->IsPlaying()) << "no recharge";
    EXPECT_TRUE(game.Button()->IsInputEnabled()) << "a button left without input would stay dead";
}

TEST(HyRecharge, HidingTheButtonPausesTheRechargeAndShowingItResumes) {
    HyGame game;
    ASSERT_TRUE(game.Enter("Level1"));
    HySetDifficulty(game, 3.0f, true);
    std::shared_ptr<zk::CAnimationObject> recharge = game.Recharge();
    HyStartRecharge(game);
    game.Frames(4);
    std::shared_ptr<zk::CHintSystem> hints = game.Hints();
    hints->ShowHintButton(false);
    EXPECT_TRUE(game.Button()->IsFading());
    EXPECT_TRUE(recharge->IsPaused());
    const float at = recharge->GetCurrentTime();
    game.Frames(12);
    EXPECT_NEAR(recharge->GetCurrentTime(), at, 0.01f) << "no recharge while the button is away";
    hints->ShowHintButton(true);
    EXPECT_TRUE(game.Button()->IsFading());
    EXPECT_FALSE(recharge->IsPaused());
    game.Frames(4);
    EXPECT_GT(recharge->GetCurrentTime(), at);
}

TEST(HyRecharge, TheDifficultyValuesAndTheButtonsFollowTheProjectsSettings) {
    HyGame game;
    ASSERT_TRUE(game.Enter("Level1"));
    std::shared_ptr<zk::IProfile> profile = HyGame::UseRealProfile();
    zk::SDifficultyParameters& values = profile->GetDifficultyParameters();
    values.GlimmerInterval = 7.5f;
    values.HOHintTime = 4.0f;
    values.GlimmeringEnabled = true;
    HySetDifficulty(game, 2.5f, false);
    std::shared_ptr<zk::CHintSystem> hints = game.Hints();
    EXPECT_FLOAT_EQ(hints->GetPlainRechargeTime(), 2.5f);
    EXPECT_FLOAT_EQ(hints->GetHORechargeTime(), 4.0f);
    EXPECT_FLOAT_EQ(hints->GetGlimmeringInterval(), 7.5f);
    EXPECT_TRUE(hints->IsGlimmeringEnabled());
    std::shared_ptr<zk::CWidget> inactive = game.Hud<zk::CWidget>("InactiveButton");
    EXPECT_FALSE(game.Button()->IsVisible()) << "hints switched off: the button goes";
    EXPECT_TRUE(inactive->IsVisible()) << "and the inactive one stands in";
    HySetDifficulty(game, 2.5f, true);
    EXPECT_TRUE(game.Button()->IsVisible());
    EXPECT_FALSE(inactive->IsVisible());
}

TEST(HyRecharge, TheNavigationHelpHighlightsTheExitsAndASecondPressEndsIt) {
    HyOptions options;
    options.level1 = [](projecttest::FileBuilder& map, const zk::HierarchyObjectPtr& scene) {
        ASSERT_TRUE(projecttest::AddPlaced<zk::CLocationSwitcher>(map, "ToLevel2", scene, {100, 100}, {100, 80}));
    };
    HyGame game(options);
    ASSERT_TRUE(game.Enter("Level1"));
    std::shared_ptr<zk::CLocationSwitcher> exit = game.In<zk::CLocationSwitcher>("ToLevel2");
    std::shared_ptr<zk::CWidget> navigate = game.Hud<zk::CWidget>("NavigateButton");
    ASSERT_TRUE(exit && navigate);
    ASSERT_FALSE(exit->IsHighlighted());
    game.Click(HyGame::Middle(*navigate));
    EXPECT_TRUE(exit->IsHighlighted()) << "the exits of the location are shown";
    game.Click(HyGame::Middle(*navigate));
    EXPECT_FALSE(exit->IsHighlighted()) << "the second press ends the highlight";
}

}  // namespace
}  // namespace hysystem

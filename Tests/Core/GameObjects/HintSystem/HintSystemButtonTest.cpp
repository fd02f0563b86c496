// The hint button through real clicks on the hint system's game, with the
// real search finding the puzzle of Level1: the cooldown after a hint that
// was not used up (the request answers, nothing is shown, sent, played or
// fired); a used-up hint starts the recharge for the difficulty's time (with
// the "Hint used up" actions), renews no cooldown, and the recharge guards
// the button; cheats and a time of 0 start none; tutorials, objects whose hint does not count and a
// disabled hint system; no hint found charges nothing; hint-limit mode
// takes one stored hint and starts no recharge.

#include "Tests/Core/GameObjects/HintSystem/HyTestClasses.h"
#include "Tests/Core/GameObjects/HintSystem/HyWorld.h"

#include "Core/Source/AchievementEventInfo.h"
#include "Core/Source/GameObjects/HintSystem/HintStorage.h"
#include "Core/Source/GameObjects/HintSystem/HintSystem.h"
#include "Core/Source/GameObjects/Tutorials/TutorialObject.h"
#include "Core/Source/GameObjects/Visual/AnimationObject.h"
#include "Core/Source/Profile/IProfile.h"
#include "Core/Source/ProjectObjects/ProjectDifficultySettings.h"
#include "Core/Source/ProjectObjects/ProjectSettings.h"
#include "Core/Source/Services/CheatMode.h"
#include "Core/Source/Widgets/Widget.h"
#include "Tests/Support/Game/AchievementEar.h"
#include "Tests/Support/Game/MapParts.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace hysystem {
namespace {

constexpr const char* kHySound = "Playing mechanics sound Hint_Invoking";
constexpr const char* kHyNothingFound = "Didn't find any hint!";

// Level1 holds the puzzle Lever, whose use is the next step; relevant: a
// hint on it counts as used up.
SceneFill HyLever(bool relevant) {
    return [relevant](projecttest::FileBuilder& map, const zk::HierarchyObjectPtr& scene) {
        auto lever = projecttest::AddPlaced<CHyPuzzle>(map, "Lever", scene, {100, 100}, {100, 100});
        ASSERT_TRUE(lever);
        lever->m_Relevant = relevant;
        // Hidden and done, as a tutorial after its step: it runs only when a
        // test activates it.
        auto tutorial = map.Add<zk::CTutorialObject>("Tutorial", scene);
        ASSERT_TRUE(tutorial);
        tutorial->SetVisible(false);
        tutorial->m_TutorialFinished = true;
    };
}

// What one request left behind: the event notes, the sounds, the hint
// achievement events, the searches that found nothing.
struct SHyHeard {
    std::vector<std::string> notes;
    size_t sounds = 0;
    size_t achievements = 0;
    size_t nothingFound = 0;
};

class HyEars {
public:
    HyEars()
        : m_Ear("HyEars", [this](const zk::SAchievementEventInfo& info) {
              if (info.category == zk::EAchievementCategory::Hint && info.event == zk::EAchievementEvent::Use)
                  ++m_Achievements;
          }) {}
    // What was heard since the last call.
    SHyHeard Take() {
        SHyHeard heard;
        heard.notes = projecttest::LogNotes(m_Log);
        heard.sounds = m_Log.Count(kHySound);
        heard.nothingFound = m_Log.Count(kHyNothingFound);
        heard.achievements = m_Achievements;
        m_Log.Clear();
        m_Achievements = 0;
        return heard;
    }

private:
    projecttest::LogCapture m_Log;
    size_t m_Achievements = 0;
    projecttest::AchievementEar m_Ear;
};

// The profile's difficulty values, then the project's settings report the
// change, as a difficulty chosen in the options does.
void HySetRechargeTime(HyGame& game, float seconds) {
    std::shared_ptr<zk::IProfile> profile = HyGame::UseRealProfile();
    ASSERT_TRUE(profile);
    profile->GetDifficultyParameters().HintTime = seconds;
    std::shared_ptr<zk::CProject_DifficultySettings> settings = game.project->GetDifficultySettings();
    ASSERT_TRUE(settings);
    settings->NotifyDifficultySettingsChanged();
}

TEST(HyButton, InsideTheCooldownARequestAnswersAndShowsNothing) {
    HyOptions options;
    options.level1 = HyLever(false);
    HyGame game(options);
    ASSERT_TRUE(game.Enter("Level1"));
    game.SetGameTime(10000);
    HyEars ears;
    game.ClickHintButton();
    game.Frames(1);
    SHyHeard first = ears.Take();
    EXPECT_EQ(first.notes, (std::vector<std::string>{kHyNotUsedUpNote, kHyInvokedNote}));
    EXPECT_EQ(first.sounds, 1u);
    EXPECT_EQ(first.achievements, 1u) << "one hint event";
    EXPECT_FALSE(game.Recharge()->IsPlaying()) << "a hint not used up starts no recharge";

    game.ClickHintButton();
    game.Frames(1);
    SHyHeard second = ears.Take();
    EXPECT_TRUE(second.notes.empty()) << "no \"Hint invoked\", nothing shown";
    EXPECT_EQ(second.sounds, 0u);
    EXPECT_EQ(second.achievements, 0u);
    EXPECT_EQ(second.nothingFound, 0u) << "no search either";
    bool shown = true;
    EXPECT_TRUE(game.Hints()->InvokeHint(&shown)) << "the request still counts as answered";
    EXPECT_FALSE(shown);

    game.SetGameTime(11100);
    game.ClickHintButton();
    EXPECT_EQ(ears.Take().notes, (std::vector<std::string>{kHyNotUsedUpNote, kHyInvokedNote}))
        << "a second after the last one a hint comes again";
}

TEST(HyButton, AUsedUpHintRechargesForTheDifficultysTimeAndRenewsNoCooldown) {
    HyOptions options;
    options.level1 = HyLever(true);
    HyGame game(options);
    ASSERT_TRUE(game.Enter("Level1"));
    HySetRechargeTime(game, 2.0f);
    game.SetGameTime(10000);
    HyEars ears;
    game.ClickHintButton();
    EXPECT_EQ(ears.Take().notes, (std::vector<std::string>{kHyUsedUpNote, kHyInvokedNote}));
    std::shared_ptr<zk::CAnimationObject> recharge = game.Recharge();
    ASSERT_TRUE(recharge);
    EXPECT_TRUE(recharge->IsPlaying());
    EXPECT_FLOAT_EQ(recharge->GetDuration(), 2.0f);
    EXPECT_FALSE(game.Button()->IsInputEnabled()) << "the button waits for the recharge";

    // While it recharges the button's own request does nothing; a forced
    // one still gives a hint, as no cooldown was started.
    EXPECT_FALSE(game.Hints()->ShowHint());
    EXPECT_TRUE(ears.Take().notes.empty());
    game.Hints()->ForceShowHint();
    EXPECT_EQ(ears.Take().notes, (std::vector<std::string>{kHyUsedUpNote, kHyInvokedNote}));

    for (int i = 0; i < 44 && recharge->IsPlaying(); ++i) game.Frames(1);
    EXPECT_FALSE(recharge->IsPlaying());
    EXPECT_EQ(ears.Take().notes, std::vector<std::string>{kHyLoadedNote});
    EXPECT_TRUE(game.Button()->IsInputEnabled()) << "ready again";
}

TEST(HyButton, CheatsAndARechargeTimeOfZeroStartNoRecharge) {
    const struct {
        const char* name;
        bool cheats;
        float time;
        float expected;
    } rows[] = {
        {"cheats", true, 5.0f, zk::CHintSystem::kCheatRechargeTime},
        {"time 0", false, 0.0f, zk::CHintSystem::kNoRechargeTime},
        {"negative time", false, -1.0f, zk::CHintSystem::kNoRechargeTime},
        {"time 3", false, 3.0f, 3.0f},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const bool cheatsBefore = zk::AreCheatsEnabled();
        HyOptions options;
        options.level1 = HyLever(true);
        HyGame game(options);
        ASSERT_TRUE(game.Enter("Level1"));
        HySetRechargeTime(game, row.time);
        game.SetGameTime(10000);
        zk::SetCheatsEnabled(row.cheats);
        EXPECT_FLOAT_EQ(game.Hints()->GetHintRechargeTime(), row.expected);
        HyEars ears;
        game.ClickHintButton();
        zk::SetCheatsEnabled(cheatsBefore);
        const bool recharges = row.expected >= zk::CHintSystem::kMinRechargeTime;
        // "Hint used up" comes with the recharge: without one the hint is
        // still used up (no cooldown), but nothing recharges.
        const std::vector<std::string> expected = recharges ? std::vector<std::string>{kHyUsedUpNote, kHyInvokedNote}
                                                            : std::vector<std::string>{kHyInvokedNote};
        EXPECT_EQ(ears.Take().notes, expected);
        EXPECT_EQ(game.Recharge()->IsPlaying(), recharges);
        EXPECT_EQ(game.Button()->IsInputEnabled(), !recharges);
    }
}

TEST(HyButton, HintsDuringATutorialOrOnObjectsThatSayTheyDoNotCountAreNotUsedUp) {
    const struct {
        const char* name;
        bool relevant;
        bool tutorial;
        const char* note;
    } rows[] = {
        {"plain", true, false, kHyUsedUpNote},
        {"tutorial", true, true, kHyNotUsedUpNote},
        {"not relevant", false, false, kHyNotUsedUpNote},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        HyOptions options;
        options.level1 = HyLever(row.relevant);
        HyGame game(options);
        ASSERT_TRUE(game.Enter("Level1"));
        game.SetGameTime(10000);
        std::shared_ptr<zk::CTutorialObject> tutorial = game.In<zk::CTutorialObject>("Tutorial");
        ASSERT_TRUE(tutorial);
        // The tutorial teaches the hint button: the button is its target,
        // the one widget besides its own that takes input meanwhile.
        if (row.tutorial) {
            tutorial->m_Targets.emplace_back(game.Button());
            tutorial->ActivateTutorial();
        }
        HyEars ears;
        game.ClickHintButton();
        EXPECT_EQ(ears.Take().notes, (std::vector<std::string>{row.note, kHyInvokedNote}));
        EXPECT_EQ(game.Recharge()->IsPlaying(), std::string(row.note) == kHyUsedUpNote);
        if (row.tutorial) tutorial->DeactivateTutorial();
    }
}

TEST(HyButton, WithNothingToFindOrDisabledNoHintIsGivenAndNothingIsCharged) {
    HyGame game;  // Level1 holds nothing useful
    ASSERT_TRUE(game.Enter("Level1"));
    game.SetGameTime(10000);
    HyEars ears;
    game.ClickHintButton();
    game.Frames(1);
    SHyHeard heard = ears.Take();
    EXPECT_EQ(heard.nothingFound, 1u);
    EXPECT_TRUE(heard.notes.empty());
    EXPECT_EQ(heard.sounds, 0u);
    EXPECT_EQ(heard.achievements, 0u);
    EXPECT_FALSE(game.Recharge()->IsPlaying());
    EXPECT_TRUE(game.Button()->IsInputEnabled());
    bool shown = true;
    EXPECT_FALSE(game.Hints()->InvokeHint(&shown));
    EXPECT_FALSE(shown);
    ears.Take();

    ASSERT_TRUE(HyCallMethod(*game.Hints(), "Disable"));
    EXPECT_FALSE(game.Hints()->IsHintSystemEnabled());
    game.ClickHintButton();
    EXPECT_EQ(ears.Take().nothingFound, 0u) << "a disabled hint system does not even search";
    ASSERT_TRUE(HyCallMethod(*game.Hints(), "Enable"));
    game.ClickHintButton();
    EXPECT_EQ(ears.Take().nothingFound, 1u);
}

TEST(HyButton, InHintLimitModeAUsedUpHintTakesAStoredOneAndNoRechargeRuns) {
    HyOptions options;
    options.counterButton = true;
    options.level1 = HyLever(true);
    HyGame game(options);
    ASSERT_TRUE(game.Enter("Level1"));
    std::shared_ptr<zk::CHintSystem> hints = game.Hints();
    ASSERT_TRUE(hints && hints->IsHintLimitMode());
    EXPECT_FLOAT_EQ(hints->GetHintRechargeTime(), zk::CHintSystem::kNoRechargeTime);
    game.SetGameTime(10000);
    zk::CHintStorage& storage = *hints->GetHintStorage();
    while (storage.HasHints()) storage.UseHint();
    storage.AddHints(1);
    HyEars ears;
    game.ClickHintButton();
    EXPECT_EQ(ears.Take().notes, std::vector<std::string>{kHyInvokedNote}) << "shown, and nothing recharges";
    EXPECT_EQ(storage.GetHintCount(), 0);
    EXPECT_FALSE(game.Recharge()->IsPlaying());
    EXPECT_TRUE(game.Button()->IsInputEnabled());

    bool shown = true;
    EXPECT_FALSE(hints->InvokeHint(&shown)) << "no stored hint left";
    EXPECT_FALSE(shown);
    game.ClickHintButton();
    EXPECT_TRUE(ears.Take().notes.empty());
    EXPECT_EQ(storage.GetHintCount(), 0);
}

}  // namespace
}  // namespace hysystem

// The HUD's black bars in the played game: showing them takes the HUD's
// input away, hiding them gives it back and clears the labels under them
// (or only the listed ones); their scenarios play from the start and a
// caller's callback runs once at the scenario's end; a cut-scene's request
// hides them at the next location entry.

#include "Core/Source/GameObjects/HUD.h"
#include "Core/Source/Objects/Scenario.h"
#include "Core/Source/Widgets/Label.h"
#include "Core/Source/Widgets/Panel.h"
#include "Tests/Core/GameObjects/HUD/HudWorld.h"
#include "Tests/Support/Game/TriggerEar.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace hudtest {
namespace {

using Heard = std::vector<std::string>;

struct BarsOptions {
    bool scenarios = false;  // "ShowScenario" and "HideScenario" under the bars
    bool listed = false;     // "Blackbar labels" names the subtitle only
};

// The bars (hidden) with the subtitle label, a label deeper down and a
// label of the HUD beside them.
HudLayout BarsLayout(const BarsOptions& options) {
    HudLayout layout;
    layout.hud = [options](HudMap& map) {
        auto bars = map.Add<zk::CWidget>("Blackbars");
        bars->Hide();
        map.hud->m_BlackbarsWidget = bars;
        auto subtitle = map.Add<zk::CLabel>("Subtitle", bars->GetObjectSelf());
        auto frame = map.Add<zk::CPanel>("Frame", bars->GetObjectSelf());
        map.Add<zk::CLabel>("Deep", frame->GetObjectSelf());
        map.Add<zk::CLabel>("Outside");
        if (options.listed) map.hud->m_BlackbarLabels.emplace_back(subtitle);
        if (options.scenarios) {
            map.AddTimeline("ShowScenario", bars->GetObjectSelf(), bars->GetObjectSelf(), 0.3f);
            map.AddTimeline("HideScenario", bars->GetObjectSelf(), bars->GetObjectSelf(), 0.3f);
        }
    };
    return layout;
}

void WriteLines(HudGame& game) {
    for (const char* name : {"Subtitle", "Deep", "Outside"}) game.In<zk::CLabel>(name)->SetTranslatedCaption("line");
}

std::vector<std::string> Captions(HudGame& game) {
    std::vector<std::string> captions;
    for (const char* name : {"Subtitle", "Deep", "Outside"})
        captions.push_back(game.In<zk::CLabel>(name)->GetCaption());
    return captions;
}

TEST(HudBlackbars, ShownTheyDeactivateTheHudOnceAndHiddenTheyClearEveryLabelUnderThem) {
    HudGame game(BarsLayout({}));
    ASSERT_TRUE(game.Enter("Level1"));
    auto hud = game.Hud();
    auto bars = game.In<zk::CWidget>("Blackbars");
    ASSERT_TRUE(hud && bars);
    ASSERT_TRUE(hud->AreBlackbarsHidden());
    WriteLines(game);
    projecttest::LogCapture log;

    EXPECT_FALSE(hud->ShowBlackbars(nullptr, std::string()));
    EXPECT_FALSE(hud->AreBlackbarsHidden());
    EXPECT_TRUE(bars->IsVisible());
    EXPECT_FALSE(hud->IsActive());
    // Shown already: refused, and the HUD is not deactivated again.
    auto ear = game.Ear("shown");
    EXPECT_FALSE(hud->ShowBlackbars(ear, "Heard"));
    EXPECT_EQ(log.Count("Hud is NOT active."), 1u);
    EXPECT_EQ(Captions(game), (Heard{"line", "line", "line"}));

    hud->HideBlackbars();
    EXPECT_TRUE(hud->AreBlackbarsHidden());
    EXPECT_FALSE(bars->IsVisible());
    EXPECT_TRUE(hud->IsActive());
    EXPECT_EQ(Captions(game), (Heard{"", "", "line"}));
    EXPECT_FALSE(hud->HideBlackbars(ear, "Heard"));
    EXPECT_EQ(log.Count("Hud is active."), 1u);
    EXPECT_TRUE(game.Journal().empty());
}

TEST(HudBlackbars, WithALabelListOnlyTheListedLabelsAreCleared) {
    HudGame game(BarsLayout({.scenarios = false, .listed = true}));
    ASSERT_TRUE(game.Enter("Level1"));
    auto hud = game.Hud();
    ASSERT_TRUE(hud);
    WriteLines(game);
    hud->ShowBlackbars();
    hud->HideBlackbars();
    EXPECT_EQ(Captions(game), (Heard{"", "line", "line"}));
}

TEST(HudBlackbars, WithoutTheWidgetNothingHappens) {
    HudGame game(HudLayout{});
    ASSERT_TRUE(game.Enter("Level1"));
    auto hud = game.Hud();
    ASSERT_TRUE(hud);
    EXPECT_FALSE(hud->ShowBlackbars(game.Ear("shown"), "Heard"));
    EXPECT_TRUE(hud->AreBlackbarsHidden());
    EXPECT_TRUE(hud->IsActive());
}

// The bars with their show and hide scenarios, in the level.
class HudBlackbarScenarios : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(game.Enter("Level1"));
        hud = game.Hud();
        show = game.In<zk::CScenario>("ShowScenario");
        hide = game.In<zk::CScenario>("HideScenario");
        ASSERT_TRUE(hud && show && hide);
    }

    HudGame game{BarsLayout({.scenarios = true, .listed = false})};
    std::shared_ptr<zk::CHUD> hud;
    std::shared_ptr<zk::CScenario> show;
    std::shared_ptr<zk::CScenario> hide;
};

TEST_F(HudBlackbarScenarios, TheScenariosPlayAndEachCallbackRunsOnceAtTheirEnd) {
    auto shown = game.Ear("shown");
    auto hidden = game.Ear("hidden");

    EXPECT_TRUE(hud->ShowBlackbars(shown, "Heard"));
    EXPECT_TRUE(show->IsPlaying());
    EXPECT_FALSE(hud->IsActive());
    EXPECT_TRUE(Connects(*show, "OnEnd", shown, "Heard"));
    EXPECT_TRUE(Connects(*show, "OnEnd", hud, "OnBlackbarsShown"));
    game.Frames(10);
    EXPECT_FALSE(show->IsPlaying());
    EXPECT_EQ(game.Journal(), (Heard{"shown"}));
    EXPECT_EQ(ConnectionCount(*show, "OnEnd"), 0u);
    // The scenario played again calls nobody.
    show->Play();
    game.Frames(10);
    EXPECT_EQ(game.Journal(), (Heard{"shown"}));

    EXPECT_TRUE(hud->HideBlackbars(hidden, "Heard"));
    EXPECT_TRUE(hide->IsPlaying());
    EXPECT_TRUE(hud->IsActive());
    game.Frames(10);
    EXPECT_EQ(game.Journal(), (Heard{"shown", "hidden"}));
    EXPECT_EQ(ConnectionCount(*hide, "OnEnd"), 0u);
}

TEST_F(HudBlackbarScenarios, WithoutACallbackTheScenarioPlaysButNothingIsConnected) {
    EXPECT_FALSE(hud->ShowBlackbars(game.Ear("shown"), std::string()));
    EXPECT_TRUE(show->IsPlaying());
    EXPECT_FALSE(hud->AreBlackbarsHidden());
    EXPECT_EQ(ConnectionCount(*show, "OnEnd"), 0u);
}

TEST_F(HudBlackbarScenarios, EachScenarioEndsTheOtherOneStillPlaying) {
    auto shown = game.Ear("shown");

    ASSERT_TRUE(hud->ShowBlackbars(shown, "Heard"));
    ASSERT_TRUE(show->IsPlaying());
    hud->HideBlackbars();
    // The show scenario was brought to its end, with its callback.
    EXPECT_FALSE(show->IsPlaying());
    EXPECT_EQ(game.Journal(), (Heard{"shown"}));
    EXPECT_TRUE(hide->IsPlaying());
    hud->ShowBlackbars();
    EXPECT_FALSE(hide->IsPlaying());
    EXPECT_TRUE(show->IsPlaying());
}

TEST(HudBlackbars, ARequestHidesThemAtTheNextLocationEntryWithoutCallback) {
    HudGame game(BarsLayout({}));
    ASSERT_TRUE(game.Enter("Level1"));
    auto hud = game.Hud();
    ASSERT_TRUE(hud);
    hud->ShowBlackbars();
    ASSERT_TRUE(game.Enter("Level2"));
    // Without the request the bars stay across the entry.
    EXPECT_FALSE(hud->AreBlackbarsHidden());
    EXPECT_FALSE(hud->IsActive());

    hud->SetHideBlackbarsOnEnterLocation();
    EXPECT_TRUE(hud->m_HideBlackbarsOnEnterLocation);
    ASSERT_TRUE(game.Enter("Level3"));
    EXPECT_TRUE(hud->AreBlackbarsHidden());
    EXPECT_FALSE(game.In<zk::CWidget>("Blackbars")->IsVisible());
    EXPECT_TRUE(hud->IsActive());
    EXPECT_FALSE(hud->m_HideBlackbarsOnEnterLocation);
}

}  // namespace
}  // namespace hudtest

// The cut-scene action on the played game: a scenario between the HUD's
// black bars (hidden again by the scenario's end, through one connection
// however often it is fired), a hierarchy switcher that switches, a
// cut-scene invoker that starts while the action answers false, and the
// hint system's view of a cut-scene whose target was deleted.

#include "Core/Source/GameObjects/Actions/Scene/InvokeCutsceneAction.h"
#include "Core/Source/GameObjects/Cutscenes/CutsceneInvoker.h"
#include "Core/Source/GameObjects/HUD.h"
#include "Core/Source/Objects/HierarchySwitcher.h"
#include "Core/Source/Objects/Scenario.h"
#include "Core/Source/RTTI/Trigger.h"
#include "Core/Source/Widgets/Panel.h"
#include "Core/Source/Widgets/Widget.h"
#include "Tests/Core/GameObjects/Actions/Scene/SceneActWorld.h"
#include "Tests/Support/Game/TriggerLog.h"

#include <gtest/gtest.h>

namespace sceneacttest {
namespace {

using projecttest::TriggerLog;
using Heard = std::vector<std::string>;

// The scenario's "OnEnd" has exactly one connection, to the HUD's
// "HideBlackbars".
bool HidesTheBarsOnce(zk::CScenario& scenario, const std::shared_ptr<zk::CHUD>& hud) {
    std::shared_ptr<zk::CTrigger> trigger = scenario.FindTrigger("OnEnd");
    return trigger && trigger->GetConnectionCount() == 1u && trigger->FindConnection(hud, "HideBlackbars") == 0;
}

SceneActGame::Lay CutsceneLayout() {
    return [](SceneActMap& map) {
        auto scenario = map.Add("CScenario", "Intro");
        auto switcher = map.Add("CHierarchySwitcher", "Door");
        auto invoker = map.Add("CCutsceneInvoker", "Invoker");
        // A step with nothing to play: the invoker plays until skipped.
        map.Add("CInvokeCutsceneAction", "Scenarios_wait", invoker);
        auto movie = map.Add("CPanel", "Movie", nullptr, {{"Texture Name", map.WriteAnimation("movie")}});
        auto reel = map.Add("CPanel", "Reel", nullptr, {{"Texture Name", map.WriteAnimation("reel")}});
        map.Link(map.Add("CInvokeCutsceneAction", "OnScenario"), "Target", scenario);
        map.Link(map.Add("CInvokeCutsceneAction", "OnSwitcher"), "Target", switcher);
        auto onInvoker = map.Add("CInvokeCutsceneAction", "OnInvoker");
        map.Link(onInvoker, "Target", invoker);
        map.Link(onInvoker, "Movie", movie);
        map.Link(map.Add("CInvokeCutsceneAction", "OnReel"), "Target", reel);
        map.Add("CInvokeCutsceneAction", "OnNothing");
    };
}

class CutsceneOnFileTest : public ::testing::TestWithParam<bool> {};

TEST_P(CutsceneOnFileTest, AScenarioPlaysBetweenTheBlackBarsUntilItEnds) {
    SceneActOptions options;
    options.twin = GetParam();
    SceneActGame game(CutsceneLayout(), options);
    ASSERT_TRUE(game.Entered());
    auto scenario = game.In<zk::CScenario>("Intro");
    auto hud = game.In<zk::CHUD>("HUD");
    auto bars = game.In<zk::CWidget>("Blackbars");
    ASSERT_TRUE(scenario && hud && bars);
    ASSERT_EQ(zk::GetActiveHUD(), hud);
    TriggerLog heard;
    ASSERT_TRUE(heard.Listen(game.In<zk::CHierarchyObject>("OnScenario"), {"OnFired"}));
    EXPECT_TRUE(hud->AreBlackbarsHidden());

    EXPECT_TRUE(game.Fire("OnScenario"));
    EXPECT_EQ(heard.Heard(), (Heard{"OnScenario.OnFired"}));
    EXPECT_TRUE(scenario->IsPlaying());
    EXPECT_FALSE(hud->AreBlackbarsHidden());
    EXPECT_TRUE(bars->IsVisible());
    EXPECT_TRUE(HidesTheBarsOnce(*scenario, hud));

    // Fired again while it plays: the scenario refuses a second start and
    // the bars keep their single connection.
    EXPECT_TRUE(game.Fire("OnScenario"));
    EXPECT_TRUE(HidesTheBarsOnce(*scenario, hud));

    game.Frames(3);
    EXPECT_FALSE(scenario->IsPlaying());
    EXPECT_TRUE(hud->AreBlackbarsHidden());
    EXPECT_FALSE(bars->IsVisible());
}

INSTANTIATE_TEST_SUITE_P(Files, CutsceneOnFileTest, ::testing::Bool(), [](const ::testing::TestParamInfo<bool>& info) {
    return std::string(info.param ? "BinaryTwin" : "Xml");
});

TEST(CutsceneActionTest, WithoutAHudTheScenarioStillPlaysAndTheActionSucceeds) {
    SceneActOptions options;
    options.hud = false;
    SceneActGame game(CutsceneLayout(), options);
    ASSERT_TRUE(game.Entered());
    ASSERT_FALSE(zk::GetActiveHUD());
    auto scenario = game.In<zk::CScenario>("Intro");
    ASSERT_TRUE(scenario);
    EXPECT_TRUE(game.Fire("OnScenario"));
    EXPECT_TRUE(scenario->IsPlaying());
    std::shared_ptr<zk::CTrigger> trigger = scenario->FindTrigger("OnEnd");
    EXPECT_TRUE(!trigger || trigger->GetConnectionCount() == 0u);
}

TEST(CutsceneActionTest, ASwitcherSwitchesAsItsUseWould) {
    SceneActGame game(CutsceneLayout());
    ASSERT_TRUE(game.Entered());
    auto switcher = game.In<zk::CHierarchySwitcher>("Door");
    ASSERT_TRUE(switcher);
    TriggerLog heard;
    ASSERT_TRUE(heard.Listen(game.In<zk::CHierarchyObject>("OnSwitcher"), {"OnFired"}));
    EXPECT_FALSE(switcher->GetActiveFlag());
    EXPECT_TRUE(game.Fire("OnSwitcher"));
    EXPECT_TRUE(switcher->GetActiveFlag()) << "no switch scenario: the switch is under way at once";
    EXPECT_EQ(heard.Heard(), (Heard{"OnSwitcher.OnFired"}));
    EXPECT_TRUE(game.In<zk::CHUD>("HUD")->AreBlackbarsHidden());
}

TEST(CutsceneActionTest, AnInvokerStartsWithItsMovieButTheActionAnswersFalse) {
    SceneActGame game(CutsceneLayout());
    ASSERT_TRUE(game.Entered());
    auto invoker = game.In<zk::CCutsceneInvoker>("Invoker");
    auto movie = game.In<zk::CPanel>("Movie");
    ASSERT_TRUE(invoker && movie);
    ASSERT_EQ(movie->GetFrameCount(), 4) << "an animated movie";
    EXPECT_FALSE(movie->IsPlaying());
    TriggerLog heard;
    ASSERT_TRUE(heard.Listen(game.In<zk::CHierarchyObject>("OnInvoker"), {"OnFired"}));
    ASSERT_TRUE(heard.Listen(invoker, {"OnCutscenePlay"}));
    EXPECT_FALSE(game.Fire("OnInvoker"));
    EXPECT_TRUE(invoker->IsPlaying());
    EXPECT_TRUE(invoker->IsAlreadyPlayed());
    EXPECT_TRUE(movie->IsPlaying());
    EXPECT_FALSE(game.In<zk::CPanel>("Reel")->IsPlaying());
    EXPECT_EQ(heard.Heard(), (Heard{"Invoker.OnCutscenePlay"})) << "no \"OnFired\"";
}

TEST(CutsceneActionTest, APanelTargetIsItsOwnMovie) {
    SceneActGame game(CutsceneLayout());
    ASSERT_TRUE(game.Entered());
    auto reel = game.In<zk::CPanel>("Reel");
    ASSERT_TRUE(reel);
    TriggerLog heard;
    ASSERT_TRUE(heard.Listen(game.In<zk::CHierarchyObject>("OnReel"), {"OnFired"}));
    EXPECT_FALSE(game.Fire("OnReel"));
    EXPECT_TRUE(reel->IsPlaying());
    EXPECT_FALSE(game.In<zk::CPanel>("Movie")->IsPlaying());
    EXPECT_TRUE(heard.Heard().empty());
}

TEST(CutsceneActionTest, ProgressionNeedsALiveTarget) {
    SceneActGame game(CutsceneLayout());
    ASSERT_TRUE(game.Entered());
    EXPECT_TRUE(game.In<zk::CInvokeCutsceneAction>("OnScenario")->IsGameProgressionAction());
    EXPECT_FALSE(game.In<zk::CInvokeCutsceneAction>("OnNothing")->IsGameProgressionAction());
    EXPECT_TRUE(game.SimulatedProgression("OnScenario"));
    EXPECT_FALSE(game.In<zk::CScenario>("Intro")->IsPlaying()) << "the simulation plays nothing";
    EXPECT_FALSE(game.SimulatedProgression("OnNothing"));

    game.Delete("Intro");
    auto action = game.In<zk::CInvokeCutsceneAction>("OnScenario");
    EXPECT_FALSE(action->m_Target.IsEmpty());
    EXPECT_FALSE(action->IsGameProgressionAction());
    EXPECT_FALSE(game.SimulatedProgression("OnScenario"));
    TriggerLog heard;
    ASSERT_TRUE(heard.Listen(action, {"OnFired"}));
    EXPECT_FALSE(game.Fire("OnScenario"));
    EXPECT_FALSE(game.Fire("OnNothing"));
    EXPECT_TRUE(heard.Heard().empty());
    EXPECT_TRUE(game.In<zk::CHUD>("HUD")->AreBlackbarsHidden());
}

}  // namespace
}  // namespace sceneacttest

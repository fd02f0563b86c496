// A playing cut-scene from an SDL virtual controller through the host's
// pads: the controller's actions name the invoker's gamepad actions "Step"
// (button A) and "Skip" (button B); the invoker answers them only while it
// plays.

#include "Tests/GameApp/Pad/PadPlayScene.h"

#include "Core/Source/GameObjects/Actions/Scene/InvokeCutsceneAction.h"
#include "Core/Source/GameObjects/Cutscenes/CutsceneInvoker.h"
#include "Core/Source/Objects/NonWideScene2D.h"
#include "Core/Source/Objects/Scenario.h"

#include <gtest/gtest.h>

namespace cutscenetest {
namespace {

using gamepadtest::AddAs;

// The invoker "Invoker" with three steps of empty scenarios: the scene's
// frames run only the input, so a started scenario plays until stopped.
void BuildCutscenePadScene(zk::CHierarchy& h) {
    zk::CGamepadInput* controller = gamepadtest::AddLocationController(h);
    auto* scene = AddAs<zk::CNonWideScene2D>(h, "CNonWideScene2D", "Scene");
    auto* invoker = AddAs<zk::CCutsceneInvoker>(h, "CCutsceneInvoker", "Invoker", scene);
    for (const char* name : {"First", "Second", "Third"}) {
        auto* scenario = AddAs<zk::CScenario>(h, "CScenario", name, scene);
        auto* step =
            AddAs<zk::CInvokeCutsceneAction>(h, "CInvokeCutsceneAction", std::string("Scenarios_") + name, invoker);
        step->m_Target = std::static_pointer_cast<zk::CHierarchyObject>(scenario->GetSelf());
    }
    invoker->m_StepsCount = 3;
    gamepadtest::AddWidgetAction(h, controller, invoker, "Gamepad Actions_Step", gamepadtest::kPadButtonA,
                                 zk::CCutsceneInvoker::kGamepadStep);
    gamepadtest::AddWidgetAction(h, controller, invoker, "Gamepad Actions_Skip", gamepadtest::kPadButtonB,
                                 zk::CCutsceneInvoker::kGamepadSkip);
}

TEST(CutsceneVirtualPad, AStepsAndBSkipsWhileThePlayRuns) {
    padtest::PadPlayScene play;
    ASSERT_TRUE(play.Ready());
    gamepadtest::GamepadScene& scene = play.scene;
    ASSERT_TRUE(play.Build(BuildCutscenePadScene));
    auto invoker = scene.Find<zk::CCutsceneInvoker>("Invoker");
    ASSERT_TRUE(invoker);
    scene.scene->EnterLocation();
    scene.Fire("Location", "OnOpen");

    play.Press(SDL_CONTROLLER_BUTTON_A);
    EXPECT_FALSE(invoker->IsPlaying()) << "idle: the step is not the invoker's";
    invoker->PlayCutscene();
    ASSERT_TRUE(scene.Find<zk::CScenario>("First")->IsPlaying());

    play.Press(SDL_CONTROLLER_BUTTON_A);
    EXPECT_EQ(invoker->GetCurrentStep(), 1u);
    EXPECT_TRUE(scene.Find<zk::CScenario>("Second")->IsPlaying());
    EXPECT_FALSE(scene.Find<zk::CScenario>("First")->IsPlaying());

    play.Press(SDL_CONTROLLER_BUTTON_B);
    EXPECT_FALSE(invoker->IsPlaying());
    EXPECT_TRUE(invoker->IsSkipped());
    EXPECT_FALSE(scene.Find<zk::CScenario>("Third")->IsPlaying());
}

}  // namespace
}  // namespace cutscenetest

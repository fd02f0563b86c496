// Gamepad play end to end: an SDL virtual controller read by the host's pad
// layer, reported through an input source into the engine's input object,
// and on to the controllers and actions of a hierarchy loaded from disk. A
// press of A invokes the action and the recording widget's gamepad hook;
// holding it repeats on timers that hierarchy updates advance.

#include "GameApp/Source/Pad/GamepadInput.h"
#include "Tests/GameApp/Pad/PadSource.h"
#include "Tests/GameApp/Pad/VirtualGamepad.h"
#include "Tests/Support/Gamepad/GamepadScene.h"

#include "Core/Source/InputObjects/GamepadVibration.h"
#include "Core/Source/InputObjects/WidgetGamepadInputAction.h"
#include "Core/Source/RTTI/ClassField.h"

#include <gtest/gtest.h>

namespace {

using namespace zk;
using gamepadtest::AddAs;
using gamepadtest::AddProbe;
using padtest::PadSource;
using padtest::VirtualGamepad;

TEST(GamepadPlay, AVirtualPadPressInvokesTheActionAndTheWidgetsGamepadHook) {
    std::shared_ptr<GamepadInput> pads = GamepadInput::Create();  // starts the pad support first
    ASSERT_TRUE(pads);
    VirtualGamepad pad;
    ASSERT_TRUE(pad.IsAttached());
    gamepadtest::GamepadScene scene;
    auto source = std::make_shared<PadSource>(pads);  // the input object holds it weakly
    scene.input->SetLowLevelInputSource(source);
    ASSERT_TRUE(scene.Build([](CHierarchy& h) {
        AddAs<CProject_GamepadInput>(h, "CProject_GamepadInput", "Gamepad");
        auto* owner = AddAs<CGamepadProbeOwner>(h, "CGamepadProbeOwner", "Menu");
        owner->m_DeclaredType = 3;
        auto* button = AddAs<CGamepadProbeWidget>(h, "CGamepadProbeWidget", "Play");
        button->m_Supported = {1, 2, 3};
        auto* controller = AddAs<CGamepadInput>(h, "CGamepadInput", "MenuInput");
        controller->SetActivationObject(owner->GetSelf());
        auto* press =
            AddAs<CWidgetGamepadInputAction>(h, "CWidgetGamepadInputAction", "Gamepad Actions_Press", controller);
        press->SetInput(1, 0, 0);
        press->SetAction(3);
        press->SetActionWidget(button->GetSelf());
        press->SetReinvoke(true, 0.5f, 0.25f);
        AddProbe(h, press, "OnTrigger", "press");
        AddProbe(h, press, "OnReleased", "press");
    }));
    pads->RefreshConnections();
    scene.Frame();
    scene.Fire("Menu", "OnOpen");

    pad.Button(SDL_CONTROLLER_BUTTON_A, true);
    scene.Frame();
    EXPECT_EQ(GamepadJournal(), (std::vector<std::string>{"Play handle 3", "fired OnTrigger_press"}));
    EXPECT_EQ(scene.input->GetActiveGamepad(), 0);  // the press paired the pad

    scene.Advance(0.55f);  // the held button repeats
    scene.Frame();
    EXPECT_EQ(GamepadJournal().size(), 4u);
    scene.Advance(0.25f);
    EXPECT_EQ(GamepadJournal().size(), 6u);

    pad.Button(SDL_CONTROLLER_BUTTON_A, false);
    scene.Frame();
    EXPECT_EQ(GamepadJournal().back(), "fired OnReleased_press");
    const size_t released = GamepadJournal().size();
    scene.Advance(1.0f);
    EXPECT_EQ(GamepadJournal().size(), released);

    scene.Fire("Menu", "OnClose");  // switching off releases the action once more
    EXPECT_EQ(GamepadJournal().size(), released + 1);
    pad.Button(SDL_CONTROLLER_BUTTON_A, true);
    scene.Frame();
    EXPECT_EQ(GamepadJournal().size(), released + 1);
    scene.input->SetLowLevelInputSource(nullptr);
}

TEST(GamepadPlay, VibrationObjectsReachTheVirtualPadsMotors) {
    std::shared_ptr<GamepadInput> pads = GamepadInput::Create();
    ASSERT_TRUE(pads);
    VirtualGamepad pad;
    ASSERT_TRUE(pad.IsAttached());
    gamepadtest::GamepadScene scene;
    auto source = std::make_shared<PadSource>(pads);
    scene.input->SetLowLevelInputSource(source);
    ASSERT_TRUE(scene.Build([](CHierarchy& h) {
        AddAs<CProject_GamepadInput>(h, "CProject_GamepadInput", "Gamepad");
        AddAs<CGamepadVibrateAction>(h, "CGamepadVibrateAction", "Rumble")->SetMotors(1.0f, 0.5f, 0.3f);
        AddAs<CGamepadVibrator>(h, "CGamepadVibrator", "Vibrator");
    }));
    pads->RefreshConnections();
    pad.Button(SDL_CONTROLLER_BUTTON_A, true);  // pairs the pad
    scene.Frame();
    ASSERT_EQ(scene.input->GetActiveGamepad(), 0);

    EXPECT_FALSE(scene.Find<CGamepadVibrateAction>("Rumble")->FireAction());  // no "OnFired"
    scene.Frame();
    ASSERT_FALSE(pad.rumble.empty());
    EXPECT_EQ(pad.rumble.back(), std::make_pair(uint16_t(65535), uint16_t(32767)));
    scene.input->UpdateGamepadVibrations(0.35f);
    scene.Frame();
    EXPECT_EQ(pad.rumble.back(), std::make_pair(uint16_t(0), uint16_t(0)));

    // A speed change of the vibrator vibrates for 0.2 s.
    auto vibrator = scene.Find<CGamepadVibrator>("Vibrator");
    std::shared_ptr<CClassField> low = vibrator->GetClassTypeInfo()->FindField("Low Freq Speed");
    ASSERT_TRUE(low);
    ASSERT_TRUE(low->FromString(static_cast<CRttiClass*>(vibrator.get()), "0.25", 0));
    vibrator->OnPropertyChange(low);
    scene.Frame();
    EXPECT_EQ(pad.rumble.back().first, uint16_t(16383));
    scene.input->UpdateGamepadVibrations(0.25f);
    scene.Frame();
    EXPECT_EQ(pad.rumble.back(), std::make_pair(uint16_t(0), uint16_t(0)));
    scene.input->SetLowLevelInputSource(nullptr);
}

}  // namespace

// Pickers end to end: a virtual pad's bumpers step a multi picker of a
// hierarchy loaded from disk through its recording targets, and its A button
// presses whichever target the picker has selected.

#include "GameApp/Source/Pad/GamepadInput.h"
#include "Tests/GameApp/Pad/PadSource.h"
#include "Tests/GameApp/Pad/VirtualGamepad.h"
#include "Tests/Support/Gamepad/GamepadScene.h"

#include "Core/Source/InputObjects/GamepadPicker.h"
#include "Core/Source/InputObjects/HoldGamepadInputActions.h"
#include "Core/Source/InputObjects/WidgetGamepadInputAction.h"

#include <gtest/gtest.h>

namespace {

using namespace zk;
using gamepadtest::AddAs;
using padtest::PadSource;
using padtest::VirtualGamepad;

TEST(GamepadPickerPlay, BumpersStepTheMultiPickerAndAPressesTheSelectedTarget) {
    std::shared_ptr<GamepadInput> pads = GamepadInput::Create();
    ASSERT_TRUE(pads);
    VirtualGamepad pad;
    ASSERT_TRUE(pad.IsAttached());
    gamepadtest::GamepadScene scene;
    auto source = std::make_shared<PadSource>(pads);
    scene.input->SetLowLevelInputSource(source);
    ASSERT_TRUE(scene.Build([](CHierarchy& h) {
        AddAs<CProject_GamepadInput>(h, "CProject_GamepadInput", "Gamepad");
        auto* owner = AddAs<CGamepadProbeOwner>(h, "CGamepadProbeOwner", "Shelf");
        auto* picker = AddAs<CGamepadMultiPicker>(h, "CGamepadMultiPicker", "ShelfInput");
        picker->SetActivationObject(owner->GetSelf());
        picker->SetScrolling(true);
        for (const char* name : {"Book", "Vase", "Clock"}) {
            auto* target = AddAs<CGamepadProbeWidget>(h, "CGamepadProbeWidget", name);
            target->m_Supported = {1, 2, 3};
            picker->AddTarget(target->GetSelf());
        }
        auto* press = AddAs<CWidgetGamepadInputAction>(h, "CWidgetGamepadInputAction", "Gamepad Actions_Press", picker);
        press->SetInput(1, 0, 0);  // A
        press->SetAction(3);
        auto* next =
            AddAs<CPickNextGamepadInputAction>(h, "CPickNextGamepadInputAction", "Gamepad Actions_Next", picker);
        next->SetInput(12, 0, 0);  // right bumper
        auto* previous =
            AddAs<CPickNextGamepadInputAction>(h, "CPickNextGamepadInputAction", "Gamepad Actions_Previous", picker);
        previous->SetInput(11, 0, 0);  // left bumper
        previous->SetPrevious(true);
    }));
    pads->RefreshConnections();
    scene.Frame();
    scene.Fire("Shelf", "OnOpen");
    const auto tap = [&](SDL_GameControllerButton button) {
        pad.Button(button, true);
        scene.Frame();
        pad.Button(button, false);
        scene.Frame();
    };
    tap(SDL_CONTROLLER_BUTTON_A);
    tap(SDL_CONTROLLER_BUTTON_RIGHTSHOULDER);
    tap(SDL_CONTROLLER_BUTTON_A);
    tap(SDL_CONTROLLER_BUTTON_LEFTSHOULDER);
    tap(SDL_CONTROLLER_BUTTON_LEFTSHOULDER);  // wraps to the last
    tap(SDL_CONTROLLER_BUTTON_A);
    EXPECT_EQ(GamepadJournal(),
              (std::vector<std::string>{"Book handle 1", "Book handle 3", "Book handle 2", "Vase handle 1",
                                        "Vase handle 3", "Vase handle 2", "Book handle 1", "Book handle 2",
                                        "Clock handle 1", "Clock handle 3"}));
    EXPECT_EQ(scene.input->GetActiveGamepad(), 0);
    scene.Fire("Shelf", "OnClose");
    EXPECT_FALSE(scene.Find<CGamepadMultiPicker>("ShelfInput")->GetSelected());
    scene.input->SetLowLevelInputSource(nullptr);
}

}  // namespace

// The free gamepad cursor and a stick drag end to end: an SDL virtual
// controller's sticks, read by the host's pad layer and reported through an
// input source into the engine's input object, move the cursor of a
// hierarchy loaded from disk over a widget, which becomes selected (hierarchy
// updates run the cursor); A then performs the widget action on it, and the
// right stick drags the selected widget through its own drag hooks.

#include "GameApp/Source/Pad/GamepadInput.h"
#include "Tests/Core/InputObjects/DragTestClasses.h"
#include "Tests/GameApp/Pad/VirtualGamepad.h"
#include "Tests/Support/Gamepad/GamepadScene.h"

#include "Core/Source/Input/LowLevelInputSource.h"
#include "Core/Source/InputObjects/DragGamepadInputActions.h"
#include "Core/Source/InputObjects/GamepadCursor.h"
#include "Core/Source/InputObjects/WidgetGamepadInputAction.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using namespace zk;
using gamepadtest::AddAs;
using gamepadtest::AddProbe;
using padtest::VirtualGamepad;

class CursorPadSource : public ILowLevelInputSource {
public:
    explicit CursorPadSource(std::shared_ptr<GamepadInput> pads) : m_Pads(std::move(pads)) {}
    void SetLowLevelInput(std::shared_ptr<ILowLevelInput> input) override { m_Listener = std::move(input); }
    int GetDeviceCapabilities() override { return CapabilityGamepad; }
    void Update() override { m_Pads->Poll(m_Listener); }
    void SetCursorPosition(const vec2&) override {}
    vec2 GetCursorPosition() override { return {}; }
    bool ShowVirtualKeyboard(int) override { return false; }
    void HideVirtualKeyboard() override {}
    bool IsPointInside(const vec2&) override { return false; }
    bool IsPointerInWindow() override { return false; }
    vec2 GetScreenSize() override { return {100, 100}; }
    float GetDpi() override { return 96.0f; }
    int GetPrimaryInputDevice() override { return 1; }
    void SetGamepadVibration(const SGamepadVibration&) override {}

private:
    std::shared_ptr<GamepadInput> m_Pads;
    std::shared_ptr<ILowLevelInput> m_Listener;
};

TEST(GamepadCursorPlay, VirtualSticksMoveTheCursorOntoAWidgetThatAPressAndADragReach) {
    std::shared_ptr<GamepadInput> pads = GamepadInput::Create();
    ASSERT_TRUE(pads);
    VirtualGamepad pad;
    ASSERT_TRUE(pad.IsAttached());
    gamepadtest::GamepadScene scene;
    auto source = std::make_shared<CursorPadSource>(pads);
    scene.input->SetLowLevelInputSource(source);
    ASSERT_TRUE(scene.Build([](CHierarchy& h) {
        AddAs<CProject_GamepadInput>(h, "CProject_GamepadInput", "Gamepad");
        auto* target = AddAs<CDragProbeWidget>(h, "CDragProbeWidget", "Target");
        target->SetPosition({200, 0});
        target->SetWidth(60);
        target->SetHeight(60);
        target->m_Kinds = {1};
        target->m_Supported = {3};
        target->m_Follow = false;
        auto* cursorWidget = AddAs<CWidget>(h, "CWidget", "CursorWidget");
        cursorWidget->SetPosition({0, 10});
        auto* cursor = AddAs<CGamepadCursor>(h, "CGamepadCursor", "Cursor");
        cursor->SetCursorWidget(cursorWidget->GetSelf());
        cursor->SetSpeeds(400.0f, 0.0f);  // the right stick drags instead
        auto* press = AddAs<CWidgetGamepadInputAction>(h, "CWidgetGamepadInputAction", "Gamepad Actions_Press", cursor);
        press->SetInput(1, 0, 0);
        press->SetAction(3);
        AddProbe(h, press, "OnTrigger", "press");
        auto* drag =
            AddAs<CSpringDragGamepadInputAction>(h, "CSpringDragGamepadInputAction", "Gamepad Actions_Drag", cursor);
        drag->SetInput(0, 0, 2);
    }));
    pads->RefreshConnections();
    pad.Button(SDL_CONTROLLER_BUTTON_B, true);  // pairs the pad
    scene.Frame();
    pad.Button(SDL_CONTROLLER_BUTTON_B, false);
    scene.Frame();
    ASSERT_EQ(scene.input->GetActiveGamepad(), 0);
    auto cursor = scene.Find<CGamepadCursor>("Cursor");
    cursor->ActivateGamepadInput();
    GamepadJournal().clear();

    pad.Axis(SDL_CONTROLLER_AXIS_LEFTX, 32767);
    scene.Frame();
    EXPECT_GT(cursor->GetVelocity().x, 390.0f);
    scene.Advance(0.55f);  // about 220 units to the right: over the target
    pad.Axis(SDL_CONTROLLER_AXIS_LEFTX, 0);
    scene.Frame();
    scene.Advance(0.05f);
    const float x = scene.Find<CWidget>("CursorWidget")->GetPositionAbsolute().x;
    EXPECT_GT(x, 210.0f);
    EXPECT_LT(x, 240.0f);
    ASSERT_EQ(cursor->GetSelected(), scene.Find<CWidget>("Target"));
    EXPECT_EQ(GamepadJournal(), (std::vector<std::string>{"Target handle 1"}));  // told it is selected
    GamepadJournal().clear();

    pad.Button(SDL_CONTROLLER_BUTTON_A, true);
    scene.Frame();
    EXPECT_EQ(GamepadJournal(), (std::vector<std::string>{"Target handle 3", "fired OnTrigger_press"}));
    pad.Button(SDL_CONTROLLER_BUTTON_A, false);
    scene.Frame();

    GamepadJournal().clear();
    pad.Axis(SDL_CONTROLLER_AXIS_RIGHTY, 32767);  // down: the drag point 50 below the target
    scene.Frame();
    scene.Advance(0.05f);
    pad.Axis(SDL_CONTROLLER_AXIS_RIGHTY, 0);
    scene.Frame();
    const std::vector<std::string>& j = GamepadJournal();
    ASSERT_GE(j.size(), 3u);
    EXPECT_EQ(j.front().rfind("Target dragstart 200,", 0), 0u);
    EXPECT_TRUE(
        std::any_of(j.begin(), j.end(), [](const std::string& l) { return l.rfind("Target dragupdate", 0) == 0; }));
    EXPECT_EQ(j.back().rfind("Target dragend", 0), 0u);
    scene.input->SetLowLevelInputSource(nullptr);
}

}  // namespace

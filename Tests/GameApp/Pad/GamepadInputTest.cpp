// Gamepads end to end: SDL virtual controllers read through the pad layer,
// reported into the engine's low-level queue and, through an input source,
// into the engine's input object; vibration requests back to the pads.

#include "GameApp/Source/Pad/GamepadInput.h"
#include "GameApp/Source/Pad/GamepadValues.h"
#include "Tests/GameApp/Pad/VirtualGamepad.h"

#include "Core/Source/Input/LowLevelInput.h"
#include "Core/Source/Input/LowLevelInputSource.h"
#include "Core/Source/Input/NewInput.h"

#include <gtest/gtest.h>

#include <cmath>
#include <list>
#include <memory>
#include <string>
#include <vector>

using padtest::VirtualGamepad;

namespace {

// A record as short text: "connected 0", "down 0 1", "stick 0 1".
std::string Describe(const zk::SLowLevelEvent& r) {
    const std::string pad = std::to_string(r.gamepad);
    switch (r.type) {
        case zk::EventGamepadConnected:
            return "connected " + pad;
        case zk::EventGamepadDisconnected:
            return "disconnected " + pad;
        case zk::EventGamepadButtonDown:
            return "down " + pad + " " + std::to_string(r.button);
        case zk::EventGamepadButtonUp:
            return "up " + pad + " " + std::to_string(r.button);
        case zk::EventGamepadTrigger:
            return "trigger " + pad + " " + std::to_string(r.button);
        case zk::EventGamepadStick:
            return "stick " + pad + " " + std::to_string(r.button);
        default:
            return "other " + std::to_string(r.type);
    }
}

class GamepadInputTest : public ::testing::Test {
protected:
    void SetUp() override {
        pads = GamepadInput::Create();
        ASSERT_TRUE(pads);
        EXPECT_FALSE(pads->HasGamepads());
    }

    // One frame's poll; the records it queued.
    std::vector<zk::SLowLevelEvent> Poll() {
        pads->Poll(queue);
        std::list<zk::SLowLevelEvent> records;
        queue->TakeEvents(records);
        return {records.begin(), records.end()};
    }
    std::vector<std::string> PollText() {
        std::vector<std::string> text;
        for (const zk::SLowLevelEvent& r : Poll()) text.push_back(Describe(r));
        return text;
    }

    std::shared_ptr<zk::CLowLevelInput> queue = std::make_shared<zk::CLowLevelInput>();
    std::shared_ptr<GamepadInput> pads;
};

using Lines = std::vector<std::string>;

TEST_F(GamepadInputTest, ConnectionIsAnnouncedAtThePollAfterEachRefresh) {
    VirtualGamepad pad;
    ASSERT_TRUE(pad.IsAttached()) << SDL_GetError();
    EXPECT_EQ(PollText(), Lines{}) << "not listed before a refresh";
    pads->RefreshConnections();
    EXPECT_TRUE(pads->HasGamepads());
    EXPECT_EQ(PollText(), Lines{"connected 0"});
    EXPECT_EQ(PollText(), Lines{}) << "nothing changed";

    pad.Unplug();
    EXPECT_EQ(PollText(), Lines{"disconnected 0"});
    EXPECT_FALSE(pads->HasGamepads());
    EXPECT_EQ(PollText(), Lines{});

    VirtualGamepad again;
    EXPECT_EQ(PollText(), Lines{}) << "found only by the next refresh";
    pads->RefreshConnections();
    EXPECT_EQ(PollText(), Lines{"connected 0"});
    pads->RefreshConnections();
    EXPECT_EQ(PollText(), Lines{"connected 0"}) << "every refresh announces it again";
}

TEST_F(GamepadInputTest, APadAloneInSlotTwoIsTwoEverywhere) {
    auto first = std::make_unique<VirtualGamepad>();
    auto second = std::make_unique<VirtualGamepad>();
    VirtualGamepad third;
    pads->RefreshConnections();
    EXPECT_EQ(PollText(), (Lines{"connected 0", "connected 1", "connected 2"}));
    first.reset();
    second.reset();
    EXPECT_EQ(PollText(), (Lines{"disconnected 0", "disconnected 1"}));
    pads->RefreshConnections();
    third.Button(SDL_CONTROLLER_BUTTON_X, true);
    third.Axis(SDL_CONTROLLER_AXIS_RIGHTX, 20000);
    third.Axis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 32767);
    EXPECT_EQ(PollText(), (Lines{"connected 2", "down 2 3", "trigger 2 2", "stick 2 2"}));

    pads->SetVibration({2, 1.0f, 1.5f, -0.2f});
    Poll();
    ASSERT_FALSE(third.rumble.empty());
    EXPECT_EQ(third.rumble.back(), std::make_pair(uint16_t(65535), uint16_t(0)));
    const size_t sent = third.rumble.size();
    pads->SetVibration({0, 1.0f, 1.0f, 1.0f});
    Poll();
    EXPECT_EQ(third.rumble.size(), sent) << "no pad is listed as 0";
    pads->SetVibration({2, 0.0f, 0.25f, 0.75f});
    Poll();
    EXPECT_EQ(third.rumble.back(), std::make_pair(uint16_t(16383), uint16_t(49151)));
}

TEST_F(GamepadInputTest, ButtonsOfOnePacketComeInTheFixedOrder) {
    VirtualGamepad pad;
    pads->RefreshConnections();
    EXPECT_EQ(PollText(), Lines{"connected 0"});
    // Pressed B before A: reported A (1) before B (2).
    pad.Button(SDL_CONTROLLER_BUTTON_B, true);
    pad.Button(SDL_CONTROLLER_BUTTON_A, true);
    EXPECT_EQ(PollText(), (Lines{"down 0 1", "down 0 2"}));
    pad.Button(SDL_CONTROLLER_BUTTON_Y, true);
    pad.Button(SDL_CONTROLLER_BUTTON_START, true);
    pad.Button(SDL_CONTROLLER_BUTTON_DPAD_UP, true);
    pad.Button(SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, true);
    pad.Button(SDL_CONTROLLER_BUTTON_A, false);
    EXPECT_EQ(PollText(), (Lines{"down 0 5", "down 0 15", "down 0 12", "up 0 1", "down 0 4"}));
    for (SDL_GameControllerButton b : {SDL_CONTROLLER_BUTTON_B, SDL_CONTROLLER_BUTTON_Y, SDL_CONTROLLER_BUTTON_START,
                                       SDL_CONTROLLER_BUTTON_DPAD_UP, SDL_CONTROLLER_BUTTON_RIGHTSHOULDER})
        pad.Button(b, false);
    EXPECT_EQ(PollText(), (Lines{"up 0 5", "up 0 15", "up 0 12", "up 0 2", "up 0 4"}));
}

TEST_F(GamepadInputTest, SticksAndTriggersThroughTheVirtualPad) {
    VirtualGamepad pad;
    pads->RefreshConnections();
    Poll();
    struct Step {
        const char* name;
        int16_t leftX, leftY, rightX, rightY;  // raw, y down
        int stick;                             // the one to look at
        zk::vec2 expected;
    };
    const float k = kGamepadStickScale;
    const float half = std::sqrt(0.5f);
    const Step steps[] = {
        {"left 7000: dead", 7000, 0, 0, 0, 1, {0, 0}},
        {"left 8000: live", 8000, 0, 0, 0, 1, {8000 * k, 0}},
        {"right 8000: dead", 8000, 0, 8000, 0, 2, {0, 0}},
        {"left full diagonal up right", 32767, -32768, 8000, 0, 1, {half, -half}},
        {"right full down", 0, 0, 0, 32767, 2, {0, 1}},
        {"left half diagonal down", 16000, 16000, 0, 32767, 1, {16000 * k, 16000 * k}},
    };
    for (const Step& s : steps) {
        pad.Axis(SDL_CONTROLLER_AXIS_LEFTX, s.leftX);
        pad.Axis(SDL_CONTROLLER_AXIS_LEFTY, s.leftY);
        pad.Axis(SDL_CONTROLLER_AXIS_RIGHTX, s.rightX);
        pad.Axis(SDL_CONTROLLER_AXIS_RIGHTY, s.rightY);
        const std::vector<zk::SLowLevelEvent> records = Poll();
        const zk::SLowLevelEvent* found = nullptr;
        for (const zk::SLowLevelEvent& r : records)
            if (r.type == zk::EventGamepadStick && r.button == s.stick) found = &r;
        ASSERT_NE(found, nullptr) << s.name;
        EXPECT_NEAR(found->gamepadValue.x, s.expected.x, 1e-5f) << s.name;
        EXPECT_NEAR(found->gamepadValue.y, s.expected.y, 1e-5f) << s.name;
    }

    // Raw trigger values: -32768 rests, 32767 is full; about 20 of 255 is
    // still resting.
    pad.Axis(SDL_CONTROLLER_AXIS_TRIGGERLEFT, -27600);
    EXPECT_EQ(PollText(), Lines{}) << "inside the resting zone";
    pad.Axis(SDL_CONTROLLER_AXIS_TRIGGERLEFT, 32767);
    std::vector<zk::SLowLevelEvent> records = Poll();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(Describe(records[0]), "trigger 0 1");
    EXPECT_FLOAT_EQ(records[0].gamepadValue.x, 1.0f);
    pad.Axis(SDL_CONTROLLER_AXIS_TRIGGERLEFT, 0);  // about 128 of 255
    records = Poll();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_NEAR(records[0].gamepadValue.x, (128 - 30) / 220.0f, 1.0f / 220.0f);
    pad.Axis(SDL_CONTROLLER_AXIS_TRIGGERLEFT, -32768);
    records = Poll();
    ASSERT_EQ(records.size(), 1u) << "leaving the live range is reported once";
    EXPECT_FLOAT_EQ(records[0].gamepadValue.x, 0.0f);
}

TEST_F(GamepadInputTest, WithoutAListenerTheConnectionWaits) {
    VirtualGamepad pad;
    pads->RefreshConnections();
    pad.Button(SDL_CONTROLLER_BUTTON_A, true);
    pads->Poll(nullptr);
    EXPECT_TRUE(pads->HasGamepads());
    EXPECT_EQ(PollText(), Lines{"connected 0"}) << "the press was taken over while nobody listened";
    pad.Button(SDL_CONTROLLER_BUTTON_A, false);
    EXPECT_EQ(PollText(), Lines{"up 0 1"});
}

// The input source's part: the engine polls it once a frame and sends it
// vibration; it passes both to the gamepads.
class PadSource : public zk::ILowLevelInputSource {
public:
    explicit PadSource(std::shared_ptr<GamepadInput> pads) : m_Pads(std::move(pads)) {}
    void SetLowLevelInput(std::shared_ptr<zk::ILowLevelInput> input) override { m_Listener = std::move(input); }
    int GetDeviceCapabilities() override { return zk::CapabilityGamepad; }
    void Update() override { m_Pads->Poll(m_Listener); }
    void SetCursorPosition(const zk::vec2&) override {}
    zk::vec2 GetCursorPosition() override { return {}; }
    bool ShowVirtualKeyboard(int) override { return false; }
    void HideVirtualKeyboard() override {}
    bool IsPointInside(const zk::vec2&) override { return false; }
    bool IsPointerInWindow() override { return false; }
    zk::vec2 GetScreenSize() override { return {100, 100}; }
    float GetDpi() override { return 96.0f; }
    int GetPrimaryInputDevice() override { return 1; }
    void SetGamepadVibration(const zk::SGamepadVibration& vibration) override { m_Pads->SetVibration(vibration); }

private:
    std::shared_ptr<GamepadInput> m_Pads;
    std::shared_ptr<zk::ILowLevelInput> m_Listener;
};

TEST_F(GamepadInputTest, TheEngineInputSeesThePadAndDrivesItsMotors) {
    VirtualGamepad pad;
    std::shared_ptr<zk::CNewInput> input = zk::CNewInput::Create();
    ASSERT_TRUE(input);
    zk::SetInput(input);
    auto source = std::make_shared<PadSource>(pads);
    input->SetLowLevelInputSource(source);
    pads->RefreshConnections();
    input->ProcessQueuedEvents(nullptr);
    zk::CInputState& state = input->GetInputState();
    EXPECT_TRUE(state.HasGamepad(0));

    pad.Button(SDL_CONTROLLER_BUTTON_A, true);
    pad.Axis(SDL_CONTROLLER_AXIS_LEFTX, 32767);
    pad.Axis(SDL_CONTROLLER_AXIS_LEFTY, 32767);
    pad.Axis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 32767);
    input->ProcessQueuedEvents(nullptr);
    EXPECT_TRUE(state.IsGamepadButtonDown(0, 1));
    const zk::vec2 stick = input->GetGamepadStick(0, 1);
    EXPECT_NEAR(stick.x, std::sqrt(0.5f), 1e-5f);
    EXPECT_NEAR(stick.y, std::sqrt(0.5f), 1e-5f) << "down is positive";
    EXPECT_FLOAT_EQ(input->GetGamepadTrigger(0, 2), 1.0f);

    input->SetGamepadVibration({0, 0.5f, 1.5f, -0.2f});
    input->ProcessQueuedEvents(nullptr);
    ASSERT_FALSE(pad.rumble.empty());
    EXPECT_EQ(pad.rumble.back(), std::make_pair(uint16_t(65535), uint16_t(0)));
    input->UpdateGamepadVibrations(1.0f);  // its time has run out
    input->ProcessQueuedEvents(nullptr);
    EXPECT_EQ(pad.rumble.back(), std::make_pair(uint16_t(0), uint16_t(0)));

    pad.Button(SDL_CONTROLLER_BUTTON_A, false);
    input->ProcessQueuedEvents(nullptr);
    EXPECT_FALSE(state.IsGamepadButtonDown(0, 1));
    input->SetLowLevelInputSource(nullptr);
    zk::SetInput(nullptr);
}

}  // namespace

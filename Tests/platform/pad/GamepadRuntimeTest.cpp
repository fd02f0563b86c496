// Slots, packet numbers, stick signs, trigger scaling and rumble, with SDL
// virtual controllers.
#include "platform/pad/GamepadReading.h"
#include "platform/pad/GamepadRuntime.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <vector>

using namespace plat::pad;

namespace {

struct RumbleLog {
    std::vector<std::pair<uint16_t, uint16_t>> calls;
};

int SDLCALL RecordRumble(void* userdata, Uint16 low, Uint16 high) {
    static_cast<RumbleLog*>(userdata)->calls.emplace_back(low, high);
    return 0;
}

// A virtual game controller with every standard button and axis, opened as
// a joystick so the test can set its values.
class VirtualPad {
public:
    VirtualPad() {
        SDL_VirtualJoystickDesc desc{};
        desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
        desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
        desc.naxes = SDL_CONTROLLER_AXIS_MAX;
        desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
        desc.name = "Zarnel test pad";
        desc.userdata = &rumble;
        desc.Rumble = &RecordRumble;
        m_Device = SDL_JoystickAttachVirtualEx(&desc);
        EXPECT_GE(m_Device, 0) << SDL_GetError();
        m_Joystick = SDL_JoystickOpen(m_Device);
        EXPECT_NE(m_Joystick, nullptr) << SDL_GetError();
        m_Id = SDL_JoystickInstanceID(m_Joystick);
        // Triggers rest at their lowest value.
        Axis(SDL_CONTROLLER_AXIS_TRIGGERLEFT, -32768);
        Axis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, -32768);
    }
    ~VirtualPad() { Detach(); }

    void Button(SDL_GameControllerButton button, bool down) {
        SDL_JoystickSetVirtualButton(m_Joystick, button, down ? SDL_PRESSED : SDL_RELEASED);
    }
    void Axis(SDL_GameControllerAxis axis, int16_t value) { SDL_JoystickSetVirtualAxis(m_Joystick, axis, value); }
    void Detach() {
        if (!m_Joystick) return;
        SDL_JoystickClose(m_Joystick);
        m_Joystick = nullptr;
        for (int i = 0; i < SDL_NumJoysticks(); ++i)
            if (SDL_JoystickGetDeviceInstanceID(i) == m_Id) SDL_JoystickDetachVirtual(i);
    }

    RumbleLog rumble;

private:
    int m_Device = -1;
    SDL_Joystick* m_Joystick = nullptr;
    SDL_JoystickID m_Id = -1;
};

class GamepadTest : public ::testing::Test {
protected:
    void SetUp() override {
        runtime = Runtime::Load();
        ASSERT_NE(runtime, nullptr);
    }
    std::unique_ptr<Runtime> runtime;
};

}  // namespace

TEST(GamepadReading, TriggerScalingAndStickSigns) {
    struct TriggerCase {
        int16_t axis;
        uint8_t value;
    };
    const TriggerCase triggers[] = {{0, 0}, {32767, 255}, {16384, 128}, {128, 1}, {64, 0}, {-32768, 0}, {-1, 0}};
    for (const auto& c : triggers) EXPECT_EQ(TriggerFromAxis(c.axis), c.value) << c.axis;

    struct ThumbCase {
        int16_t axis;
        int16_t x;
        int16_t y;
    };
    const ThumbCase thumbs[] = {
        {0, 0, 0}, {32767, 32767, -32767}, {-32768, -32768, 32767}, {-1, -1, 1}, {1000, 1000, -1000}};
    for (const auto& c : thumbs) {
        EXPECT_EQ(ThumbX(c.axis), c.x) << c.axis;
        EXPECT_EQ(ThumbY(c.axis), c.y) << c.axis;
    }
}

TEST_F(GamepadTest, StateWithPacketNumbersSignsAndScaling) {
    VirtualPad pad;
    State state;
    ASSERT_EQ(runtime->GetState(0, state), Result::Success);
    const uint32_t first = state.packetNumber;
    EXPECT_EQ(state.gamepad, Gamepad{});

    ASSERT_EQ(runtime->GetState(0, state), Result::Success);
    EXPECT_EQ(state.packetNumber, first) << "nothing changed";

    pad.Button(SDL_CONTROLLER_BUTTON_A, true);
    pad.Button(SDL_CONTROLLER_BUTTON_B, true);
    pad.Button(SDL_CONTROLLER_BUTTON_DPAD_LEFT, true);
    pad.Button(SDL_CONTROLLER_BUTTON_START, true);
    pad.Button(SDL_CONTROLLER_BUTTON_GUIDE, true);  // no bit for it
    pad.Axis(SDL_CONTROLLER_AXIS_LEFTX, 32767);
    pad.Axis(SDL_CONTROLLER_AXIS_LEFTY, -32768);  // pushed fully up
    pad.Axis(SDL_CONTROLLER_AXIS_RIGHTX, -32768);
    pad.Axis(SDL_CONTROLLER_AXIS_RIGHTY, 7000);  // down a little
    pad.Axis(SDL_CONTROLLER_AXIS_TRIGGERLEFT, 32767);
    ASSERT_EQ(runtime->GetState(0, state), Result::Success);
    EXPECT_GT(state.packetNumber, first);
    EXPECT_EQ(state.gamepad.buttons, ButtonA | ButtonB | ButtonDpadLeft | ButtonStart);
    EXPECT_EQ(state.gamepad.thumbLX, 32767);
    EXPECT_EQ(state.gamepad.thumbLY, 32767) << "up is positive, and -32768 stays in range";
    EXPECT_EQ(state.gamepad.thumbRX, -32768);
    EXPECT_EQ(state.gamepad.thumbRY, -7000);
    EXPECT_EQ(state.gamepad.leftTrigger, 255);
    EXPECT_EQ(state.gamepad.rightTrigger, 0);

    const uint32_t second = state.packetNumber;
    pad.Button(SDL_CONTROLLER_BUTTON_GUIDE, false);
    ASSERT_EQ(runtime->GetState(0, state), Result::Success);
    EXPECT_EQ(state.packetNumber, second) << "a control without a bit changes nothing";
    pad.Button(SDL_CONTROLLER_BUTTON_A, false);
    ASSERT_EQ(runtime->GetState(0, state), Result::Success);
    EXPECT_EQ(state.packetNumber, second + 1);
    EXPECT_EQ(state.gamepad.buttons, ButtonB | ButtonDpadLeft | ButtonStart);
}

TEST_F(GamepadTest, EveryButtonHasItsBit) {
    VirtualPad pad;
    const std::pair<SDL_GameControllerButton, uint16_t> buttons[] = {
        {SDL_CONTROLLER_BUTTON_A, ButtonA},
        {SDL_CONTROLLER_BUTTON_B, ButtonB},
        {SDL_CONTROLLER_BUTTON_X, ButtonX},
        {SDL_CONTROLLER_BUTTON_Y, ButtonY},
        {SDL_CONTROLLER_BUTTON_BACK, ButtonBack},
        {SDL_CONTROLLER_BUTTON_START, ButtonStart},
        {SDL_CONTROLLER_BUTTON_LEFTSTICK, ButtonLeftThumb},
        {SDL_CONTROLLER_BUTTON_RIGHTSTICK, ButtonRightThumb},
        {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, ButtonLeftShoulder},
        {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, ButtonRightShoulder},
        {SDL_CONTROLLER_BUTTON_DPAD_UP, ButtonDpadUp},
        {SDL_CONTROLLER_BUTTON_DPAD_DOWN, ButtonDpadDown},
        {SDL_CONTROLLER_BUTTON_DPAD_LEFT, ButtonDpadLeft},
        {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, ButtonDpadRight},
    };
    for (const auto& [button, bit] : buttons) {
        pad.Button(button, true);
        State state;
        ASSERT_EQ(runtime->GetState(0, state), Result::Success);
        EXPECT_EQ(state.gamepad.buttons, bit) << int(button);
        pad.Button(button, false);
    }
}

TEST_F(GamepadTest, ControllersTakeTheFirstFreeSlot) {
    State state;
    for (uint32_t slot = 0; slot < kMaxControllers; ++slot)
        EXPECT_EQ(runtime->GetState(slot, state), Result::NotConnected);
    EXPECT_EQ(runtime->GetState(4, state), Result::BadArgument);

    auto first = std::make_unique<VirtualPad>();
    auto second = std::make_unique<VirtualPad>();
    EXPECT_EQ(runtime->GetState(0, state), Result::Success);
    EXPECT_EQ(runtime->GetState(1, state), Result::Success);
    EXPECT_EQ(runtime->GetState(2, state), Result::NotConnected);

    second->Button(SDL_CONTROLLER_BUTTON_Y, true);
    ASSERT_EQ(runtime->GetState(1, state), Result::Success);
    EXPECT_EQ(state.gamepad.buttons, ButtonY) << "slot 1 is the second controller";

    first.reset();  // unplugged
    EXPECT_EQ(runtime->GetState(0, state), Result::NotConnected);
    ASSERT_EQ(runtime->GetState(1, state), Result::Success) << "the second keeps its slot";
    EXPECT_EQ(state.gamepad.buttons, ButtonY);

    std::vector<std::unique_ptr<VirtualPad>> more;
    for (int i = 0; i < 4; ++i) more.push_back(std::make_unique<VirtualPad>());
    more[0]->Button(SDL_CONTROLLER_BUTTON_X, true);
    ASSERT_EQ(runtime->GetState(0, state), Result::Success);
    EXPECT_EQ(state.gamepad.buttons, ButtonX) << "the next controller takes the free slot 0";
    for (uint32_t slot = 0; slot < kMaxControllers; ++slot)
        EXPECT_EQ(runtime->GetState(slot, state), Result::Success) << slot;

    Capabilities capabilities;
    ASSERT_EQ(runtime->GetCapabilities(1, 0, capabilities), Result::Success);
    EXPECT_EQ(capabilities.type, DeviceType::Gamepad);
    EXPECT_EQ(capabilities.subType, DeviceSubType::Gamepad);
    second.reset();
    EXPECT_EQ(runtime->GetCapabilities(1, kFlagGamepad, capabilities), Result::Success)
        << "a waiting fifth controller fills the freed slot";
}

TEST_F(GamepadTest, RumbleReachesTheController) {
    VirtualPad pad;
    Capabilities capabilities;
    ASSERT_EQ(runtime->GetCapabilities(0, 0, capabilities), Result::Success);
    EXPECT_EQ(capabilities.vibration.leftMotorSpeed, 0xFFFF);

    ASSERT_EQ(runtime->SetState(0, Vibration{65535, 32768}), Result::Success);
    State state;
    runtime->GetState(0, state);
    ASSERT_FALSE(pad.rumble.calls.empty());
    EXPECT_EQ(pad.rumble.calls.back(), std::make_pair(uint16_t(65535), uint16_t(32768)));

    ASSERT_EQ(runtime->SetState(0, Vibration{100, 0}), Result::Success);
    EXPECT_EQ(pad.rumble.calls.back(), std::make_pair(uint16_t(100), uint16_t(0)));
    ASSERT_EQ(runtime->SetState(0, Vibration{0, 0}), Result::Success);
    runtime->GetState(0, state);
    EXPECT_EQ(pad.rumble.calls.back(), std::make_pair(uint16_t(0), uint16_t(0)));
    EXPECT_EQ(runtime->SetState(3, Vibration{1, 1}), Result::NotConnected);
    EXPECT_EQ(runtime->SetState(9, Vibration{1, 1}), Result::BadArgument);
}

// What the engine is told about triggers, sticks and motor strengths.

#include "GameApp/Source/Pad/GamepadValues.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

float Length(const zk::vec2& v) { return std::sqrt(v.x * v.x + v.y * v.y); }

TEST(GamepadValues, SticksHaveDeadZonesAndNeverExceedOne) {
    struct Case {
        const char* name;
        int16_t x, y;
        float deadZone;
        zk::vec2 expected;
    };
    const float k = kGamepadStickScale;
    const Case cases[] = {
        {"centre", 0, 0, kGamepadLeftDeadZone, {0, 0}},
        {"7000 on one axis, left", 7000, 0, kGamepadLeftDeadZone, {0, 0}},
        {"7000 on one axis, right", 0, 7000, kGamepadRightDeadZone, {0, 0}},
        {"8000 clears the left dead zone", 8000, 0, kGamepadLeftDeadZone, {8000 * k, 0}},
        {"8000 stays in the right dead zone", 8000, 0, kGamepadRightDeadZone, {0, 0}},
        {"8689 clears the right dead zone", 0, -8689, kGamepadRightDeadZone, {0, 8689 * k}},
        {"up is negative", 0, 20000, kGamepadLeftDeadZone, {0, -20000 * k}},
        {"32111 reads as 1", 32111, 0, kGamepadLeftDeadZone, {1, 0}},
        {"full right is limited to 1", 32767, 0, kGamepadLeftDeadZone, {1, 0}},
        {"full up is limited to 1", 0, 32767, kGamepadRightDeadZone, {0, -1}},
        {"full diagonal has length 1", 32767, 32767, kGamepadLeftDeadZone, {std::sqrt(0.5f), -std::sqrt(0.5f)}},
        {"full diagonal down left", -32768, -32768, kGamepadRightDeadZone, {-std::sqrt(0.5f), std::sqrt(0.5f)}},
        {"half diagonal keeps its length", 16000, -16000, kGamepadLeftDeadZone, {16000 * k, 16000 * k}},
    };
    for (const Case& c : cases) {
        const zk::vec2 v = GamepadStickValue(c.x, c.y, c.deadZone);
        EXPECT_NEAR(v.x, c.expected.x, 1e-6f) << c.name;
        EXPECT_NEAR(v.y, c.expected.y, 1e-6f) << c.name;
        EXPECT_LE(Length(v), 1.0f + 1e-6f) << c.name;
    }
    EXPECT_NEAR(Length(GamepadStickValue(32767, 32767, kGamepadLeftDeadZone)), 1.0f, 1e-6f);
    EXPECT_NEAR(kGamepadLeftDeadZone, 7849.0f / 32767.0f, 1e-7f);
    EXPECT_NEAR(kGamepadRightDeadZone, 8689.0f / 32767.0f, 1e-7f);
}

TEST(GamepadValues, TriggersRestBelowThirtyAndReachOneAtTwoHundredAndFifty) {
    struct Case {
        uint8_t before, now;
        bool reported;
        float value;
    };
    const Case cases[] = {
        {0, 30, false, 0.0f},      {0, 20, false, 0.0f},  {20, 0, false, 0.0f},
        {0, 31, true, 1 / 220.0f}, {0, 140, true, 0.5f},  {140, 250, true, 1.0f},
        {250, 255, true, 1.0f},    {255, 10, true, 0.0f}, {31, 31, false, 1 / 220.0f},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IsTriggerChangeReported(c.before, c.now), c.reported) << int(c.before) << "->" << int(c.now);
        EXPECT_FLOAT_EQ(GamepadTriggerValue(c.now), c.value) << int(c.now);
    }
}

TEST(GamepadValues, MotorStrengthsAreLimited) {
    struct Case {
        float strength;
        uint16_t speed;
    };
    const Case cases[] = {{1.5f, 65535},
                          {1.0f, 65535},
                          {0.5f, 32767},
                          {0.0f, 0},
                          {-0.2f, 0},
                          {std::numeric_limits<float>::quiet_NaN(), 0},
                          {std::numeric_limits<float>::infinity(), 65535}};
    for (const Case& c : cases) EXPECT_EQ(GamepadMotorSpeed(c.strength), c.speed) << c.strength;
}

TEST(GamepadValues, ButtonCodesInReportingOrder) {
    std::vector<int> codes;
    for (const GamepadButtonCode& button : GamepadButtonCodes()) codes.push_back(button.code);
    EXPECT_EQ(codes, (std::vector<int>{5, 6, 7, 8, 15, 16, 9, 10, 11, 12, 1, 2, 3, 4}));
}

}  // namespace

#pragma once
// What the engine is told about a gamepad's controls: button codes for the
// pad's button bits, trigger values 0 to 1 above a resting zone, stick
// deflections scaled to 1 with a dead zone, and motor speeds from strengths.

#include "ZarnelKernel/Source/Utilities/MathTypes.h"

#include <array>
#include <cstdint>

struct GamepadButtonCode {
    uint16_t bit;
    int code;
};

// The pad's button bits with the engine's codes, in the order changes are
// reported: D-pad up, down, left, right, start, back, left thumb, right
// thumb, left shoulder, right shoulder, A, B, X, Y.
const std::array<GamepadButtonCode, 14>& GamepadButtonCodes();

// A trigger at rest reads up to this much.
inline constexpr int kGamepadTriggerThreshold = 30;
// Engine numbers of the triggers and sticks.
inline constexpr int kGamepadLeft = 1;
inline constexpr int kGamepadRight = 2;
// The stick scale, 1/32111: a deflection of 32111 reads as 1.
inline constexpr float kGamepadStickScale = 3.1141975e-5f;
// Dead zones of the left and right sticks (7849/32767 and 8689/32767).
inline constexpr float kGamepadLeftDeadZone = 0.2395398f;
inline constexpr float kGamepadRightDeadZone = 0.2651753f;

// Whether a trigger change from `before` to `now` is worth reporting: one of
// them is above the resting zone.
bool IsTriggerChangeReported(uint8_t before, uint8_t now);
// (value - 30) / 220, limited to 0 to 1.
float GamepadTriggerValue(uint8_t value);
// (x, -y) scaled: up gives a negative second part; inside the dead zone
// (0, 0), and never longer than 1.
zk::vec2 GamepadStickValue(int16_t x, int16_t y, float deadZone);
// A strength limited to 0 to 1 (anything not a number counts as 0), times
// 65535, truncated.
uint16_t GamepadMotorSpeed(float strength);

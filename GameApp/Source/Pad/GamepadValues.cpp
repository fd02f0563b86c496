#include "GameApp/Source/Pad/GamepadValues.h"

#include "platform/pad/GamepadState.h"

#include <cmath>

namespace pad = plat::pad;

const std::array<GamepadButtonCode, 14>& GamepadButtonCodes() {
    static const std::array<GamepadButtonCode, 14> codes = {{
        {pad::ButtonDpadUp, 5},
        {pad::ButtonDpadDown, 6},
        {pad::ButtonDpadLeft, 7},
        {pad::ButtonDpadRight, 8},
        {pad::ButtonStart, 15},
        {pad::ButtonBack, 16},
        {pad::ButtonLeftThumb, 9},
        {pad::ButtonRightThumb, 10},
        {pad::ButtonLeftShoulder, 11},
        {pad::ButtonRightShoulder, 12},
        {pad::ButtonA, 1},
        {pad::ButtonB, 2},
        {pad::ButtonX, 3},
        {pad::ButtonY, 4},
    }};
    return codes;
}

bool IsTriggerChangeReported(uint8_t before, uint8_t now) {
    return before != now && (before > kGamepadTriggerThreshold || now > kGamepadTriggerThreshold);
}

float GamepadTriggerValue(uint8_t value) {
    const float scaled = float(int(value) - kGamepadTriggerThreshold) / 220.0f;
    return scaled < 0.0f ? 0.0f : scaled > 1.0f ? 1.0f : scaled;
}

zk::vec2 GamepadStickValue(int16_t x, int16_t y, float deadZone) {
    zk::vec2 value{float(x) * kGamepadStickScale, -float(y) * kGamepadStickScale};
    const float length = std::sqrt(value.x * value.x + value.y * value.y);
    if (length < deadZone) return {0.0f, 0.0f};
    if (length >= 1.0f) return {value.x / length, value.y / length};
    return value;
}

uint16_t GamepadMotorSpeed(float strength) {
    // Written so that a strength that is not a number falls to 0.
    const float limited = strength > 0.0f ? (strength < 1.0f ? strength : 1.0f) : 0.0f;
    return static_cast<uint16_t>(limited * 65535.0f);
}

#pragma once
// The records a gamepad is read into and driven with: buttons as bits,
// triggers 0 to 255, thumbsticks -32768 to 32767 with y positive upwards,
// and a packet number that changes whenever any of them changes.

#include <cstdint>

namespace plat::pad {

inline constexpr uint32_t kMaxControllers = 4;

enum Button : uint16_t {
    ButtonDpadUp = 0x0001,
    ButtonDpadDown = 0x0002,
    ButtonDpadLeft = 0x0004,
    ButtonDpadRight = 0x0008,
    ButtonStart = 0x0010,
    ButtonBack = 0x0020,
    ButtonLeftThumb = 0x0040,
    ButtonRightThumb = 0x0080,
    ButtonLeftShoulder = 0x0100,
    ButtonRightShoulder = 0x0200,
    ButtonA = 0x1000,
    ButtonB = 0x2000,
    ButtonX = 0x4000,
    ButtonY = 0x8000,
};

struct Gamepad {
    uint16_t buttons = 0;
    uint8_t leftTrigger = 0;
    uint8_t rightTrigger = 0;
    int16_t thumbLX = 0;
    int16_t thumbLY = 0;
    int16_t thumbRX = 0;
    int16_t thumbRY = 0;

    bool operator==(const Gamepad&) const = default;
};

struct State {
    uint32_t packetNumber = 0;
    Gamepad gamepad;
};

// Motor speeds 0 to 65535: left the low-frequency (heavy) motor, right the
// high-frequency one.
struct Vibration {
    uint16_t leftMotorSpeed = 0;
    uint16_t rightMotorSpeed = 0;
};

enum class DeviceType : uint8_t { Gamepad = 1 };
enum class DeviceSubType : uint8_t { Gamepad = 1 };

// Asking for gamepads only; every controller here is one.
inline constexpr uint32_t kFlagGamepad = 1;

struct Capabilities {
    DeviceType type = DeviceType::Gamepad;
    DeviceSubType subType = DeviceSubType::Gamepad;
    uint16_t flags = 0;
    Gamepad gamepad;      // the controls present: all bits set / full ranges
    Vibration vibration;  // the motors present: full speed where there is one
};

enum class Result : uint8_t { Success, NotConnected, BadArgument };

}  // namespace plat::pad

#pragma once
// The fixed-size records a platform input source's calls become, and the
// small value types they carry.

#include "ZarnelKernel/Source/Utilities/MathTypes.h"

#include <cstdint>

namespace zk {

// Pointer ids: the left mouse button's pointer event; 0 to 3 are used by
// touch emulation, others are the host's touch contact identifiers.
inline constexpr int32_t kMousePointerId = -2;

enum EPointerPhase : int32_t {
    PointerCancelled = 0,
    PointerBegan = 1,
    PointerMoved = 2,
    PointerEnded = 3,
};

struct SPointerEvent {
    int32_t id = 0;
    vec2 position{};
    vec2 previousPosition{};  // filled by the input state
    vec2 velocity{};          // pixels per second, filled by the input state
    int32_t phase = 0;
    uint32_t time = 0;  // kernel tick milliseconds
    float pressure = 0.0f;
};

// A gesture the operating system recognised; only a pinch (kind 3) is used.
struct SSystemGestureInfo {
    vec2 position{};
    int32_t gestureKind = -1;
    int32_t state = 7;
    float scale = 1.0f;
};

enum ELowLevelEventType : int32_t {
    EventTouch = 0,
    EventPointerMove = 1,
    EventMouseDown = 2,
    EventMouseUp = 3,
    EventWheel = 4,
    EventPointerEntered = 5,
    EventPointerLeft = 6,
    EventKeyDown = 7,
    EventKeyUp = 8,
    EventChar = 9,
    EventGamepadConnected = 10,
    EventGamepadDisconnected = 11,
    EventGamepadButtonDown = 12,
    EventGamepadButtonUp = 13,
    EventGamepadTrigger = 14,
    EventGamepadStick = 15,
    EventSystemGesture = 16,
    EventNone = 17,
};

// Modifier bits of records and of IInput::GetModifiers.
enum EInputModifier : int32_t {
    ModifierAlt = 1,
    ModifierShift = 2,
    ModifierControl = 4,
    ModifierCommand = 8,
};

// Device capability bits reported by a source.
enum EInputCapability : int32_t {
    CapabilityMouse = 1,
    CapabilityKeyboard = 2,
    CapabilityVirtualKeyboard = 4,
    CapabilityTouch = 8,
    Capability16 = 16,
    CapabilityGamepad = 32,
};

inline constexpr int32_t kNoKey = 136;
inline constexpr int32_t kLastKey = 134;
inline constexpr int32_t kKeyCount = 135;

struct SLowLevelEvent {
    int32_t type = EventNone;
    vec2 position{};
    int32_t key = kNoKey;
    int32_t button = 0;
    int32_t character = 0;
    float wheelDelta = 0.0f;
    SPointerEvent pointerEvent{};
    SSystemGestureInfo systemGesture{};
    int32_t modifiers = 0;
    int32_t gamepad = 0;
    // One storage for a trigger value (x) or a stick deflection.
    vec2 gamepadValue{};
};

// A duration of 0 or less asks the pad to stop.
struct SGamepadVibration {
    int32_t gamepad = 0;
    float duration = 0.0f;
    float leftMotor = 0.0f;
    float rightMotor = 0.0f;
};

}  // namespace zk

#pragma once
// Imitating one input device with another: touch from the mouse, so touch
// gestures can be made on a desktop machine. The queue runs the step on the
// record it has just appended, under its lock.

#include "Core/Source/Input/LowLevelEvent.h"

#include <list>

namespace zk {

// Mode bits: the low four name the imitated device, bits 4 to 7 the policy.
inline constexpr int kEmulateMouseFromTouch = 0x01;
inline constexpr int kEmulateTouchFromMouse = 0x02;
inline constexpr int kEmulationDeviceMask = 0x0F;
inline constexpr int kEmulationKeepConvertedOnly = 0x10;
inline constexpr int kEmulationReplace = 0x20;
inline constexpr int kEmulationConvertedThenOriginal = 0x40;
inline constexpr int kEmulationReplaceToo = 0x80;
inline constexpr int kEmulationPolicyMask = 0xF0;

// Whether a non-zero mode names exactly one device and one policy; logs the
// reason when not.
bool IsValidEmulationMode(int mode);

// Runs the mode's step on the queue's last record; true when queueing ends
// here (no coalescing).
bool RunInputEmulationStep(int mode, std::list<SLowLevelEvent>& queue);

}  // namespace zk

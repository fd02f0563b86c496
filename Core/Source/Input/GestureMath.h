#pragma once
// Small helpers the recognisers share: distances, time differences,
// physical thresholds and angle differences.

#include "Core/Source/Input/Input.h"
#include "ZarnelKernel/Source/Utilities/MathTypes.h"

#include <cmath>
#include <cstdint>

namespace zk::gesture {

inline constexpr float kPi = 3.14159265358979f;
// How far a tap may move between press and release.
inline constexpr float kTapReachCm = 0.4f;

inline float Dist(const vec2& a, const vec2& b) { return std::hypot(a.x - b.x, a.y - b.y); }
inline vec2 Sub(const vec2& a, const vec2& b) { return {a.x - b.x, a.y - b.y}; }
inline vec2 Mid(const vec2& a, const vec2& b) { return {(a.x + b.x) * 0.5f, (a.y + b.y) * 0.5f}; }
// Unsigned: a time before the reference counts as a very long time.
inline uint32_t Elapsed(uint32_t now, uint32_t then) { return now - then; }
inline float Cm(float centimetres) { return centimetres * GetPixelsPerCentimetre(); }
// A difference of two angles wrapped into (-pi, pi], so crossing the axis
// where an angle restarts is no jump.
inline float WrapAngle(float a) {
    a = std::remainder(a, 2.0f * kPi);
    return a <= -kPi ? a + 2.0f * kPi : a;
}

}  // namespace zk::gesture

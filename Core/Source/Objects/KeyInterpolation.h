#pragma once
// The blend rules between two keys, shared by the key objects' track
// evaluation and the compact key stores: over a list of values in key order,
// the value for a key index, that key's blend mode and a progress from the
// key (0) towards the next one (1).
//
//   mode 0, 4  hold: value i
//   mode 1     linear: value i + (value i+1 - value i) * progress
//   mode 2     nearest: value i+1 from progress 0.5 on, else value i
//   mode 3     Catmull-Rom through values i-1, i, i+1, i+2 (the ends repeated)
//   above 4    invalid: nothing is produced
//
// Bools and strings hold in modes 1 and 3 and switch in mode 2. Negative
// modes count as hold, as in the keys' own rules. Linear, nearest and the
// spline read value i+1, so they need it; without it they hold.

#include "ZarnelKernel/Source/Utilities/MathTypes.h"

#include <cstddef>
#include <cstdint>

namespace zk {

enum EKeyBlendMode : int32_t {
    kKeyBlendHold = 0,
    kKeyBlendLinear = 1,
    kKeyBlendNearest = 2,
    kKeyBlendSpline = 3,
    kKeyBlendHoldToo = 4,
};

inline float LerpKeyValue(float a, float b, float t) { return a + (b - a) * t; }
inline vec2 LerpKeyValue(const vec2& a, const vec2& b, float t) {
    return vec2{LerpKeyValue(a.x, b.x, t), LerpKeyValue(a.y, b.y, t)};
}
inline vec3 LerpKeyValue(const vec3& a, const vec3& b, float t) {
    return vec3{LerpKeyValue(a.x, b.x, t), LerpKeyValue(a.y, b.y, t), LerpKeyValue(a.z, b.z, t)};
}
inline color LerpKeyValue(const color& a, const color& b, float t) {
    return color{LerpKeyValue(a.r, b.r, t), LerpKeyValue(a.g, b.g, t), LerpKeyValue(a.b, b.b, t),
                 LerpKeyValue(a.a, b.a, t)};
}

// The Catmull-Rom weights of the four points at t.
struct SSplineWeights {
    float c0, c1, c2, c3;
    explicit SSplineWeights(float t)
        : c0(((2.0f - t) * t - 1.0f) * t * 0.5f),
          c1(((3.0f * t - 5.0f) * t * t + 2.0f) * 0.5f),
          c2(((4.0f - 3.0f * t) * t + 1.0f) * t * 0.5f),
          c3((t - 1.0f) * t * t * 0.5f) {}
};

inline float SplineKeyValue(float p0, float p1, float p2, float p3, const SSplineWeights& w) {
    return w.c0 * p0 + w.c1 * p1 + w.c2 * p2 + w.c3 * p3;
}
inline vec2 SplineKeyValue(const vec2& p0, const vec2& p1, const vec2& p2, const vec2& p3, const SSplineWeights& w) {
    return vec2{SplineKeyValue(p0.x, p1.x, p2.x, p3.x, w), SplineKeyValue(p0.y, p1.y, p2.y, p3.y, w)};
}
inline vec3 SplineKeyValue(const vec3& p0, const vec3& p1, const vec3& p2, const vec3& p3, const SSplineWeights& w) {
    return vec3{SplineKeyValue(p0.x, p1.x, p2.x, p3.x, w), SplineKeyValue(p0.y, p1.y, p2.y, p3.y, w),
                SplineKeyValue(p0.z, p1.z, p2.z, p3.z, w)};
}
inline color SplineKeyValue(const color& p0, const color& p1, const color& p2, const color& p3,
                            const SSplineWeights& w) {
    return color{SplineKeyValue(p0.r, p1.r, p2.r, p3.r, w), SplineKeyValue(p0.g, p1.g, p2.g, p3.g, w),
                 SplineKeyValue(p0.b, p1.b, p2.b, p3.b, w), SplineKeyValue(p0.a, p1.a, p2.a, p3.a, w)};
}

// The kernels; value i and value i+1 must exist.
template <class T>
T InterpolateNearest(const T* values, size_t i, float t) {
    return t >= 0.5f ? values[i + 1] : values[i];
}
template <class T>
T InterpolateLinear(const T* values, size_t i, float t) {
    return LerpKeyValue(values[i], values[i + 1], t);
}
// The previous point of the first segment is value i itself, the point after
// the next of the last segment value i+1.
template <class T>
T InterpolateSmooth(const T* values, size_t count, size_t i, float t) {
    const T& p0 = i > 0 ? values[i - 1] : values[i];
    const T& p3 = i + 2 < count ? values[i + 2] : values[i + 1];
    return SplineKeyValue(p0, values[i], values[i + 1], p3, SSplineWeights(t));
}

// The value of a numeric key list (float, vec2, vec3, colour) at index with
// the key's mode and the progress; false (out unchanged) when the index is
// not below the count or the mode is above 4.
template <class T>
bool InterpolateKeyValues(const T* values, size_t count, int32_t index, int32_t mode, float progress, T& out) {
    if (index < 0 || static_cast<size_t>(index) >= count || mode > kKeyBlendHoldToo) return false;
    const size_t i = static_cast<size_t>(index);
    const bool hasNext = i + 1 < count;
    if (hasNext && mode == kKeyBlendLinear)
        out = InterpolateLinear(values, i, progress);
    else if (hasNext && mode == kKeyBlendNearest)
        out = InterpolateNearest(values, i, progress);
    else if (hasNext && mode == kKeyBlendSpline)
        out = InterpolateSmooth(values, count, i, progress);
    else
        out = values[i];
    return true;
}

// For values that cannot blend (bool, string): the index of the value to
// use, index or index + 1; false when the index is not below the count or
// the mode is above 4.
inline bool SelectHeldKeyValue(size_t count, int32_t index, int32_t mode, float progress, size_t& chosen) {
    if (index < 0 || static_cast<size_t>(index) >= count || mode > kKeyBlendHoldToo) return false;
    const size_t i = static_cast<size_t>(index);
    chosen = (mode == kKeyBlendNearest && i + 1 < count && progress >= 0.5f) ? i + 1 : i;
    return true;
}

}  // namespace zk

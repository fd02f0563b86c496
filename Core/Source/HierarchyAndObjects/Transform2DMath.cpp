#include "Core/Source/HierarchyAndObjects/Transform2DMath.h"

#include "ZarnelKernel/Source/Utilities/Random.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zk {

matrix4 operator*(const matrix4& a, const matrix4& b) {
    matrix4 r;
    for (int i = 0; i < 4; ++i) {
        for (int j = 0; j < 4; ++j) {
            r.m[i * 4 + j] = a.m[i * 4 + 0] * b.m[0 * 4 + j] + a.m[i * 4 + 1] * b.m[1 * 4 + j] +
                             a.m[i * 4 + 2] * b.m[2 * 4 + j] + a.m[i * 4 + 3] * b.m[3 * 4 + j];
        }
    }
    return r;
}

matrix4& operator*=(matrix4& a, const matrix4& b) {
    const matrix4 product = a * b;
    a = product;
    return a;
}

vec2 operator+(const vec2& a, const vec2& b) { return vec2{a.x + b.x, a.y + b.y}; }
vec2 operator-(const vec2& a, const vec2& b) { return vec2{a.x - b.x, a.y - b.y}; }
vec2 operator*(const vec2& v, float factor) { return vec2{v.x * factor, v.y * factor}; }

color operator*(const color& a, const color& b) { return color{a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

namespace Matrix4 {

const matrix4& Identity() {
    static const matrix4 kIdentity;
    return kIdentity;
}

const matrix4& Zero() {
    static const matrix4 kZero{{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}};
    return kZero;
}

matrix4 MakeTranslation(float x, float y, float z) {
    matrix4 r;
    r.m[12] = x;
    r.m[13] = y;
    r.m[14] = z;
    return r;
}

matrix4 MakeTranslation(const vec3& offset) { return MakeTranslation(offset.x, offset.y, offset.z); }

matrix4 MakeScale(float x, float y, float z) {
    matrix4 r;
    r.m[0] = x;
    r.m[5] = y;
    r.m[10] = z;
    return r;
}

matrix4 MakeScale(const vec3& factors) { return MakeScale(factors.x, factors.y, factors.z); }

matrix4 MakeRotationZ(float angle) {
    const float c = std::cos(angle);
    const float s = std::sin(angle);
    matrix4 r;
    r.m[0] = c;
    r.m[1] = s;
    r.m[4] = -s;
    r.m[5] = c;
    return r;
}

matrix4 Inverse(const matrix4& m, float* determinant) {
    const float* a = m.m;
    // 2x2 sub-determinants of the upper and lower row pairs.
    const float s0 = a[0] * a[5] - a[4] * a[1];
    const float s1 = a[0] * a[6] - a[4] * a[2];
    const float s2 = a[0] * a[7] - a[4] * a[3];
    const float s3 = a[1] * a[6] - a[5] * a[2];
    const float s4 = a[1] * a[7] - a[5] * a[3];
    const float s5 = a[2] * a[7] - a[6] * a[3];
    const float c5 = a[10] * a[15] - a[14] * a[11];
    const float c4 = a[9] * a[15] - a[13] * a[11];
    const float c3 = a[9] * a[14] - a[13] * a[10];
    const float c2 = a[8] * a[15] - a[12] * a[11];
    const float c1 = a[8] * a[14] - a[12] * a[10];
    const float c0 = a[8] * a[13] - a[12] * a[9];
    const float det = s0 * c5 - s1 * c4 + s2 * c3 + s3 * c2 - s4 * c1 + s5 * c0;
    if (determinant) *determinant = det;
    if (det == 0.0f) return Zero();
    const float k = 1.0f / det;
    matrix4 r;
    float* b = r.m;
    b[0] = (a[5] * c5 - a[6] * c4 + a[7] * c3) * k;
    b[1] = (-a[1] * c5 + a[2] * c4 - a[3] * c3) * k;
    b[2] = (a[13] * s5 - a[14] * s4 + a[15] * s3) * k;
    b[3] = (-a[9] * s5 + a[10] * s4 - a[11] * s3) * k;
    b[4] = (-a[4] * c5 + a[6] * c2 - a[7] * c1) * k;
    b[5] = (a[0] * c5 - a[2] * c2 + a[3] * c1) * k;
    b[6] = (-a[12] * s5 + a[14] * s2 - a[15] * s1) * k;
    b[7] = (a[8] * s5 - a[10] * s2 + a[11] * s1) * k;
    b[8] = (a[4] * c4 - a[5] * c2 + a[7] * c0) * k;
    b[9] = (-a[0] * c4 + a[1] * c2 - a[3] * c0) * k;
    b[10] = (a[12] * s4 - a[13] * s2 + a[15] * s0) * k;
    b[11] = (-a[8] * s4 + a[9] * s2 - a[11] * s0) * k;
    b[12] = (-a[4] * c3 + a[5] * c1 - a[6] * c0) * k;
    b[13] = (a[0] * c3 - a[1] * c1 + a[2] * c0) * k;
    b[14] = (-a[12] * s3 + a[13] * s1 - a[14] * s0) * k;
    b[15] = (a[8] * s3 - a[9] * s1 + a[10] * s0) * k;
    return r;
}

vec2 TransformPoint(const matrix4& m, const vec2& p) {
    return vec2{p.x * m.m[0] + p.y * m.m[4] + m.m[12], p.x * m.m[1] + p.y * m.m[5] + m.m[13]};
}

vec2 TransformVector(const matrix4& m, const vec2& v) {
    return vec2{v.x * m.m[0] + v.y * m.m[4], v.x * m.m[1] + v.y * m.m[5]};
}

}  // namespace Matrix4

namespace Vec2 {

float Length(const vec2& v) { return std::sqrt(v.x * v.x + v.y * v.y); }

vec2 Normalized(const vec2& v) {
    const float length = Length(v);
    if (length == 0.0f) return v;
    return vec2{v.x / length, v.y / length};
}

float SignedAngle(const vec2& self, const vec2& other) {
    const float lengths = Length(self) * Length(other);
    if (Length(self) == 0.0f || Length(other) == 0.0f) return 0.0f;
    // Rounding can push the quotient just past ±1, where acos has no value.
    const float cosine = std::clamp((self.x * other.x + self.y * other.y) / lengths, -1.0f, 1.0f);
    const float angle = std::acos(cosine);
    return other.x * self.y - other.y * self.x > 0.0f ? -angle : angle;
}

}  // namespace Vec2

namespace {

float ReduceAngle(float angle) {
    constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;
    float reduced = std::fmod(angle, kTwoPi);
    if (reduced < 0.0f) reduced += kTwoPi;
    return reduced;
}

}  // namespace

float AngleDifference(float a, float b) {
    constexpr float kPi = std::numbers::pi_v<float>;
    float d = ReduceAngle(b) - ReduceAngle(a);
    if (d > kPi) d -= 2.0f * kPi;
    if (d < -kPi) d += 2.0f * kPi;
    return d;
}

float RandomFloat01() { return static_cast<float>(Rand()) * (1.0f / 32768.0f); }

SRect2D IntersectRects(const SRect2D& a, const SRect2D& b) {
    if (a.right == a.left || a.bottom == a.top || b.right == b.left || b.bottom == b.top) return SRect2D{};
    SRect2D r{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
              std::min(a.bottom, b.bottom)};
    if (r.left > r.right || r.top > r.bottom) return SRect2D{};
    return r;
}

}  // namespace zk

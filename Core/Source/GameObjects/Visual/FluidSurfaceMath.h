#pragma once
// The matrix builders and the fast normalisation of the fluid surface, in
// the row-vector convention of the scene's matrices (a point is a row
// multiplied from the left, the translation sits in the fourth row). Kept
// inline and apart so the surface's two source files, its tests and its
// benchmark evaluate exactly the same arithmetic.

#include "ZarnelKernel/Source/Utilities/MathTypes.h"

#include <bit>
#include <cmath>
#include <cstdint>

namespace zk::FluidMath {

struct SRow4 {
    float x = 0.0f, y = 0.0f, z = 0.0f, w = 0.0f;
};

// Rows (1,0,0), (0,c,s), (0,-s,c).
inline matrix4 MakeRotationX(float angle) {
    const float c = std::cos(angle), s = std::sin(angle);
    return matrix4{{1, 0, 0, 0, 0, c, s, 0, 0, -s, c, 0, 0, 0, 0, 1}};
}

// Rows (c,0,-s), (0,1,0), (s,0,c).
inline matrix4 MakeRotationY(float angle) {
    const float c = std::cos(angle), s = std::sin(angle);
    return matrix4{{c, 0, -s, 0, 0, 1, 0, 0, s, 0, c, 0, 0, 0, 0, 1}};
}

inline matrix4 MakeTranslation(const vec3& offset) {
    return matrix4{{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, offset.x, offset.y, offset.z, 1}};
}

// Left-handed perspective; false, with out unchanged, for a field of view
// whose half-angle sine is below 0.001 or a depth range of 0.
inline bool MakePerspectiveFovLH(matrix4& out, float fovy, float aspect, float zn, float zf) {
    const float s = std::sin(fovy * 0.5f);
    if (std::fabs(s) < 0.001f || zf - zn == 0.0f) return false;
    const float h = std::cos(fovy * 0.5f) / s;
    const float q = zf / (zf - zn);
    out = matrix4{{h / aspect, 0, 0, 0, 0, h, 0, 0, 0, 0, q, 1, 0, 0, -q * zn, 0}};
    return true;
}

inline matrix4 Multiply(const matrix4& a, const matrix4& b) {
    matrix4 out;
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) {
            float sum = 0.0f;
            for (int k = 0; k < 4; ++k) sum += a.m[r * 4 + k] * b.m[k * 4 + c];
            out.m[r * 4 + c] = sum;
        }
    return out;
}

// The row (x, y, z, w) times m.
inline SRow4 Transform(const SRow4& p, const matrix4& m) {
    return {p.x * m.m[0] + p.y * m.m[4] + p.z * m.m[8] + p.w * m.m[12],
            p.x * m.m[1] + p.y * m.m[5] + p.z * m.m[9] + p.w * m.m[13],
            p.x * m.m[2] + p.y * m.m[6] + p.z * m.m[10] + p.w * m.m[14],
            p.x * m.m[3] + p.y * m.m[7] + p.z * m.m[11] + p.w * m.m[15]};
}

// The row vector v times the 3x3 matrix.
inline vec3 Transform(const vec3& v, const matrix3& m) {
    return {v.x * m.m[0] + v.y * m.m[3] + v.z * m.m[6], v.x * m.m[1] + v.y * m.m[4] + v.z * m.m[7],
            v.x * m.m[2] + v.y * m.m[5] + v.z * m.m[8]};
}

// 1/sqrt(x) by the magic-constant estimate and one Newton step.
inline float FastInverseSqrt(float x) {
    const float half = 0.5f * x;
    float y = std::bit_cast<float>(0x5f3759dfu - (std::bit_cast<uint32_t>(x) >> 1));
    y = y * (1.5f - half * y * y);
    return y;
}

// v scaled to unit length; left alone when its squared length is 0.
inline vec3 FastNormalize(const vec3& v) {
    const float squared = v.x * v.x + v.y * v.y + v.z * v.z;
    if (squared == 0.0f) return v;
    const float f = FastInverseSqrt(squared);
    return {v.x * f, v.y * f, v.z * f};
}

inline float Dot(const vec3& a, const vec3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

}  // namespace zk::FluidMath

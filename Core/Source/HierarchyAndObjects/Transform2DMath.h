#pragma once
// Matrix and vector arithmetic of 2D scene objects. Matrices are row-major
// and points are row vectors multiplied from the left: (x, y, 0, 1) · M, so
// in a product A · B the left factor acts on a point first and the
// translation sits in the fourth row. Angles are radians; a positive angle
// turns the x axis towards the y axis (clockwise on the y-down screen).
//
// The constructors live in namespaces named after the value types because
// the renderer front end already has free functions of the same names with
// other conventions.

#include "ZarnelKernel/Source/Utilities/MathTypes.h"

#include <cstdint>

namespace zk {

// A · B.
matrix4 operator*(const matrix4& a, const matrix4& b);
// this = this · B, safe when B is this matrix.
matrix4& operator*=(matrix4& a, const matrix4& b);

vec2 operator+(const vec2& a, const vec2& b);
vec2 operator-(const vec2& a, const vec2& b);
vec2 operator*(const vec2& v, float factor);

// Component by component, all four.
color operator*(const color& a, const color& b);

namespace Matrix4 {

const matrix4& Identity();
const matrix4& Zero();
matrix4 MakeTranslation(float x, float y, float z);
matrix4 MakeTranslation(const vec3& offset);
matrix4 MakeScale(float x, float y, float z);
matrix4 MakeScale(const vec3& factors);
matrix4 MakeRotationZ(float angle);
// Inverse by cofactors. When the determinant is exactly 0 the answer is the
// all-zero matrix (so every point maps to the origin); a NaN determinant is
// not treated as singular. The determinant goes to *determinant when given.
matrix4 Inverse(const matrix4& m, float* determinant = nullptr);

// The point (x, y, 0, 1) · m.
vec2 TransformPoint(const matrix4& m, const vec2& point);
// The vector times the upper-left 2x2 block (translation ignored).
vec2 TransformVector(const matrix4& m, const vec2& vector);

}  // namespace Matrix4

namespace Vec2 {

float Length(const vec2& v);
// Unit-length copy; the zero vector comes back unchanged.
vec2 Normalized(const vec2& v);
// The angle from self to other: 0 when either has length 0; else
// acos(dot / (|self| |other|)), negated when other.x·self.y − other.y·self.x > 0.
float SignedAngle(const vec2& self, const vec2& other);

}  // namespace Vec2

// b − a with both reduced into [0, 2π) first, then brought into [−π, π].
float AngleDifference(float a, float b);
// The engine's random source (0..32767) times 2^-15: 0 <= value < 1.
float RandomFloat01();

// Rectangles as left, top, right, bottom.
struct SRect2D {
    float left = 0.0f;
    float top = 0.0f;
    float right = 0.0f;
    float bottom = 0.0f;
    friend bool operator==(const SRect2D&, const SRect2D&) = default;
};
// The overlap of two rectangles; all zero when either has zero width or
// height or when they do not overlap.
SRect2D IntersectRects(const SRect2D& a, const SRect2D& b);

}  // namespace zk

#pragma once
// Matrix and quaternion arithmetic of the 3D objects: Euler angles in
// degrees to quaternions, quaternion rotation matrices, the pivoted model
// transformation, the right-handed look-at camera and perspective. Matrices
// follow the engine's row-vector convention (Transform2DMath.h): a point is a
// row vector multiplied from the left and A · B applies A first.

#include "Core/Source/HierarchyAndObjects/Transform2DMath.h"
#include "ZarnelKernel/Source/Utilities/MathTypes.h"

namespace zk {

// Degrees to radians as the 3D fields convert them (single precision).
inline constexpr float kDegreesPerRadian3D = 57.29578f;

namespace Vec3 {

vec3 Add(const vec3& a, const vec3& b);
vec3 Subtract(const vec3& a, const vec3& b);
vec3 Scale(const vec3& v, float factor);
float Dot(const vec3& a, const vec3& b);
vec3 Cross(const vec3& a, const vec3& b);
float Length(const vec3& v);
// Unit-length copy; a vector of length 0 comes back unchanged.
vec3 Normalized(const vec3& v);
// The point (x, y, z, 1) · m, without the division by w.
vec3 TransformPoint(const matrix4& m, const vec3& point);

}  // namespace Vec3

namespace Quat {

// The Hamilton product a · b.
quaternion Multiply(const quaternion& a, const quaternion& b);
// The conjugate divided by the length; the identity for a zero quaternion.
quaternion Inverse(const quaternion& q);
// Angles (a, b, c) in degrees about X, Y and Z: qX · (qY · qZ), which turns a
// point about Z first, then Y, then X.
quaternion FromEulerDegrees(const vec3& degrees);
// A turn of the angle (radians) about a unit axis.
quaternion FromAxisAngle(const vec3& axis, float angle);

}  // namespace Quat

namespace Matrix4 {

// The row-vector rotation matrix of a quaternion (x, y, z, w).
matrix4 MakeRotation(const quaternion& q);
// Tsc⁻¹ · Rs⁻¹ · S · Rs · Tsc · Trc⁻¹ · R · Trc · T: scaling about a turned
// pivot, rotation about a pivot, then the translation.
matrix4 MakeTransformation(const vec3& scalingCentre, const quaternion& scalingRotation, const vec3& scaling,
                           const vec3& rotationCentre, const quaternion& rotation, const vec3& translation);
// Right-handed camera: the eye maps to the origin, the target onto -z.
matrix4 MakeLookAtRH(const vec3& eye, const vec3& target, const vec3& up);
// Right-handed perspective of a vertical angle (radians): [0][0] xs,
// [1][1] ys = 1 / tan(angle / 2), xs = ys / aspect, [2][2] far / (near - far),
// [2][3] -1, [3][2] near · far / (near - far).
matrix4 MakePerspectiveFovRH(float angle, float aspect, float nearPlane, float farPlane);

}  // namespace Matrix4

}  // namespace zk

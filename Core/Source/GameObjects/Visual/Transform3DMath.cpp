// The 3D objects' vector, quaternion and matrix arithmetic.

#include "Core/Source/GameObjects/Visual/Transform3DMath.h"

#include <cmath>

namespace zk {

namespace Vec3 {

vec3 Add(const vec3& a, const vec3& b) { return vec3{a.x + b.x, a.y + b.y, a.z + b.z}; }
vec3 Subtract(const vec3& a, const vec3& b) { return vec3{a.x - b.x, a.y - b.y, a.z - b.z}; }
vec3 Scale(const vec3& v, float factor) { return vec3{v.x * factor, v.y * factor, v.z * factor}; }
float Dot(const vec3& a, const vec3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

vec3 Cross(const vec3& a, const vec3& b) {
    return vec3{a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

float Length(const vec3& v) { return std::sqrt(Dot(v, v)); }

vec3 Normalized(const vec3& v) {
    const float length = Length(v);
    return length == 0.0f ? v : Scale(v, 1.0f / length);
}

vec3 TransformPoint(const matrix4& m, const vec3& p) {
    const float* e = m.m;
    return vec3{p.x * e[0] + p.y * e[4] + p.z * e[8] + e[12], p.x * e[1] + p.y * e[5] + p.z * e[9] + e[13],
                p.x * e[2] + p.y * e[6] + p.z * e[10] + e[14]};
}

}  // namespace Vec3

namespace Quat {

quaternion Multiply(const quaternion& a, const quaternion& b) {
    return quaternion{a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y, a.w * b.y - a.x * b.z + a.y * b.w + a.z * b.x,
                      a.w * b.z + a.x * b.y - a.y * b.x + a.z * b.w, a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
}

quaternion Inverse(const quaternion& q) {
    const float length = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w);
    if (length == 0.0f) return quaternion{};
    return quaternion{-q.x / length, -q.y / length, -q.z / length, q.w / length};
}

quaternion FromEulerDegrees(const vec3& degrees) {
    const float hx = degrees.x / kDegreesPerRadian3D * 0.5f;
    const float hy = degrees.y / kDegreesPerRadian3D * 0.5f;
    const float hz = degrees.z / kDegreesPerRadian3D * 0.5f;
    const quaternion qx{std::sin(hx), 0.0f, 0.0f, std::cos(hx)};
    const quaternion qy{0.0f, std::sin(hy), 0.0f, std::cos(hy)};
    const quaternion qz{0.0f, 0.0f, std::sin(hz), std::cos(hz)};
    return Multiply(qx, Multiply(qy, qz));
}

quaternion FromAxisAngle(const vec3& axis, float angle) {
    const float s = std::sin(angle * 0.5f);
    return quaternion{axis.x * s, axis.y * s, axis.z * s, std::cos(angle * 0.5f)};
}

}  // namespace Quat

namespace Matrix4 {

matrix4 MakeRotation(const quaternion& q) {
    const float x = q.x, y = q.y, z = q.z, w = q.w;
    matrix4 r;
    float* m = r.m;
    m[0] = 1 - 2 * y * y - 2 * z * z;
    m[1] = 2 * x * y + 2 * z * w;
    m[2] = 2 * x * z - 2 * y * w;
    m[4] = 2 * x * y - 2 * z * w;
    m[5] = 1 - 2 * x * x - 2 * z * z;
    m[6] = 2 * y * z + 2 * x * w;
    m[8] = 2 * x * z + 2 * y * w;
    m[9] = 2 * y * z - 2 * x * w;
    m[10] = 1 - 2 * x * x - 2 * y * y;
    return r;
}

matrix4 MakeTransformation(const vec3& scalingCentre, const quaternion& scalingRotation, const vec3& scaling,
                           const vec3& rotationCentre, const quaternion& rotation, const vec3& translation) {
    const matrix4 toScalingCentre = MakeTranslation(Vec3::Scale(scalingCentre, -1.0f));
    const matrix4 fromScalingCentre = MakeTranslation(scalingCentre);
    const matrix4 toRotationCentre = MakeTranslation(Vec3::Scale(rotationCentre, -1.0f));
    const matrix4 fromRotationCentre = MakeTranslation(rotationCentre);
    return toScalingCentre * MakeRotation(Quat::Inverse(scalingRotation)) * MakeScale(scaling) *
           MakeRotation(scalingRotation) * fromScalingCentre * toRotationCentre * MakeRotation(rotation) *
           fromRotationCentre * MakeTranslation(translation);
}

matrix4 MakeLookAtRH(const vec3& eye, const vec3& target, const vec3& up) {
    const vec3 z = Vec3::Normalized(Vec3::Subtract(eye, target));
    const vec3 x = Vec3::Normalized(Vec3::Cross(up, z));
    const vec3 y = Vec3::Cross(z, x);
    matrix4 r;
    float* m = r.m;
    m[0] = x.x, m[1] = y.x, m[2] = z.x, m[3] = 0.0f;
    m[4] = x.y, m[5] = y.y, m[6] = z.y, m[7] = 0.0f;
    m[8] = x.z, m[9] = y.z, m[10] = z.z, m[11] = 0.0f;
    m[12] = -Vec3::Dot(x, eye), m[13] = -Vec3::Dot(y, eye), m[14] = -Vec3::Dot(z, eye), m[15] = 1.0f;
    return r;
}

matrix4 MakePerspectiveFovRH(float angle, float aspect, float nearPlane, float farPlane) {
    const float ys = 1.0f / std::tan(angle * 0.5f);
    const float xs = ys / aspect;
    matrix4 r = Zero();
    r.m[0] = xs;
    r.m[5] = ys;
    r.m[10] = farPlane / (nearPlane - farPlane);
    r.m[11] = -1.0f;
    r.m[14] = nearPlane * farPlane / (nearPlane - farPlane);
    return r;
}

}  // namespace Matrix4

}  // namespace zk

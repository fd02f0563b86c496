// Camera matrices of the renderer (row vectors, left-handed, depth 0..1).

#include "NewRenderer/Source/LowLevel/Renderer.h"

#include <cmath>

namespace zk {

namespace {

vec3 Subtract(const vec3& a, const vec3& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
vec3 Cross(const vec3& a, const vec3& b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
float Dot(const vec3& a, const vec3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

// A zero-length vector is left as it is.
vec3 Normalize(const vec3& v) {
    const float length = std::sqrt(Dot(v, v));
    if (length == 0.0f) return v;
    return {v.x / length, v.y / length, v.z / length};
}

}  // namespace

void MakeLookAt(matrix4& out, const vec3& eye, const vec3& target, const vec3& up) {
    const vec3 z = Normalize(Subtract(target, eye));
    const vec3 x = Normalize(Cross(up, z));
    const vec3 y = Cross(z, x);
    out = matrix4{{x.x, y.x, z.x, 0,  //
                   x.y, y.y, z.y, 0,  //
                   x.z, y.z, z.z, 0,  //
                   -Dot(x, eye), -Dot(y, eye), -Dot(z, eye), 1}};
}

bool MakeScreenProjection(matrix4& out, float width, float height, float nearPlane, float farPlane) {
    if (width <= 0 || height <= 0) return false;
    out = matrix4{{2 / width, 0, 0, 0,                   //
                   0, -2 / height, 0, 0,                 //
                   0, 0, 1 / (nearPlane - farPlane), 0,  //
                   -1, 1, nearPlane / (nearPlane - farPlane), 1}};
    return true;
}

bool MakePerspective(matrix4& out, float fieldOfView, float aspect, float nearPlane, float farPlane) {
    const float sine = std::sin(fieldOfView / 2);
    if (std::fabs(sine) < 0.001f || farPlane == nearPlane) return false;
    const float yScale = std::cos(fieldOfView / 2) / sine;
    const float xScale = yScale / aspect;
    const float depth = farPlane / (farPlane - nearPlane);
    out = matrix4{{xScale, 0, 0, 0,  //
                   0, yScale, 0, 0,  //
                   0, 0, depth, 1,   //
                   0, 0, -nearPlane * depth, 0}};
    return true;
}

}  // namespace zk

// Slerp and squad of rotations (x, y, z, w).

#include "Core/Source/Objects/QuaternionBlend.h"

#include <cmath>

namespace zk {

namespace {

// The weights of a and b on the arc for t; the second negated when the two
// lie on opposite hemispheres, so the blend takes the shorter way.
void QuaternionArcWeights(const quaternion& a, const quaternion& b, float t, float& wa, float& wb) {
    float c = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    const bool negate = c < 0.0f;
    if (negate) c = -c;
    if (1.0f - c > 0.0f) {
        const float theta = static_cast<float>(std::acos(static_cast<double>(c)));
        const float k = 1.0f / static_cast<float>(std::sin(static_cast<double>(theta)));
        wa = static_cast<float>(std::sin(static_cast<double>((1.0f - t) * theta))) * k;
        wb = static_cast<float>(std::sin(static_cast<double>(t * theta))) * k;
    } else {
        wa = 1.0f - t;
        wb = t;
    }
    if (negate) wb = -wb;
}

quaternion WeightedQuaternion(const quaternion& a, float wa, const quaternion& b, float wb) {
    return quaternion{wa * a.x + wb * b.x, wa * a.y + wb * b.y, wa * a.z + wb * b.z, wa * a.w + wb * b.w};
}

}  // namespace

quaternion Slerp(const quaternion& a, const quaternion& b, float t) {
    float wa = 0.0f;
    float wb = 0.0f;
    QuaternionArcWeights(a, b, t, wa, wb);
    return WeightedQuaternion(a, wa, b, wb);
}

quaternion Squad(const quaternion& a, const quaternion& b, const quaternion& c, const quaternion& d, float t) {
    const quaternion p = Slerp(a, d, t);
    const quaternion q = Slerp(b, c, t);
    return Slerp(p, q, 2.0f * t * (1.0f - t));
}

}  // namespace zk

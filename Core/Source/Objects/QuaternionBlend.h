#pragma once
// Blending of rotations (x, y, z, w) for quaternion keys and actions. The
// results are not normalised.

#include "ZarnelKernel/Source/Utilities/MathTypes.h"

namespace zk {

// Along the shorter arc from a (t = 0) to b (t = 1); linear weights when the
// two are (nearly) equal.
quaternion Slerp(const quaternion& a, const quaternion& b, float t);
// The spherical cubic from a to d with the control pair b, c:
// Slerp(Slerp(a, d, t), Slerp(b, c, t), 2t(1 - t)).
quaternion Squad(const quaternion& a, const quaternion& b, const quaternion& c, const quaternion& d, float t);

}  // namespace zk

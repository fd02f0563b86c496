#pragma once
// Text forms used by the object debug output: a vector as "x:y" and a colour
// packed as 0xAARRGGBB.

#include "ZarnelKernel/Source/Utilities/MathTypes.h"

#include <cstdint>
#include <string>

namespace zk {

// "%g:%g" of x and y.
std::string FormatVec2(const vec2& value);
// Each component times 255, truncated, packed a, r, g, b from the high byte
// down. Components are clamped to 0..1 first (NaN counts as 0), so values
// outside the range cannot bleed into the neighbouring channel.
uint32_t PackDebugColor(const color& value);

}  // namespace zk

#pragma once
// Volumes, pitches and pans come from designers' files: out-of-range values
// are held to their range and NaN falls to the low end.

#include <algorithm>
#include <cmath>

namespace zk {

inline float ClampSoundValue(float value, float low, float high) {
    return std::isnan(value) ? low : std::clamp(value, low, high);
}

}  // namespace zk

#pragma once
// The wave the wavers and the tutorial arrow sway by: the main sine and two
// slower ones weighted by the randomize weight R and its square, and the
// multiplier 1 / (R² + R + 1) that keeps the sum within -1..1.

#include <cmath>

namespace zk {

// R sin(x/2 + phase1) + sin x + R² sin(0.33333 x + phase2). 0.33333, not a
// third: the slowest wave keeps the drift it always had.
inline float WaveMix(float x, float randomize, float phase1, float phase2) {
    const float r = randomize;
    return r * std::sin(0.5f * x + phase1) + std::sin(x) + r * r * std::sin(0.33333f * x + phase2);
}

// 1 / (R² + R + 1); R² + R + 1 is at least 3/4 for every R, so this never
// divides by 0.
inline float WaveMixMultiplier(float randomize) { return 1.0f / (randomize * randomize + randomize + 1.0f); }

}  // namespace zk

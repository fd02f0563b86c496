#pragma once
// The engine's one random source. Game code written for a 15-bit rand()
// relies on its range (0 to 32767) and on reproducible sequences after
// seeding, so the engine uses this generator and never the platform's rand().

#include "ZarnelKernel/Source/Platform/KernelCopy.h"

#include <cstdint>

namespace ZK_NS {

inline constexpr int kRandMax = 32767;

// Linear congruential generator: state = state * 214013 + 2531011, each value
// is bits 16 to 30 of the new state.
class Random {
public:
    static constexpr uint32_t kDefaultSeed = 1;

    explicit Random(uint32_t seed = kDefaultSeed) : m_State(seed) {}

    void Seed(uint32_t seed) { m_State = seed; }
    // Next value in 0..kRandMax.
    int Next();

private:
    uint32_t m_State;
};

// The process-wide generator of this kernel copy (seed 1 until SRand).
// Safe to call from any thread; each call takes one step of the sequence.
int Rand();
void SRand(uint32_t seed);

}  // namespace ZK_NS

#pragma once
// The engine's one random source. Game code written for a 15-bit rand()
// relies on its range (0 to 32767) and on reproducible sequences after
// seeding, so the engine uses this generator and never the platform's rand().

#include "ZarnelKernel/Source/Platform/KernelCopy.h"

#include <cstddef>
#include <cstdint>
#include <utility>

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

// An index in [0, n) scaled from one value of the generator: floor(n x r /
// 32768), as code written for a 15-bit rand() scales it.
inline size_t RandIndex(size_t n) { return static_cast<size_t>(static_cast<uint64_t>(n) * Rand() / (kRandMax + 1)); }

// A Fisher-Yates shuffle over the process-wide generator, so that a seeded
// game shuffles the same way every run.
template <class RandomIt>
void RandomShuffle(RandomIt first, RandomIt last) {
    const auto count = last - first;
    for (auto i = count - 1; i > 0; --i) {
        const auto j = static_cast<decltype(i)>(RandIndex(static_cast<size_t>(i) + 1));
        if (j != i) {
            auto a = first + i;
            auto b = first + j;
            auto held = std::move(*a);
            *a = std::move(*b);
            *b = std::move(held);
        }
    }
}

}  // namespace ZK_NS

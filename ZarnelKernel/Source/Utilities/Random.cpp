// Linear congruential random source.

#include "ZarnelKernel/Source/Utilities/Random.h"

#include <atomic>

namespace ZK_NS {

namespace {

constexpr uint32_t Step(uint32_t state) { return state * 214013u + 2531011u; }
constexpr int ValueOf(uint32_t state) { return static_cast<int>((state >> 16) & 0x7FFF); }

std::atomic<uint32_t> g_sharedState{Random::kDefaultSeed};

}  // namespace

int Random::Next() {
    m_State = Step(m_State);
    return ValueOf(m_State);
}

int Rand() {
    // Compare-and-swap so that concurrent callers each take a distinct step.
    uint32_t current = g_sharedState.load(std::memory_order_relaxed);
    uint32_t next = Step(current);
    while (!g_sharedState.compare_exchange_weak(current, next, std::memory_order_relaxed)) {
        next = Step(current);
    }
    return ValueOf(next);
}

void SRand(uint32_t seed) { g_sharedState.store(seed, std::memory_order_relaxed); }

}  // namespace ZK_NS

#include "ZarnelKernel/Source/Platform/Clock.h"

#include <ctime>

namespace ZK_NS {
namespace {

uint64_t MonotonicNanoseconds() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<uint64_t>(now.tv_sec) * 1000000000ull + static_cast<uint64_t>(now.tv_nsec);
}

// Created on first use so a static of another unit may read the clock during
// its own initialisation; the namespace-scope reference below makes sure the
// start tick is taken during static initialisation at the latest.
uint64_t StartTickNanoseconds() {
    static const uint64_t start = MonotonicNanoseconds();
    return start;
}

[[maybe_unused]] const uint64_t g_startTickTaken = StartTickNanoseconds();

}  // namespace

uint64_t GetTickTime64() { return (MonotonicNanoseconds() - StartTickNanoseconds()) / 1000000ull; }

uint32_t GetTickTime() { return static_cast<uint32_t>(GetTickTime64()); }

int64_t GetUnixTime() { return static_cast<int64_t>(std::time(nullptr)); }

uint64_t GetPerformanceCounter() { return MonotonicNanoseconds(); }

uint64_t GetPerformanceFrequency() { return 1000000000ull; }

}  // namespace ZK_NS

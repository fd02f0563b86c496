#pragma once
// What the scene benchmarks of this program share: one engine root with the
// null-back-end renderer (a process has one root and one renderer), made by
// the benchmark that asks first and let go when it ends, and the program's
// counting allocator, switched on only for untimed passes.

#include <cstddef>
#include <memory>

namespace zk {
class IGfxRenderer;
}

namespace benchengine {

// The root and renderer, made on first use in a benchmark and kept until it
// ends (the program's main lets them go after each benchmark).
std::shared_ptr<zk::IGfxRenderer> SharedRenderer();
void ReleaseSharedRenderer();

// Makes the root and renderer for a benchmark's run and lets them go when the
// run ends: runs of several benchmarks may take turns (repetitions
// interleaved), with no teardown of the program's between them.
struct SEngineScope {
    SEngineScope() { SharedRenderer(); }
    ~SEngineScope() { ReleaseSharedRenderer(); }
    SEngineScope(const SEngineScope&) = delete;
    SEngineScope& operator=(const SEngineScope&) = delete;
};

// Heap allocations made while counting was on.
size_t CountedAllocations();
void SetAllocationCounting(bool on);

// Allocations per run of step over ten untimed runs.
template <class Step>
double AllocationsPerRun(Step step) {
    const size_t before = CountedAllocations();
    SetAllocationCounting(true);
    for (int i = 0; i < 10; ++i) step();
    SetAllocationCounting(false);
    return static_cast<double>(CountedAllocations() - before) / 10.0;
}

}  // namespace benchengine

// The fault guard around a call, as the window procedure runs it for every
// message: on the main thread (where the threads library answers a stack
// query by reading the process's memory map) and on a second thread.
// Baseline: the same call through the same function pointer, unguarded.
// Each row checks that the guarded body ran every time.
//
// Release build, one core of a shared 15-core machine, medians of 5: about
// 0.9 us a guard on the main thread and 1.0 us on another (two system calls:
// the signal mask and the alternate stack query); a plain call 2 ns.

#include "ZarnelKernel/Source/Platform/FaultGuard.h"

#include <benchmark/benchmark.h>

#include <thread>

namespace {

void CountGuardedBody(void* context) {
    auto* calls = static_cast<long*>(context);
    benchmark::DoNotOptimize(++*calls);
}

void RunGuardedCalls(benchmark::State& state) {
    long calls = 0;
    zk::FaultRecord fault;
    for (auto _ : state) benchmark::DoNotOptimize(zk::RunFaultGuarded(CountGuardedBody, &calls, &fault));
    if (calls != static_cast<long>(state.iterations())) state.SkipWithError("the guarded body did not run every time");
    state.counters["stack_reads"] = zk::GetFaultGuardStackReads();
}

void BM_FaultGuardMainThread(benchmark::State& state) { RunGuardedCalls(state); }
BENCHMARK(BM_FaultGuardMainThread);

void BM_FaultGuardOtherThread(benchmark::State& state) {
    // Benchmark state belongs to the thread running the loop, so the whole
    // loop runs on the other thread.
    std::thread other([&state] { RunGuardedCalls(state); });
    other.join();
}
BENCHMARK(BM_FaultGuardOtherThread)->UseRealTime();

void BM_FaultGuardPlainCallBaseline(benchmark::State& state) {
    long calls = 0;
    void (*volatile body)(void*) = CountGuardedBody;
    for (auto _ : state) body(&calls);
    if (calls != static_cast<long>(state.iterations())) state.SkipWithError("the body did not run every time");
}
BENCHMARK(BM_FaultGuardPlainCallBaseline);

}  // namespace

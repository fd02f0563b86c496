#include "Benchmarks/Support/BenchGuard.h"
#include "ZarnelKernel/Source/Threading/Thread.h"

#include <benchmark/benchmark.h>

#include <thread>

// Start and join of a thread whose routine returns at once: the kernel
// thread (start hand-over with 1 ms polls, guarded start routine, thread
// events) against a bare std::thread.
static int32_t ReturnAtOnce(void*, zk::Thread*) { return 0; }

static void BM_ZkThreadStartJoin(benchmark::State& state) {
    int64_t started = 0;
    int64_t finished = 0;
    for (auto _ : state) {
        zk::Thread thread;
        started += thread.Start(ReturnAtOnce, 0, nullptr);
        thread.Join();
        int32_t exitCode = -1;
        finished += thread.GetExitCode(exitCode) && exitCode == 0;
    }
    benchguard::BenchExpect(state, started == state.iterations(), "a thread did not start");
    benchguard::BenchExpect(state, finished == state.iterations(), "a thread did not end with its routine's code");
}
BENCHMARK(BM_ZkThreadStartJoin)->UseRealTime();

static void BM_StdThreadStartJoin(benchmark::State& state) {
    int64_t ran = 0;
    for (auto _ : state) {
        std::thread thread([&ran] {
            ++ran;
            benchmark::ClobberMemory();
        });
        thread.join();
    }
    benchguard::BenchExpect(state, ran == state.iterations(), "a thread's routine did not run");
}
BENCHMARK(BM_StdThreadStartJoin)->UseRealTime();

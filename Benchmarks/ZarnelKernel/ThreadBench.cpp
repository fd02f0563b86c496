#include "ZarnelKernel/Source/Threading/Thread.h"

#include <benchmark/benchmark.h>

#include <thread>

// Start and join of a thread whose routine returns at once: the kernel
// thread (start hand-over with 1 ms polls, guarded start routine, thread
// events) against a bare std::thread.
static int32_t ReturnAtOnce(void*, zk::Thread*) { return 0; }

static void BM_ZkThreadStartJoin(benchmark::State& state) {
    for (auto _ : state) {
        zk::Thread thread;
        thread.Start(ReturnAtOnce, 0, nullptr);
        thread.Join();
    }
}
BENCHMARK(BM_ZkThreadStartJoin)->UseRealTime();

static void BM_StdThreadStartJoin(benchmark::State& state) {
    for (auto _ : state) {
        std::thread thread([] { benchmark::ClobberMemory(); });
        thread.join();
    }
}
BENCHMARK(BM_StdThreadStartJoin)->UseRealTime();

#include "ZarnelKernel/Source/Threading/Mutex.h"

#include <benchmark/benchmark.h>

#include <mutex>

// Uncontended lock and unlock: the kernel mutex against the standard
// recursive mutex it wraps.
static void BM_ZkMutexUncontended(benchmark::State& state) {
    zk::Mutex mutex;
    for (auto _ : state) {
        zk::ScopedLock lock(mutex);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_ZkMutexUncontended);

static void BM_StdRecursiveMutexUncontended(benchmark::State& state) {
    std::recursive_mutex mutex;
    for (auto _ : state) {
        std::lock_guard<std::recursive_mutex> lock(mutex);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_StdRecursiveMutexUncontended);

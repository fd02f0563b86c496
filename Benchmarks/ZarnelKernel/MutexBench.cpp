#include "Benchmarks/Support/BenchGuard.h"
#include "ZarnelKernel/Source/Threading/Mutex.h"

#include <benchmark/benchmark.h>

#include <mutex>
#include <thread>

// Uncontended lock and unlock: the kernel mutex against the standard
// recursive mutex it wraps.
static void BM_ZkMutexUncontended(benchmark::State& state) {
    zk::Mutex mutex;
    int64_t held = 0;
    for (auto _ : state) {
        zk::ScopedLock lock(mutex);
        ++held;
        benchmark::ClobberMemory();
    }
    // Another thread takes it: every lock was given back.
    bool free = false;
    std::thread([&] {
        free = mutex.TryLock();
        if (free) mutex.Unlock();
    }).join();
    benchguard::BenchExpect(state, held == state.iterations(), "not every iteration ran under the lock");
    benchguard::BenchExpect(state, free, "the mutex was left locked");
}
BENCHMARK(BM_ZkMutexUncontended);

static void BM_StdRecursiveMutexUncontended(benchmark::State& state) {
    std::recursive_mutex mutex;
    int64_t held = 0;
    for (auto _ : state) {
        std::lock_guard<std::recursive_mutex> lock(mutex);
        ++held;
        benchmark::ClobberMemory();
    }
    bool free = false;
    std::thread([&] {
        free = mutex.try_lock();
        if (free) mutex.unlock();
    }).join();
    benchguard::BenchExpect(state, held == state.iterations(), "not every iteration ran under the lock");
    benchguard::BenchExpect(state, free, "the mutex was left locked");
}
BENCHMARK(BM_StdRecursiveMutexUncontended);

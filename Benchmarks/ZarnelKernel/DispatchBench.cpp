#include "Benchmarks/Support/BenchGuard.h"
#include "ZarnelKernel/Source/Threading/Dispatcher.h"

#include <benchmark/benchmark.h>

#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

// 100,000 functions posted and then run in one dispatch pass: the kernel's
// queue (a linked list under the kernel mutex, due times checked on every
// entry) against the plainest alternative, a deque of functions under a
// standard mutex that is swapped out and run.

namespace {

constexpr int kEntries = 100000;

// The baseline: the same work without due times or suspension.
class DequeQueue {
public:
    void Post(std::function<void()> function) {
        std::lock_guard<std::mutex> lock(m_Mutex);
        m_Entries.push_back(std::move(function));
    }
    void Dispatch() {
        std::deque<std::function<void()>> due;
        {
            std::lock_guard<std::mutex> lock(m_Mutex);
            due.swap(m_Entries);
        }
        for (auto& function : due) function();
    }

private:
    std::mutex m_Mutex;
    std::deque<std::function<void()>> m_Entries;
};

}  // namespace

static void BM_DispatchQueuePostAndDispatch(benchmark::State& state) {
    const int posters = static_cast<int>(state.range(0));
    long sum = 0;
    for (auto _ : state) {
        std::vector<std::thread> threads;
        for (int t = 0; t < posters; ++t)
            threads.emplace_back([&] {
                for (int i = 0; i < kEntries / posters; ++i) zk::PostToMainThread([&sum] { ++sum; });
            });
        for (auto& thread : threads) thread.join();
        zk::DispatchPendingEvents();
    }
    benchmark::DoNotOptimize(sum);
    benchguard::BenchExpect(state, sum == static_cast<long>(state.iterations()) * kEntries,
                            "not every posted function ran in the dispatch pass");
    state.SetItemsProcessed(state.iterations() * kEntries);
}
BENCHMARK(BM_DispatchQueuePostAndDispatch)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime();

static void BM_DequeUnderMutexPostAndDispatch(benchmark::State& state) {
    const int posters = static_cast<int>(state.range(0));
    DequeQueue queue;
    long sum = 0;
    for (auto _ : state) {
        std::vector<std::thread> threads;
        for (int t = 0; t < posters; ++t)
            threads.emplace_back([&] {
                for (int i = 0; i < kEntries / posters; ++i) queue.Post([&sum] { ++sum; });
            });
        for (auto& thread : threads) thread.join();
        queue.Dispatch();
    }
    benchmark::DoNotOptimize(sum);
    benchguard::BenchExpect(state, sum == static_cast<long>(state.iterations()) * kEntries,
                            "not every posted function ran from the deque");
    state.SetItemsProcessed(state.iterations() * kEntries);
}
BENCHMARK(BM_DequeUnderMutexPostAndDispatch)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime();

// A pass with nothing queued, as after most frames: no lock is taken.
static void BM_DispatchQueueEmptyPass(benchmark::State& state) {
    // Whatever an earlier benchmark left queued goes first: the passes are
    // to find nothing.
    zk::DispatchPendingEvents();
    for (auto _ : state) zk::DispatchPendingEvents();
    // The queue still works after the empty passes: a posted function runs.
    int ran = 0;
    zk::PostToMainThread([&ran] { ++ran; });
    zk::DispatchPendingEvents();
    benchguard::BenchExpect(state, zk::GetDispatchQueue() != nullptr, "the passes had no queue to look at");
    benchguard::BenchExpect(state, ran == 1, "the queue did not run a function after its empty passes");
}
BENCHMARK(BM_DispatchQueueEmptyPass);

// A pass over 1,000 entries that are not yet due: the scan is linear.
static void BM_DispatchQueuePassOverPendingEntries(benchmark::State& state) {
    int ran = 0;
    int posted = 0;
    for (int i = 0; i < 1000; ++i) posted += zk::PostToMainThread([&ran] { ++ran; }, 3600 * 1000);
    for (auto _ : state) zk::DispatchPendingEvents();
    benchguard::BenchExpect(state, posted == 1000, "the 1,000 entries were not all queued");
    benchguard::BenchExpect(state, ran == 0, "an entry not yet due ran in a pass");
    // Leaves nothing queued for the next run: an hour later, all are due.
    zk::Internal::SetDispatchClock([] { return uint64_t{1} << 40; });
    zk::DispatchPendingEvents();
    zk::Internal::SetDispatchClock(nullptr);
    benchguard::BenchExpect(state, ran == 1000, "the entries did not all run once due");
}
BENCHMARK(BM_DispatchQueuePassOverPendingEntries);

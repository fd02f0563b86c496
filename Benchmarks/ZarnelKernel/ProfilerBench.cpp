// A profiler sample against its floor: the two clock reads it cannot do
// without. Plus the search among many sibling names, and the pool memory
// a run of a million samples over a thousand names takes.
#include "Benchmarks/Support/BenchGuard.h"
#include "ZarnelKernel/Source/Profiler/Profiler.h"
#include "ZarnelKernel/Source/Profiler/ProfilerDetails.h"

#include <benchmark/benchmark.h>

#include <time.h>

#include <thread>

#include <cstring>
#include <string>
#include <vector>

namespace {

// Hits of the calling thread's open sample's children: all of them, or the
// one of the given name.
uint64_t ChildHits(const char* name = nullptr) {
    const zk::Internal::ProfilerDetails::SampleNode* current = zk::Profiler::GetProfiler()->GetThreadRecord().current;
    uint64_t hits = 0;
    for (const auto* child : current->children)
        if (!name || std::strcmp(child->name, name) == 0) hits += child->hits;
    return hits;
}

}  // namespace

static void BM_ProfilerBeginEndPair(benchmark::State& state) {
    zk::Profiler::BeginSample("Bench.Pair.Parent");
    const uint64_t hitsBefore = ChildHits("Bench.Pair");
    for (auto _ : state) {
        zk::Profiler::BeginSample("Bench.Pair");
        zk::Profiler::EndSample();
    }
    const uint64_t hits = ChildHits("Bench.Pair") - hitsBefore;
    zk::Profiler::EndSample();
    benchguard::BenchExpect(state, hits == static_cast<uint64_t>(state.iterations()),
                            "the profiler did not count every sample");
}
BENCHMARK(BM_ProfilerBeginEndPair);

static void BM_TwoClockGettimeCalls(benchmark::State& state) {
    timespec begin{};
    timespec end{};
    for (auto _ : state) {
        clock_gettime(CLOCK_MONOTONIC, &begin);
        clock_gettime(CLOCK_MONOTONIC, &end);
        benchmark::DoNotOptimize(begin);
        benchmark::DoNotOptimize(end);
    }
    benchguard::BenchExpect(
        state,
        (end.tv_sec != 0 || end.tv_nsec != 0) &&
            (end.tv_sec > begin.tv_sec || (end.tv_sec == begin.tv_sec && end.tv_nsec >= begin.tv_nsec)),
        "the clock was not read");
}
BENCHMARK(BM_TwoClockGettimeCalls);

// Samples cycling through the given number of sibling names: the search of
// the parent's children is linear.
static void BM_ProfilerPairAmongSiblings(benchmark::State& state) {
    std::vector<std::string> names;
    for (int64_t i = 0; i < state.range(0); ++i) names.push_back("Bench.Sibling" + std::to_string(i));
    zk::Profiler::BeginSample(("Bench.Siblings" + std::to_string(state.range(0))).c_str());
    const uint64_t hitsBefore = ChildHits();
    size_t i = 0;
    for (auto _ : state) {
        zk::Profiler::BeginSample(names[i++ % names.size()].c_str());
        zk::Profiler::EndSample();
    }
    const uint64_t hits = ChildHits() - hitsBefore;
    const size_t siblings = zk::Profiler::GetProfiler()->GetThreadRecord().current->children.size();
    zk::Profiler::EndSample();
    benchguard::BenchExpect(state, hits == static_cast<uint64_t>(state.iterations()),
                            "the profiler did not count every sample");
    benchguard::BenchExpect(
        state, siblings == std::min(names.size(), static_cast<size_t>(state.iterations())) || siblings == names.size(),
        "the samples did not make one sibling per name");
}
BENCHMARK(BM_ProfilerPairAmongSiblings)->Arg(8)->Arg(64)->Arg(1024);

// Pool memory of a fresh thread after 1,000,000 samples over 1,000 names:
// 100 top-level names, each with nine of 900 other names beneath it.
static void BM_ProfilerPoolMemoryPerMillionSamples(benchmark::State& state) {
    for (auto _ : state) {
        size_t blocks = 0;
        size_t topNames = 0;
        std::thread worker([&] {
            std::vector<std::string> names;
            for (int i = 0; i < 1000; ++i) names.push_back("Bench.Memory" + std::to_string(i));
            for (int sample = 0; sample < 1000000; sample += 2) {
                zk::Profiler::BeginSample(names[(sample / 2) % 100].c_str());
                zk::Profiler::BeginSample(names[100 + (sample / 2) % 900].c_str());
                zk::Profiler::EndSample();
                zk::Profiler::EndSample();
            }
            blocks = zk::Profiler::GetProfiler()->GetThreadRecord().pool.BlockCount();
            topNames = zk::Profiler::GetProfiler()->GetThreadRecord().current->children.size();
        });
        worker.join();
        benchguard::BenchExpect(state, blocks > 0 && topNames == 100,
                                "the samples did not make the 100 top-level names in the pool");
        using zk::Internal::ProfilerDetails::SampleNode;
        using zk::Internal::ProfilerDetails::SampleNodePool;
        state.counters["pool_blocks"] = static_cast<double>(blocks);
        state.counters["pool_bytes"] = static_cast<double>(blocks * SampleNodePool::kBlockSize * sizeof(SampleNode));
    }
}
BENCHMARK(BM_ProfilerPoolMemoryPerMillionSamples)->Iterations(1)->Unit(benchmark::kMillisecond);

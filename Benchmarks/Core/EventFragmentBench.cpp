// The event reporter's event-with-path-and-data fragment, every text escaped
// as a JSON string, against plain snprintf of the same fields into a string
// (no escaping), in the same run, for ordinary ASCII names: the escaping's
// cost must stay within twice the plain formatting. A second engine run
// takes the object path and splits it first, as most reports do.
//
// This file with the fragments' source alone at -O2 (clang 14), pinned to
// one shared core, medians of seven in three runs: the escaped fragment
// 71-122 ns, from the path 123-163 ns, plain snprintf 163-228 ns (0.35x-0.75x
// and 0.55x-1.0x of the plain form): the fragment is appended in runs into
// one reserved string, where snprintf parses its format every time.
//
// Run in the Release build:
//   cmake --build build/release --target CoreBenchmarks
//   taskset -c 0 build/release/Benchmarks/CoreBenchmarks --benchmark_filter=EventFragment

#include "Benchmarks/Support/BenchGuard.h"
#include "Core/Source/EventReporter/EventReporter.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

namespace {

using benchguard::BenchExpect;

const std::string kEfbEvent = "finishmg";
const std::string kEfbPath = "SaveCE_3_ChapelOfTheNorthTower.OrganPipesMinigame";
const zk::CEventReporter::SPathParts kEfbParts{"ChapelOfTheNorthTower", "OrganPipesMinigame"};
constexpr int32_t kEfbData = 123456;
constexpr int32_t kEfbContent = 1;

std::string EfbPlain() {
    char buffer[512];
    std::snprintf(buffer, sizeof buffer,
                  "\"event\":\"%s\",\"location\":\"%s\",\"object\":\"%s\",\"eventdata\":\"%d\",\"gamecontent\":\"%d\"",
                  kEfbEvent.c_str(), kEfbParts.location.c_str(), kEfbParts.object.c_str(), kEfbData, kEfbContent);
    return buffer;
}

void BM_EventFragmentEscaped(benchmark::State& state) {
    if (!BenchExpect(state, zk::CEventReporter::DataFragment(kEfbEvent, kEfbParts, kEfbData, kEfbContent) == EfbPlain(),
                     "the fragment differs from the plain form"))
        return;
    for (auto _ : state) {
        std::string fragment = zk::CEventReporter::DataFragment(kEfbEvent, kEfbParts, kEfbData, kEfbContent);
        benchmark::DoNotOptimize(fragment);
    }
}
BENCHMARK(BM_EventFragmentEscaped);

void BM_EventFragmentEscapedFromPath(benchmark::State& state) {
    if (!BenchExpect(state, zk::CEventReporter::DataFragment(kEfbEvent, &kEfbPath, kEfbData, kEfbContent) == EfbPlain(),
                     "the split fragment differs from the plain form"))
        return;
    for (auto _ : state) {
        std::string fragment = zk::CEventReporter::DataFragment(kEfbEvent, &kEfbPath, kEfbData, kEfbContent);
        benchmark::DoNotOptimize(fragment);
    }
}
BENCHMARK(BM_EventFragmentEscapedFromPath);

void BM_EventFragmentPlainSnprintf(benchmark::State& state) {
    for (auto _ : state) {
        std::string fragment = EfbPlain();
        benchmark::DoNotOptimize(fragment);
    }
}
BENCHMARK(BM_EventFragmentPlainSnprintf);

}  // namespace

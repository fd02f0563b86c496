// Curve multi-flights: the path rebuild for 10 reference points spread over
// 5,000 units (289 samples) against inserting as many (time, point) pairs
// into a std::map; the per-frame path look-up as the flights do it (an
// ordered-map lower_bound) against std::lower_bound on a sorted vector of
// the same samples; and 1,000 scenario multi-flights updated per frame
// against a straight lerp loop over 1,000 points.
//
// Figures (Release, CPU time, one shared machine, medians of 3, two runs):
// 1,024 look-ups 13.1-13.4 us through the map against 14.7-18.2 us through
// the vector (no clear winner at this size, so the map stays); the rebuild
// 56-61 us against 16-17 us for the bare map insertions (the rebuild also
// samples the curve and re-inserts every eased leg; a sorted vector
// rebuilt the same path in 18-23 us, but rebuilds are rare); 1,000 flights
// 370-410 us per frame against about 0.5 us for the lerp loop: a frame is
// dominated by placing each flight (the 2D object's change report and
// subtree marking) and the reference-point refresh, not by the look-up.

#include "Benchmarks/Support/BenchGuard.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/Morl.h"
#include "Core/Source/Objects/CurveMultiFlight.h"
#include "Core/Source/RTTI/Property.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace zk;

constexpr float kMultiFlightFrame = 1.0f / 60.0f;
constexpr int kMultiFlightCount = 1000;

std::vector<vec2> MultiFlightBenchPoints() {
    // 10 points zig-zagging over 5,000 units in x.
    std::vector<vec2> points;
    for (int i = 0; i < 10; ++i)
        points.push_back(vec2{5000.0f * static_cast<float>(i) / 9.0f, (i % 2) ? 300.0f : 0.0f});
    return points;
}

struct SMultiFlightBenchWorld {
    SMultiFlightBenchWorld() {
        hierarchy = root.CreateHierarchy(false, false);
        hierarchy->SetName("MultiFlightBench");
        scene = hierarchy->CreateObject("CBaseScene2D", "Scene", nullptr);
    }
    ~SMultiFlightBenchWorld() { hierarchy->Finalize(); }
    std::shared_ptr<CCurveScenarioMultiFlight> Make(const std::string& name) {
        return std::static_pointer_cast<CCurveScenarioMultiFlight>(std::static_pointer_cast<CRttiClass>(
            hierarchy->CreateObject(CCurveScenarioMultiFlight::GetStaticTypeInfo(), name, scene)));
    }

    CMorl root;  // the classes were registered at start-up
    std::shared_ptr<CHierarchy> hierarchy;
    HierarchyObjectPtr scene;
};

void BM_MultiFlightPathRebuild(benchmark::State& state) {
    SMultiFlightBenchWorld world;
    const auto flight = world.Make("Flight");
    const std::vector<vec2> points = MultiFlightBenchPoints();
    for (auto _ : state) {
        flight->SetReferencePoints(points);
        benchmark::DoNotOptimize(flight->GetPathSampleCount());
    }
    benchguard::BenchExpect(state, flight->GetPathSampleCount() > points.size() && flight->GetPathDuration() > 0.0f,
                            "the path was not rebuilt through the reference points");
    state.counters["samples"] = static_cast<double>(flight->GetPathSampleCount());
}
BENCHMARK(BM_MultiFlightPathRebuild)->Unit(benchmark::kMicrosecond);

void BM_MultiFlightPathRebuildMapBaseline(benchmark::State& state) {
    SMultiFlightBenchWorld world;
    const auto flight = world.Make("Flight");
    flight->SetReferencePoints(MultiFlightBenchPoints());
    const std::vector<SCurvePathSample> samples = flight->GetPathSamples();
    std::map<float, vec2> path;
    for (auto _ : state) {
        path.clear();
        for (const SCurvePathSample& sample : samples) path[sample.time] = sample.point;
        benchmark::DoNotOptimize(path.size());
    }
    benchguard::BenchExpect(state, samples.size() > 10 && path.size() == samples.size(),
                            "the map does not hold the path's samples");
    state.counters["samples"] = static_cast<double>(samples.size());
}
BENCHMARK(BM_MultiFlightPathRebuildMapBaseline)->Unit(benchmark::kMicrosecond);

// 1,024 look-up times spread over the path, visited in a scattered order.
std::vector<float> MultiFlightLookups(float duration) {
    std::vector<float> times;
    for (int i = 0; i < 1024; ++i) times.push_back(duration * static_cast<float>((i * 397) % 1024) / 1024.0f);
    return times;
}

// The sum of the x the flight's own path samples give at the times: what
// both look-ups must find.
float MultiFlightExpectedSum(const std::vector<SCurvePathSample>& path, const std::vector<float>& times) {
    float sum = 0.0f;
    for (const float t : times) {
        size_t k = 0;
        while (k + 1 < path.size() && path[k].time < t) ++k;
        sum += path[k].point.x;
    }
    return sum;
}

void BM_MultiFlightLookupMap(benchmark::State& state) {
    SMultiFlightBenchWorld world;
    const auto flight = world.Make("Flight");
    flight->SetReferencePoints(MultiFlightBenchPoints());
    std::map<float, vec2> path;
    for (const SCurvePathSample& sample : flight->GetPathSamples()) path[sample.time] = sample.point;
    const std::vector<float> times = MultiFlightLookups(flight->GetPathDuration());
    float found = 0.0f;
    for (auto _ : state) {
        float sum = 0.0f;
        for (const float t : times) sum += path.lower_bound(t)->second.x;
        benchmark::DoNotOptimize(sum);
        found = sum;
    }
    benchguard::BenchExpect(state, found > 0.0f && found == MultiFlightExpectedSum(flight->GetPathSamples(), times),
                            "the map look-ups did not find the path's points");
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(times.size()));
}
BENCHMARK(BM_MultiFlightLookupMap)->Unit(benchmark::kMicrosecond);

void BM_MultiFlightLookupSortedVector(benchmark::State& state) {
    SMultiFlightBenchWorld world;
    const auto flight = world.Make("Flight");
    flight->SetReferencePoints(MultiFlightBenchPoints());
    const std::vector<SCurvePathSample>& path = flight->GetPathSamples();
    const std::vector<float> times = MultiFlightLookups(flight->GetPathDuration());
    float found = 0.0f;
    for (auto _ : state) {
        float sum = 0.0f;
        for (const float t : times)
            sum += std::lower_bound(path.begin(), path.end(), t, [](const SCurvePathSample& s, float v) {
                       return s.time < v;
                   })->point.x;
        benchmark::DoNotOptimize(sum);
        found = sum;
    }
    benchguard::BenchExpect(state, found > 0.0f && found == MultiFlightExpectedSum(path, times),
                            "the vector look-ups did not find the path's points");
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(times.size()));
}
BENCHMARK(BM_MultiFlightLookupSortedVector)->Unit(benchmark::kMicrosecond);

void BM_MultiFlightFrame1000(benchmark::State& state) {
    SMultiFlightBenchWorld world;
    std::vector<std::shared_ptr<CCurveScenarioMultiFlight>> flights;
    const std::vector<vec2> points = MultiFlightBenchPoints();
    for (int i = 0; i < kMultiFlightCount; ++i) {
        auto flight = world.Make("F" + std::to_string(i));
        // Slow enough that no flight reaches a point while this runs.
        flight->FindProperty("Movement Speed", "")->SetFloat(0.001f);
        flight->SetReferencePoints(points);
        flight->Play();
        flights.push_back(flight);
    }
    const vec2 start = flights.back()->GetPosition();
    for (auto _ : state) {
        for (const auto& flight : flights) flight->Update(kMultiFlightFrame);
        benchmark::DoNotOptimize(flights.back()->GetPosition().x);
    }
    const vec2 now = flights.back()->GetPosition();
    benchguard::BenchExpect(state, flights.size() == kMultiFlightCount && (now.x != start.x || now.y != start.y),
                            "the multi-flights did not move");
    state.SetItemsProcessed(state.iterations() * kMultiFlightCount);
}
BENCHMARK(BM_MultiFlightFrame1000)->Unit(benchmark::kMicrosecond);

void BM_MultiFlightFrameLerpBaseline(benchmark::State& state) {
    std::vector<vec2> from(kMultiFlightCount), to(kMultiFlightCount), out(kMultiFlightCount);
    for (int i = 0; i < kMultiFlightCount; ++i) {
        from[static_cast<size_t>(i)] = vec2{static_cast<float>(i), 0.0f};
        to[static_cast<size_t>(i)] = vec2{5000.0f, static_cast<float>(i)};
    }
    float t = 0.0f;
    for (auto _ : state) {
        t += 1e-6f;
        for (size_t i = 0; i < out.size(); ++i)
            out[i] = vec2{from[i].x + (to[i].x - from[i].x) * t, from[i].y + (to[i].y - from[i].y) * t};
        benchmark::DoNotOptimize(out.data());
    }
    const vec2 expected{from.back().x + (to.back().x - from.back().x) * t,
                        from.back().y + (to.back().y - from.back().y) * t};
    benchguard::BenchExpect(state, t > 0.0f && out.back().x == expected.x && out.back().y == expected.y,
                            "the lerp loop did not write the last point of the last frame");
    state.SetItemsProcessed(state.iterations() * kMultiFlightCount);
}
BENCHMARK(BM_MultiFlightFrameLerpBaseline)->Unit(benchmark::kMicrosecond);

}  // namespace

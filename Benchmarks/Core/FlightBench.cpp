// 10,000 flights stepped per frame at 60 Hz: straight flights (and sine
// flights) of 2D objects under a 2D scene, stepped as the objects' own update
// steps them, each step placing its object and firing "OnFlightUpdate"; and
// the whole hierarchy update with those flights in it. The baseline is the
// path alone: a straight lerp loop over 10,000 points into an array.
//
// Figures (Release, CPU time, one shared machine, medians of 3): stepping
// 10,000 straight flights about 2.0 ms per frame, sine flights about the
// same (1.8-2.0 ms: the sine is not what costs), the whole hierarchy update
// with them about 1.7 ms, against about 8 us for the bare lerp loop. A step
// is dominated by what the object does with its new position (the change
// report, the subtree marking) and by firing "OnFlightUpdate", not by the
// path.

#include "Benchmarks/Support/BenchGuard.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/HierarchyAndObjects/HierarchyObject2D.h"
#include "Core/Source/HierarchyAndObjects/Object2DFlight.h"
#include "Core/Source/Morl.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace zk;

constexpr int kFlights = 10000;
constexpr float kFrame = 1.0f / 60.0f;
// Long enough that no flight lands while the benchmark runs.
constexpr float kFlightSeconds = 1.0e6f;

vec2 FlightBenchStart(int i) { return vec2{static_cast<float>(i % 100), static_cast<float>(i / 100)}; }
vec2 FlightBenchEnd(int i) { return vec2{static_cast<float>(1000 - i % 100), static_cast<float>(500 + i / 100)}; }

// 10,000 2D objects under a 2D scene, each flying by duration.
struct SFlightFlock {
    explicit SFlightFlock(bool sine) {
        hierarchy = root.CreateHierarchy(false, false);
        hierarchy->SetName("FlightBench");
        HierarchyObjectPtr scene = hierarchy->CreateObject("CBaseScene2D", "Scene", nullptr);
        const ClassTypeInfoPtr type = CHierarchyObject2D::GetStaticTypeInfo();
        for (int i = 0; i < kFlights; ++i) {
            auto object = std::static_pointer_cast<CHierarchyObject2D>(
                std::static_pointer_cast<CRttiClass>(hierarchy->CreateObject(type, "F" + std::to_string(i), scene)));
            std::shared_ptr<CObject2DFlight> flight;
            if (sine)
                flight = std::make_shared<CObject2DSinFlight>(20.0f, 3);
            else
                flight = std::make_shared<CObject2DFlight>();
            object->FlyTo(FlightBenchStart(i), FlightBenchEnd(i), kFlightSeconds, false, 0, flight);
            flights.push_back(flight);
            objects.push_back(object);
        }
    }
    ~SFlightFlock() { hierarchy->Finalize(); }

    CMorl root;  // the classes were registered at start-up
    std::shared_ptr<CHierarchy> hierarchy;
    std::vector<std::shared_ptr<CHierarchyObject2D>> objects;
    std::vector<std::shared_ptr<CObject2DFlight>> flights;
};

// Every flight ran for the frames and none landed; the last object left its
// start.
bool FlockFlew(const SFlightFlock& flock, int64_t frames) {
    if (flock.flights.size() != kFlights) return false;
    for (const auto& flight : flock.flights)
        if (!flight->IsRunning() || flight->GetElapsed() < 0.99f * static_cast<float>(frames) * kFrame) return false;
    const vec2 start = FlightBenchStart(kFlights - 1);
    const vec2 now = flock.objects.back()->GetPosition();
    return now.x != start.x || now.y != start.y;
}

void StepFlock(benchmark::State& state, bool sine) {
    SFlightFlock flock(sine);
    for (auto _ : state) {
        for (const auto& flight : flock.flights) flight->Update(kFrame);
        benchmark::DoNotOptimize(flock.objects.back()->GetPosition().x);
    }
    benchguard::BenchExpect(state, FlockFlew(flock, state.iterations()),
                            "the 10,000 flights were not stepped for every frame");
    state.SetItemsProcessed(state.iterations() * kFlights);
}

void BM_FlightStepStraight(benchmark::State& state) { StepFlock(state, false); }
BENCHMARK(BM_FlightStepStraight)->Unit(benchmark::kMicrosecond);

void BM_FlightStepSine(benchmark::State& state) { StepFlock(state, true); }
BENCHMARK(BM_FlightStepSine)->Unit(benchmark::kMicrosecond);

// The frame as the game runs it: the hierarchy update steps every object,
// its flight and its caches.
void BM_FlightHierarchyUpdate(benchmark::State& state) {
    SFlightFlock flock(false);
    for (auto _ : state) {
        flock.hierarchy->Update(kFrame);
        benchmark::DoNotOptimize(flock.objects.back()->GetPosition().x);
    }
    benchguard::BenchExpect(state, FlockFlew(flock, state.iterations()),
                            "the hierarchy update did not step the 10,000 flights");
    state.SetItemsProcessed(state.iterations() * kFlights);
}
BENCHMARK(BM_FlightHierarchyUpdate)->Unit(benchmark::kMicrosecond);

// Baseline: the straight path alone, 10,000 lerps into an array.
void BM_FlightLerpBaseline(benchmark::State& state) {
    std::vector<vec2> from(kFlights);
    std::vector<vec2> to(kFlights);
    std::vector<vec2> out(kFlights);
    for (int i = 0; i < kFlights; ++i) {
        from[i] = FlightBenchStart(i);
        to[i] = FlightBenchEnd(i);
    }
    float elapsed = 0.0f;
    for (auto _ : state) {
        elapsed += kFrame;
        const float t = elapsed / kFlightSeconds;
        for (int i = 0; i < kFlights; ++i)
            out[i] = vec2{from[i].x + (to[i].x - from[i].x) * t, from[i].y + (to[i].y - from[i].y) * t};
        benchmark::DoNotOptimize(out.data());
        benchmark::ClobberMemory();
    }
    const float t = elapsed / kFlightSeconds;
    const vec2 expected{from.back().x + (to.back().x - from.back().x) * t,
                        from.back().y + (to.back().y - from.back().y) * t};
    benchguard::BenchExpect(state, elapsed > 0.0f && out.back().x == expected.x && out.back().y == expected.y,
                            "the lerp loop did not write the last point of the last frame");
    state.SetItemsProcessed(state.iterations() * kFlights);
}
BENCHMARK(BM_FlightLerpBaseline)->Unit(benchmark::kMicrosecond);

}  // namespace

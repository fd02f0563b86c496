// Item flights: 100 flights stepped per frame through the hierarchy update
// against 100 bare CatmullRomPoint evaluations, and the construction of one
// leg whose bow never fits the screen (10 passes of 9 samples, the worst
// case) against the same curve maths written out raw.
//
// Figures (Release, CPU time, one shared machine, medians of 3, two runs):
// 100 flights 18.1-18.5 us per frame (about 0.18 us per flight: the panel's
// update, the eased step, the curve point and the placement of the 2D
// object) against 1.65-1.71 us for the 100 bare curve points; one leg of
// 10 failing passes 1.9-2.1 us against 0.77-0.84 us for the raw maths (the
// rest is the screen size, the scene look-up and the flight's own pose).

#include "Benchmarks/Support/BenchGuard.h"
#include "Core/Source/GameObjects/Inventory/ItemFlight.h"
#include "Core/Source/GameObjects/Inventory/ItemFlightSupport.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/Morl.h"
#include "Core/Source/Widgets/Panel.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace zk;

constexpr float kItemFlightBenchFrame = 1.0f / 60.0f;
constexpr int kItemFlightBenchCount = 100;

struct SItemFlightBenchWorld {
    SItemFlightBenchWorld() {
        hierarchy = root.CreateHierarchy(false, false);
        hierarchy->SetName("ItemFlightBench");
        scene = hierarchy->CreateObject("CBaseScene2D", "Scene", nullptr);
        picture = std::static_pointer_cast<CPanel>(std::static_pointer_cast<CRttiClass>(
            hierarchy->CreateObject(CPanel::GetStaticTypeInfo(), "Picture", scene)));
    }
    ~SItemFlightBenchWorld() { hierarchy->Finalize(); }
    // A flight of the picture from start to target, slow enough never to
    // arrive while it is measured.
    std::shared_ptr<CItemFlight> Make(const std::string& name, const vec2& start, const vec2& target, float speed) {
        auto flight = std::static_pointer_cast<CItemFlight>(std::static_pointer_cast<CRttiClass>(
            hierarchy->CreateObject(CItemFlight::GetStaticTypeInfo(), name, scene)));
        flight->SetPanelItem(picture);
        flight->SetStartPosition(start);
        flight->SetAverageSpeed(speed);
        flight->AddWaypoint(target, vec2{0.5f, 0.5f}, 0.0f);
        flight->StartFlight();
        return flight;
    }

    CMorl root;  // the classes were registered at start-up
    std::shared_ptr<CHierarchy> hierarchy;
    HierarchyObjectPtr scene;
    std::shared_ptr<CPanel> picture;
};

void BM_ItemFlight100FlightsPerFrame(benchmark::State& state) {
    SItemFlightBenchWorld world;
    std::vector<std::shared_ptr<CItemFlight>> flights;
    for (int i = 0; i < kItemFlightBenchCount; ++i)
        flights.push_back(world.Make("Flight" + std::to_string(i), vec2{100.0f + static_cast<float>(i), 500.0f},
                                     vec2{700.0f, 100.0f + static_cast<float>(i)}, 0.001f));
    for (auto _ : state) world.hierarchy->UpdateHierarchy(world.hierarchy->GetRoot(), kItemFlightBenchFrame);
    bool flying = true;
    for (const auto& flight : flights) flying = flying && flight->IsFlying() && flight->GetProgress() > 0.0f;
    benchguard::BenchExpect(state, flying, "the flights were not stepped");
    state.counters["time/flight"] =
        benchmark::Counter(static_cast<double>(kItemFlightBenchCount),
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_ItemFlight100FlightsPerFrame)->Unit(benchmark::kMicrosecond);

void BM_ItemFlight100CatmullRomBaseline(benchmark::State& state) {
    const vec2 p0{-100.0f, -1000.0f}, p1{100.0f, 500.0f}, p2{700.0f, 500.0f}, p3{900.0f, -1000.0f};
    float t = 0.0f;
    for (auto _ : state) {
        for (int i = 0; i < kItemFlightBenchCount; ++i) {
            vec2 point;
            CatmullRomPoint(point, p0, p1, p2, p3, t);
            benchmark::DoNotOptimize(point);
            t = t < 1.0f ? t + 0.001f : 0.0f;
        }
    }
}
BENCHMARK(BM_ItemFlight100CatmullRomBaseline)->Unit(benchmark::kMicrosecond);

// A target beyond the right edge: every pass fails, so all 10 passes of 9
// samples run.
void BM_ItemFlightBeginSegment(benchmark::State& state) {
    SItemFlightBenchWorld world;
    auto flight = world.Make("Flight", vec2{1200.0f, 100.0f}, vec2{1500.0f, 100.0f}, 300.0f);
    for (auto _ : state) {
        flight->BeginSegment();
        benchmark::DoNotOptimize(flight->GetRate());
    }
    benchguard::BenchExpect(state, flight->IsFlying() && flight->GetBow() < 750.0f * 0.75f,
                            "the leg was not built with its passes");
}
BENCHMARK(BM_ItemFlightBeginSegment)->Unit(benchmark::kNanosecond);

void BM_ItemFlightBeginSegmentRawBaseline(benchmark::State& state) {
    const vec2 start{1200.0f, 100.0f}, target{1500.0f, 100.0f};
    const float width = 1024.0f, height = 768.0f;
    for (auto _ : state) {
        const vec2 d{target.x - start.x, target.y - start.y};
        const float length = std::sqrt(d.x * d.x + d.y * d.y);
        const vec2 u{d.x / length, d.y / length};
        const vec2 side{-u.y, u.x};
        float bow = 2.5f * length;
        float arc = 0.0f;
        for (int pass = 0; pass < 10; ++pass) {
            const vec2 p0{start.x - d.x / 3.0f - side.x * bow, start.y - d.y / 3.0f - side.y * bow};
            const vec2 p3{start.x + d.x * 4.0f / 3.0f - side.x * bow, start.y + d.y * 4.0f / 3.0f - side.y * bow};
            vec2 previous = start;
            arc = 0.0f;
            bool inside = true;
            for (int i = 1; i <= 9; ++i) {
                const float t = static_cast<float>(i) * 0.1f, t2 = t * t, t3 = t2 * t;
                const float a0 = (-t3 + 2.0f * t2 - t) * 0.5f, a1 = (3.0f * t3 - 5.0f * t2 + 2.0f) * 0.5f;
                const float a2 = (-3.0f * t3 + 4.0f * t2 + t) * 0.5f, a3 = (t3 - t2) * 0.5f;
                const vec2 s{a0 * p0.x + a1 * start.x + a2 * target.x + a3 * p3.x,
                             a0 * p0.y + a1 * start.y + a2 * target.y + a3 * p3.y};
                if (s.y > height || s.x < 0.0f || s.x > width) {
                    bow *= 0.75f;
                    inside = false;
                }
                arc += std::sqrt((s.x - previous.x) * (s.x - previous.x) + (s.y - previous.y) * (s.y - previous.y));
                previous = s;
            }
            if (inside) break;
        }
        benchmark::DoNotOptimize(arc);
        benchmark::DoNotOptimize(bow);
    }
}
BENCHMARK(BM_ItemFlightBeginSegmentRawBaseline)->Unit(benchmark::kNanosecond);

}  // namespace

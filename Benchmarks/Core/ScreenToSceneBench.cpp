// Screen-to-scene conversion, which every pointer event of a 2D scene runs:
// CBaseScene2D::ScreenToScene and ScreenToSceneVector over 1,000,000 screen
// points against the same formula written inline over the same points (the
// screen size read once, the view as plain values). The scene's calls pay
// for the screen-size query (the current project, 1024 x 768 without one)
// and the two virtual view getters on every point.
//
// Figures (Release, one core, medians of 3): 1,000,000 points in 19.6 ms
// through ScreenToScene and 21.6 ms through ScreenToSceneVector (about 20 ns
// a point) against 1.2 ms for either formula inline. Nearly all of it is the
// screen-size query, which looks the current project up under its lock
// (47.7 ms while it looked it up twice); at the few hundred pointer events a
// second a game sees, that is well under a tenth of a millisecond a second,
// so the conversion keeps asking the project every time rather than caching
// a screen size that a window change would leave stale.

#include "Benchmarks/Support/BenchGuard.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/Morl.h"
#include "Core/Source/Objects/BaseScene2D.h"
#include "Core/Source/RTTI/RttiClass.h"
#include "ZarnelKernel/Source/Utilities/Random.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace {

using namespace zk;

constexpr int kScreenToScenePoints = 1000000;

// Seeded, so every run converts the same points (inside and around the
// 1024 x 768 screen).
const std::vector<vec2>& ScreenToScenePoints() {
    static const std::vector<vec2> points = [] {
        Random random(63);
        std::vector<vec2> made;
        made.reserve(kScreenToScenePoints);
        for (int i = 0; i < kScreenToScenePoints; ++i) {
            const float x = static_cast<float>(random.Next()) / 32767.0f * 1280.0f - 128.0f;
            const float y = static_cast<float>(random.Next()) / 32767.0f * 960.0f - 96.0f;
            made.push_back(vec2{x, y});
        }
        return made;
    }();
    return points;
}

struct SScreenToSceneWorld {
    SScreenToSceneWorld() {
        hierarchy = root.CreateHierarchy(false, false);
        hierarchy->SetName("ScreenToSceneBench");
        HierarchyObjectPtr made = hierarchy->CreateObject("CBaseScene2D", "Scene", nullptr);
        scene = std::static_pointer_cast<CBaseScene2D>(std::static_pointer_cast<CRttiClass>(made));
        scene->SetViewOffset(vec2{100.0f, 50.0f});
        scene->SetViewSize(vec2{512.0f, 384.0f});
    }
    ~SScreenToSceneWorld() {
        scene.reset();
        hierarchy->Finalize();
    }

    CMorl root;  // the classes were registered at start-up
    std::shared_ptr<CHierarchy> hierarchy;
    std::shared_ptr<CBaseScene2D> scene;
};

// The scene's own conversion summed over the points, and the formula's sum
// (the offset left out for vectors); a run's sum must equal both.
vec2 SceneSum(CBaseScene2D& scene, bool vector) {
    vec2 sum{0.0f, 0.0f};
    for (const vec2& point : ScreenToScenePoints()) {
        const vec2 converted = vector ? scene.ScreenToSceneVector(point) : scene.ScreenToScene(point);
        sum.x += converted.x;
        sum.y += converted.y;
    }
    return sum;
}

vec2 FormulaSum(CBaseScene2D& scene, bool vector) {
    const vec2 screen = CBaseScene2D::GetScreenSize();
    const vec2 offset = vector ? vec2{0.0f, 0.0f} : scene.GetViewOffset();
    const vec2 size = scene.GetViewSize();
    vec2 sum{0.0f, 0.0f};
    for (const vec2& point : ScreenToScenePoints()) {
        sum.x += offset.x + point.x / screen.x * size.x;
        sum.y += offset.y + point.y / screen.y * size.y;
    }
    return sum;
}

bool Near(float a, float b) { return std::fabs(a - b) <= 1e-2f * std::max(std::fabs(a), std::fabs(b)); }

// Whether a run's sum is the conversion's: non-zero, and equal (to rounding)
// to the scene's and the formula's sums.
bool SumIsConversion(const vec2& sum, CBaseScene2D& scene, bool vector) {
    const vec2 bySceneCalls = SceneSum(scene, vector);
    const vec2 byFormula = FormulaSum(scene, vector);
    return sum.x != 0.0f && Near(sum.x, bySceneCalls.x) && Near(sum.y, bySceneCalls.y) && Near(sum.x, byFormula.x) &&
           Near(sum.y, byFormula.y);
}

// Every point through the scene's own call (the point or the vector form).
void RunSceneConversions(benchmark::State& state, bool vector) {
    SScreenToSceneWorld world;
    const std::vector<vec2>& points = ScreenToScenePoints();
    CBaseScene2D& scene = *world.scene;
    vec2 lastSum{0.0f, 0.0f};
    for (auto _ : state) {
        vec2 sum{0.0f, 0.0f};
        for (const vec2& point : points) {
            const vec2 converted = vector ? scene.ScreenToSceneVector(point) : scene.ScreenToScene(point);
            sum.x += converted.x;
            sum.y += converted.y;
        }
        benchmark::DoNotOptimize(sum);
        lastSum = sum;
    }
    benchguard::BenchExpect(state, SumIsConversion(lastSum, scene, vector),
                            vector ? "the conversions did not give the scene's vectors"
                                   : "the conversions did not give the scene's points");
    state.SetItemsProcessed(state.iterations() * kScreenToScenePoints);
}

void BM_ScreenToScene(benchmark::State& state) { RunSceneConversions(state, false); }
BENCHMARK(BM_ScreenToScene)->Unit(benchmark::kMillisecond);

void BM_ScreenToSceneVector(benchmark::State& state) { RunSceneConversions(state, true); }
BENCHMARK(BM_ScreenToSceneVector)->Unit(benchmark::kMillisecond);

// The baselines: the formula inline, the screen and the view read once.
void BM_ScreenToSceneInlineBaseline(benchmark::State& state) {
    SScreenToSceneWorld world;
    const std::vector<vec2>& points = ScreenToScenePoints();
    const vec2 screen = CBaseScene2D::GetScreenSize();
    const vec2 offset = world.scene->GetViewOffset();
    const vec2 size = world.scene->GetViewSize();
    vec2 lastSum{0.0f, 0.0f};
    for (auto _ : state) {
        vec2 sum{0.0f, 0.0f};
        for (const vec2& point : points) {
            sum.x += offset.x + point.x / screen.x * size.x;
            sum.y += offset.y + point.y / screen.y * size.y;
        }
        benchmark::DoNotOptimize(sum);
        lastSum = sum;
    }
    benchguard::BenchExpect(state, SumIsConversion(lastSum, *world.scene, false),
                            "the inline formula did not give the scene's points");
    state.SetItemsProcessed(state.iterations() * kScreenToScenePoints);
}
BENCHMARK(BM_ScreenToSceneInlineBaseline)->Unit(benchmark::kMillisecond);

void BM_ScreenToSceneVectorInlineBaseline(benchmark::State& state) {
    SScreenToSceneWorld world;
    const std::vector<vec2>& points = ScreenToScenePoints();
    const vec2 screen = CBaseScene2D::GetScreenSize();
    const vec2 size = world.scene->GetViewSize();
    vec2 lastSum{0.0f, 0.0f};
    for (auto _ : state) {
        vec2 sum{0.0f, 0.0f};
        for (const vec2& point : points) {
            sum.x += point.x / screen.x * size.x;
            sum.y += point.y / screen.y * size.y;
        }
        benchmark::DoNotOptimize(sum);
        lastSum = sum;
    }
    benchguard::BenchExpect(state, SumIsConversion(lastSum, *world.scene, true),
                            "the inline formula did not give the scene's vectors");
    state.SetItemsProcessed(state.iterations() * kScreenToScenePoints);
}
BENCHMARK(BM_ScreenToSceneVectorInlineBaseline)->Unit(benchmark::kMillisecond);

}  // namespace

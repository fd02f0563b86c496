// The pre-render pass of a 2D scene: 10,000 objects with 3 drawables each
// take fresh order numbers in tree order every frame. Reported per drawable,
// with the heap allocations made per frame once the pass has run twice.
// Baseline: handing the same 30,000 drawables consecutive numbers from a flat
// list, the least work the numbering can be.
//
// Release build, 8-core build machine shared with other jobs: pre-render
// about 31 ns per drawable (0.93 ms per frame), 0 allocations per frame;
// baseline about 10 ns per drawable.

#include "Benchmarks/NewRenderer/BenchEngine.h"
#include "Benchmarks/Support/BenchGuard.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/HierarchyAndObjects/HierarchyObject2D.h"
#include "Core/Source/Objects/BaseScene2D.h"
#include "Core/Source/RTTI/RttiSystem.h"
#include "Tests/NewRenderer/Object2DDrawables/DrawableProbes.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

namespace {

using namespace zk;

constexpr int kGroups = 100;
constexpr int kChildrenPerGroup = 99;  // 100 + 100 × 99 = 10,000 objects
constexpr int kDrawablesPerObject = 3;
constexpr int kObjects = kGroups + kGroups * kChildrenPerGroup;
constexpr int kRenumberDrawables = kObjects * kDrawablesPerObject;

// The engine root, the renderer and one scene of 10,000 2D objects.
struct SceneFixture {
    SceneFixture() {
        renderer = benchengine::SharedRenderer();
        hierarchy = CMorl::Instance()->CreateHierarchy(false, false);
        hierarchy->SetName("Bench");
        auto scene = std::static_pointer_cast<CBaseScene2D>(
            std::static_pointer_cast<CRttiClass>(hierarchy->CreateObject("CBaseScene2D", "Scene", nullptr)));
        gfxScene = renderer->CreateScene2D();
        scene->SetGfxScene(gfxScene);
        for (int g = 0; g < kGroups; ++g) {
            HierarchyObjectPtr group = hierarchy->CreateObject("CHierarchyObject2D", "G" + std::to_string(g), scene);
            AddDrawables(group);
            for (int c = 0; c < kChildrenPerGroup; ++c)
                AddDrawables(hierarchy->CreateObject("CHierarchyObject2D", "C" + std::to_string(c), group));
        }
        hierarchy->LoadResources();
        flat.reserve(kRenumberDrawables);
        for (const HierarchyObjectPtr& object : AllObjects())
            if (CHierarchyObject2D* object2D = CHierarchyObject::From(object)->GetObject2DLink())
                for (const auto& gfx : object2D->GetGfx()) flat.push_back(gfx);
    }
    ~SceneFixture() { hierarchy->Finalize(); }

    void AddDrawables(const HierarchyObjectPtr& object) {
        CHierarchyObject2D* object2D = CHierarchyObject::From(object)->GetObject2DLink();
        for (int i = 0; i < kDrawablesPerObject; ++i) object2D->CreateCustom2D();
    }
    std::vector<HierarchyObjectPtr> AllObjects() {
        std::vector<HierarchyObjectPtr> objects;
        hierarchy->GetAllObjects(objects);
        return objects;
    }
    void Frame() {
        renderer->SetOrderNumber(1);
        hierarchy->PreRender();
        // The scene's pass lasts until the renderer has drawn it; left to
        // pile up, every frame would copy one more.
        renderer->ClearRenderPasses();
    }

    std::shared_ptr<IGfxRenderer> renderer;
    std::shared_ptr<CHierarchy> hierarchy;
    std::shared_ptr<IGfxScene2D> gfxScene;
    std::vector<std::shared_ptr<IGfxObject2D>> flat;
};

using benchengine::AllocationsPerRun;

// Clears every drawable's number, so only the measured runs can have given
// the ones a check finds.
void ClearOrders(SceneFixture& fixture) {
    for (const auto& gfx : fixture.flat) gfx->SetOrder(0);
}

// Whether every drawable holds a number of its own (none left at 0).
bool EveryDrawableNumbered(const SceneFixture& fixture) {
    std::vector<uint32_t> orders;
    for (const auto& gfx : fixture.flat) orders.push_back(gfx->GetOrder());
    std::sort(orders.begin(), orders.end());
    return orders.size() == kRenumberDrawables && orders.front() != 0 &&
           std::adjacent_find(orders.begin(), orders.end()) == orders.end();
}

void ReportPerDrawable(benchmark::State& state, double allocationsPerFrame) {
    state.counters["per_drawable"] = benchmark::Counter(
        kRenumberDrawables, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.counters["allocs_per_frame"] = benchmark::Counter(allocationsPerFrame);
}

// Each benchmark makes its own scene: the renderer it numbers through goes
// when the benchmark ends.
void BM_PreRenderRenumbering(benchmark::State& state) {
    benchengine::SEngineScope engine;
    SceneFixture fixture;
    fixture.Frame();
    fixture.Frame();  // warm-up
    const double allocations = AllocationsPerRun([&] { fixture.Frame(); });
    ClearOrders(fixture);
    for (auto _ : state) fixture.Frame();
    benchguard::BenchExpect(state, EveryDrawableNumbered(fixture), "the pre-render pass did not number every drawable");
    ReportPerDrawable(state, allocations);
}
BENCHMARK(BM_PreRenderRenumbering)->Unit(benchmark::kMicrosecond);

void BM_FlatRenumberingBaseline(benchmark::State& state) {
    benchengine::SEngineScope engine;
    SceneFixture fixture;
    auto renumber = [&] {
        uint32_t next = 1;
        for (const auto& gfx : fixture.flat) gfx->SetOrder(next++);
        benchmark::DoNotOptimize(next);
    };
    const double allocations = AllocationsPerRun(renumber);
    ClearOrders(fixture);
    for (auto _ : state) renumber();
    benchguard::BenchExpect(state,
                            EveryDrawableNumbered(fixture) && fixture.flat.back()->GetOrder() == kRenumberDrawables,
                            "the flat list was not numbered");
    ReportPerDrawable(state, allocations);
}
BENCHMARK(BM_FlatRenumberingBaseline)->Unit(benchmark::kMicrosecond);

}  // namespace

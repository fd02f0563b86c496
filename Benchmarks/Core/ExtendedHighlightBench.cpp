// The extended highlight's geometry per PreRender against plain C++: a
// shown highlight with 10, 100 and 1,000 spots on a grid over the screen
// (each spot on its own widget), its darkness cut into rectangles and the
// quads of spots and rectangles written into the null renderer's custom
// drawable in place; against a memcpy of the same vertex bytes (4 vertices
// of 32 bytes a quad).
//
// Release build, this machine (shared with other builds), medians of three
// in one run: 5.05 us for 10 spots (41 quads), 53.6 us for 100 (401) and
// 716 us for 1,000 (4,001), against 0.085 us, 1.55 us and 18.8 us for the
// memcpy of their vertex bytes. A third of the time is the cut (each band
// that has a height looks at every spot), a quarter the drawable's
// per-vertex calls and a tenth the sort of the spots' edges.

#include "Benchmarks/Support/BenchGuard.h"
#include "Benchmarks/Support/NullRendererHost.h"
#include "Core/Source/GameObjects/Highlight/HighLightEx.h"
#include "Core/Source/GameObjects/Highlight/HighLightSpot.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/Morl.h"
#include "Core/Source/Objects/NonWideScene2D.h"
#include "Core/Source/RendererFactory.h"
#include "Core/Source/Widgets/Widget.h"
#include "NewRenderer/Source/Interfaces/2D/GfxCustom2D.h"
#include "NewRenderer/Source/Interfaces/GfxRenderer.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

namespace {

using namespace zk;
using benchguard::BenchExpect;

template <class T>
std::shared_ptr<T> HlBenchMake(CHierarchy& hierarchy, const char* className, const std::string& name,
                               const HierarchyObjectPtr& parent) {
    return rtti_pointer_cast<T>(std::static_pointer_cast<CRttiClass>(hierarchy.CreateObject(className, name, parent)));
}

struct HlBenchScene {
    explicit HlBenchScene(int spots) {
        SetRendererFactory(&benchguard::CreateNullBenchRenderer);
        CreateRenderer(&host, nullptr);
        hierarchy = root.CreateHierarchy(false, false);
        HierarchyObjectPtr scene =
            hierarchy->CreateObject(CNonWideScene2D::GetStaticTypeInfo(), "Scene", hierarchy->GetRoot());
        highlight = HlBenchMake<CHighLightEx>(*hierarchy, "CHighLightEx", "Highlight", scene);
        if (!highlight) return;
        // A grid of cells of the screen's aspect, a spot in each of the
        // first cells, a third of a cell across.
        const int columns = static_cast<int>(std::ceil(std::sqrt(spots * 4.0 / 3.0)));
        const int rows = (spots + columns - 1) / columns;
        const float cellW = 1024.0f / static_cast<float>(columns), cellH = 768.0f / static_cast<float>(rows);
        for (int i = 0; i < spots; ++i) {
            auto target = HlBenchMake<CWidget>(*hierarchy, "CWidget", "Target" + std::to_string(i), scene);
            auto spot = HlBenchMake<CHighLightSpot>(*hierarchy, "CHighLightSpot", "Spot" + std::to_string(i),
                                                    highlight->GetObjectSelf());
            if (!target || !spot) return;
            target->SetPosition(vec2{(static_cast<float>(i % columns) + 0.5f) * cellW,
                                     (static_cast<float>(i / columns) + 0.5f) * cellH});
            spot->m_Target = target->GetSelf();
            spot->m_Radius = std::min(cellW, cellH) / 6.0f;
        }
        highlight->Invoke();
        highlight->PreRender();
        overlay = dynamic_cast<CGfxCustom2D*>(highlight->GetOverlay().get());
    }
    ~HlBenchScene() {
        overlay = nullptr;
        highlight.reset();
        hierarchy->Finalize();
        hierarchy.reset();
        ReleaseRenderer();
    }

    benchguard::CNullBenchHost host;
    CMorl root;
    std::shared_ptr<CHierarchy> hierarchy;
    std::shared_ptr<CHighLightEx> highlight;
    CGfxCustom2D* overlay = nullptr;
};

void BM_ExtendedHighlightPreRender(benchmark::State& state) {
    const int spots = static_cast<int>(state.range(0));
    HlBenchScene scene(spots);
    if (!BenchExpect(state, scene.overlay != nullptr, "no overlay")) return;
    if (!BenchExpect(state, scene.highlight->GetSpots().size() == size_t(spots), "spots missing")) return;
    for (auto _ : state) scene.highlight->PreRender();
    const int quads = scene.overlay->GetPrimitiveCount() / 2;
    state.counters["quads"] = quads;
    state.counters["rects"] = quads - spots;
}
BENCHMARK(BM_ExtendedHighlightPreRender)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

// The baseline: the vertex bytes of the same quads copied once.
void BM_ExtendedHighlightBaselineMemcpy(benchmark::State& state) {
    const int spots = static_cast<int>(state.range(0));
    size_t quads = 0;
    {
        HlBenchScene scene(spots);
        if (!BenchExpect(state, scene.overlay != nullptr, "no overlay")) return;
        quads = static_cast<size_t>(scene.overlay->GetPrimitiveCount() / 2);
    }
    std::vector<CGfxCustom2D::SVertex> source(4 * quads), target(4 * quads);
    for (size_t i = 0; i < source.size(); ++i) source[i] = {float(i), float(i), 0.0f, 0xFFFFFFFFu, 0.5f, 0.5f, 0, 0};
    for (auto _ : state) {
        std::memcpy(target.data(), source.data(), source.size() * sizeof(CGfxCustom2D::SVertex));
        benchmark::DoNotOptimize(target.data());
        benchmark::ClobberMemory();
    }
    state.counters["quads"] = static_cast<double>(quads);
}
BENCHMARK(BM_ExtendedHighlightBaselineMemcpy)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace

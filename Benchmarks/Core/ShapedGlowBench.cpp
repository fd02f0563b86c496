// The shaped glow's rebuild against plain C++: the frame band and the glow
// rings of an outline of 100 and of 1,000 points (a circle of radius 200)
// built into the null renderer's custom drawables, against one Clipper
// offset of the same polygon alone, the operation each ring repeats.
//
// Release build, this machine (shared with other builds), medians of three:
// 1.39 ms for 100 points and 3.29 ms for 1,000 (five rings each) against
// 43 us and 1.70 ms for one offset. The rings' ear clipping dominates the
// small outline, Clipper's offsets the large one; a glow rebuilds only when
// its outline or a setting changes, never per frame.

#include "Benchmarks/Support/BenchGuard.h"
#include "Benchmarks/Support/NullRendererHost.h"
#include "Core/Source/GameObjects/ShapedGlow.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/Morl.h"
#include "Core/Source/Objects/NonWideScene2D.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/RendererFactory.h"
#include "NewRenderer/Source/Interfaces/2D/PolygonHelpers.h"
#include "NewRenderer/Source/Interfaces/GfxRenderer.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

namespace {

using namespace zk;
using benchguard::BenchExpect;

std::vector<vec2> GlowBenchCircle(int points) {
    std::vector<vec2> circle;
    for (int i = 0; i < points; ++i) {
        const float angle = 6.2831853f * static_cast<float>(i) / static_cast<float>(points);
        circle.push_back(vec2{250.0f + 200.0f * std::cos(angle), 250.0f + 200.0f * std::sin(angle)});
    }
    return circle;
}

struct GlowScene {
    explicit GlowScene(int points) {
        SetRendererFactory(&benchguard::CreateNullBenchRenderer);
        CreateRenderer(&host, nullptr);
        hierarchy = root.CreateHierarchy(false, false);
        HierarchyObjectPtr scene =
            hierarchy->CreateObject(CNonWideScene2D::GetStaticTypeInfo(), "Scene", hierarchy->GetRoot());
        glow = rtti_pointer_cast<CShapedGlow>(
            std::static_pointer_cast<CRttiClass>(hierarchy->CreateObject("CShapedGlow", "Glow", scene)));
        if (!glow) return;
        std::vector<vec2> polygon = GlowBenchCircle(points);
        glow->GetClassTypeInfo()->FindField("Polygon")->SetValue(glow.get(), &polygon, 0);
    }
    ~GlowScene() {
        glow.reset();
        hierarchy->Finalize();
        hierarchy.reset();
        ReleaseRenderer();
    }

    benchguard::CNullBenchHost host;
    CMorl root;
    std::shared_ptr<CHierarchy> hierarchy;
    std::shared_ptr<CShapedGlow> glow;
};

void BM_ShapedGlowRebuild(benchmark::State& state) {
    GlowScene scene(static_cast<int>(state.range(0)));
    if (!BenchExpect(state, scene.glow != nullptr, "no glow")) return;
    scene.glow->RebuildGlow();
    if (!BenchExpect(state, scene.glow->GetGlowRingCount() > 0 && scene.glow->GetFrameGfx(), "nothing was built"))
        return;
    for (auto _ : state) scene.glow->RebuildGlow();
    state.counters["rings"] = scene.glow->GetGlowRingCount();
}
BENCHMARK(BM_ShapedGlowRebuild)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

void BM_ShapedGlowBaselineOffset(benchmark::State& state) {
    const std::vector<vec2> polygon = GlowBenchCircle(static_cast<int>(state.range(0)));
    std::vector<std::vector<vec2>> out;
    for (auto _ : state) {
        out.clear();
        OffsetPolygon(polygon, out, 30);
        benchmark::DoNotOptimize(out.data());
    }
    BenchExpect(state, out.size() == 1, "the offset made no polygon");
}
BENCHMARK(BM_ShapedGlowBaselineOffset)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace

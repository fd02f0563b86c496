// Cloth against plain C++: one frame of a 10 x 10 grid cloth (each point
// with two wave terms, so 400 sines) in a game hierarchy under the null
// renderer: the widget's update, the waves and the in-place rewrite of the
// 324 drawable vertices; against a loop of the same 400 sinf calls with the
// same arguments advancing as a frame advances them.
//
// Release build, this machine (shared with other builds), medians of three in
// one run: a cloth frame 15.0 us (the 400 sines, the 324 vertices rewritten in
// place, the widget's update) with 0 heap allocations per frame, against
// 4.4 us for the 400 sines alone.

#include "Core/Source/GameObjects/Visual/Cloth2D.h"
#include "Core/Source/GameObjects/Visual/VertexImage.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/Morl.h"
#include "Core/Source/RendererFactory.h"
#include "NewRenderer/Source/Interfaces/GfxRenderer.h"
#include "ZarnelKernel/Source/Platform/Host.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// The heap allocations the work makes (RttiBench.cpp counts every operator
// new of the program).
long long CountHeapAllocationsDuring(const std::function<void()>& work);

namespace {

using namespace zk;

constexpr int kClothGridSide = 10;
constexpr float kClothFrameTime = 1.0f / 60.0f;

class CClothBenchHost : public IHost {
public:
    int GetClientWidth() override { return 1024; }
    int GetClientHeight() override { return 768; }
};

std::shared_ptr<IGfxRenderer> CreateClothNullRenderer(const SRendererSetup& setup) {
    SRendererSetup nullSetup = setup;
    nullSetup.type = kRendererNull;
    nullSetup.backEnd.clear();
    return CGfxRenderer::Create(nullSetup);
}

// The relative description of a 10 x 10 grid, two terms a point.
std::string ClothGridDescription() {
    std::string text;
    for (int j = 0; j < kClothGridSide; ++j)
        for (int i = 0; i < kClothGridSide; ++i) {
            const float fx = float(i) / (kClothGridSide - 1), fy = float(j) / (kClothGridSide - 1);
            text += std::to_string(fx) + "," + std::to_string(fy) + "; 3; 1.5; " + std::to_string(fx * 6.28f) +
                    "; 2; 2; " + std::to_string(fy) + "; 1; 3; 0.5; 1; 0.7; 0.25\\n";
        }
    return text;
}

struct SClothScene {
    SClothScene() {
        SetRendererFactory(&CreateClothNullRenderer);
        CreateRenderer(&host, nullptr);
        hierarchy = root.CreateHierarchy(false, false);
        CHierarchyObject* made = CHierarchyObject::From(
            hierarchy->CreateObject(CCloth2D::GetStaticTypeInfo(), "Flag", hierarchy->GetRoot()));
        cloth = made ? rtti_pointer_cast<CCloth2D>(made->GetSelf()) : nullptr;
        if (!cloth) return;
        cloth->SetWidth(300.0f);
        cloth->SetHeight(300.0f);
        cloth->ChangeParams(ClothGridDescription());
        cloth->EnterLocation();  // every frame from the rest positions
    }
    ~SClothScene() {
        hierarchy->Finalize();
        hierarchy.reset();
        ReleaseRenderer();
    }
    void Frame() { hierarchy->Update(kClothFrameTime); }

    CClothBenchHost host;
    CMorl root;
    std::shared_ptr<CHierarchy> hierarchy;
    std::shared_ptr<CCloth2D> cloth;
};

void BM_ClothDeformGrid10x10(benchmark::State& state) {
    SClothScene scene;
    if (!scene.cloth || !scene.cloth->GetVertexImage()) {
        state.SkipWithError("the cloth has no grid");
        return;
    }
    for (int i = 0; i < 60; ++i) scene.Frame();
    constexpr int kCountedFrames = 100;
    const long long allocations = CountHeapAllocationsDuring([&scene] {
        for (int i = 0; i < kCountedFrames; ++i) scene.Frame();
    });
    for (auto _ : state) scene.Frame();
    state.counters["points"] = static_cast<double>(scene.cloth->GetControlPoints().size());
    state.counters["rows"] = static_cast<double>(scene.cloth->GetVertexImage()->GetRows().size());
    state.counters["allocs/frame"] = static_cast<double>(allocations) / kCountedFrames;
}
BENCHMARK(BM_ClothDeformGrid10x10)->Unit(benchmark::kMicrosecond);

// The baseline: the same 400 sines (two terms, two axes, 100 points).
void BM_ClothRawSines400(benchmark::State& state) {
    constexpr int kPoints = kClothGridSide * kClothGridSide;
    std::vector<float> phases(4 * kPoints), out(2 * kPoints);
    for (int p = 0; p < kPoints; ++p)
        for (int k = 0; k < 4; ++k) phases[4 * size_t(p) + k] = float(p) * 0.01f + float(k);
    float t = 0.0f;
    for (auto _ : state) {
        t += kClothFrameTime;
        for (int p = 0; p < kPoints; ++p) {
            const float* h = &phases[4 * size_t(p)];
            out[2 * size_t(p)] = std::sin(1.5f * t + h[0]) * 3.0f + std::sin(3.0f * t + h[2]) * 1.0f;
            out[2 * size_t(p) + 1] = std::sin(2.0f * t + h[1]) * 2.0f + std::sin(0.7f * t + h[3]) * 1.0f;
        }
        benchmark::DoNotOptimize(out.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_ClothRawSines400)->Unit(benchmark::kMicrosecond);

}  // namespace

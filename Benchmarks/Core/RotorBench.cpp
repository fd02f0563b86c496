// One frame of a moving rotor: the ring layout of 100 cards (ring distance,
// draw order, the interpolated keyframe, four pictures' colours, sizes and
// perspective matrices and the clickable quad of each), against a loop of
// 100 products of 4x4 matrices.
//
// Release build, this machine (shared with other builds), medians of three:
// the layout of 100 cards 32 us a frame (320 ns a card), against 1.1 us for
// the 100 products. A card takes about fifteen matrix products (its base
// matrix, one more pair for each of its four pictures and its clickable
// quad), its sines and cosines and the pictures' setters: about 30 products'
// worth, well inside a frame.

#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/HierarchyAndObjects/Transform2DMath.h"
#include "Core/Source/Morl.h"
#include "Core/Source/RendererFactory.h"
#include "Core/Source/Widgets/Rotor.h"
#include "Core/Source/Widgets/RotorElement.h"
#include "NewRenderer/Source/Interfaces/GfxRenderer.h"
#include "ZarnelKernel/Source/Platform/Host.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

using namespace zk;

constexpr int kRotorBenchSlots = 100;

class CRotorBenchHost : public IHost {
public:
    int GetClientWidth() override { return 1024; }
    int GetClientHeight() override { return 768; }
};

std::shared_ptr<IGfxRenderer> CreateRotorBenchRenderer(const SRendererSetup& setup) {
    SRendererSetup nullSetup = setup;
    nullSetup.type = kRendererNull;
    nullSetup.backEnd.clear();
    return CGfxRenderer::Create(nullSetup);
}

// A rotor of 400 x 300 with 100 elements: with two side rows, 100 slots.
struct RotorBenchScene {
    RotorBenchScene() {
        SetRendererFactory(&CreateRotorBenchRenderer);
        CreateRenderer(&host, nullptr);
        hierarchy = root.CreateHierarchy(false, false);
        CHierarchyObject* made =
            CHierarchyObject::From(hierarchy->CreateObject(CRotor::GetStaticTypeInfo(), "Ring", hierarchy->GetRoot()));
        rotor = made ? rtti_pointer_cast<CRotor>(made->GetSelf()) : nullptr;
        if (!rotor) return;
        rotor->SetWidth(400.0f);
        rotor->SetHeight(300.0f);
        for (int i = 0; i < kRotorBenchSlots; ++i)
            hierarchy->CreateObject(CRotorElement::GetStaticTypeInfo(), "Elements_" + std::to_string(i),
                                    rotor->GetObjectSelf());
        rotor->BuildKeyframes();
        rotor->RebuildElements();
    }
    ~RotorBenchScene() {
        rotor.reset();
        hierarchy->Finalize();
        hierarchy.reset();
        ReleaseRenderer();
    }

    CRotorBenchHost host;
    CMorl root;  // the classes were registered at start-up
    std::shared_ptr<CHierarchy> hierarchy;
    std::shared_ptr<CRotor> rotor;
};

void BM_RotorRingLayout100(benchmark::State& state) {
    RotorBenchScene scene;
    if (!scene.rotor || scene.rotor->GetSlots().size() != size_t(kRotorBenchSlots)) {
        state.SkipWithError("no rotor of 100 slots");
        return;
    }
    float position = 0.0f;
    for (auto _ : state) {
        // A ring in motion: a new position every frame.
        position += 0.0173f;
        scene.rotor->SetCurrentPosition(position);
    }
    state.counters["position"] = scene.rotor->GetCurrentPosition();
    state.SetItemsProcessed(state.iterations() * kRotorBenchSlots);
}
BENCHMARK(BM_RotorRingLayout100);

// Baseline: 100 products of 4x4 matrices a frame.
void BM_RotorBaselineMatrixProducts100(benchmark::State& state) {
    matrix4 step = Matrix4::MakeRotationZ(0.001f);
    matrix4 accumulated = Matrix4::Identity();
    for (auto _ : state) {
        for (int i = 0; i < kRotorBenchSlots; ++i) {
            accumulated = accumulated * step;
            benchmark::DoNotOptimize(accumulated);
        }
    }
    state.counters["m0"] = accumulated.m[0];
    state.SetItemsProcessed(state.iterations() * kRotorBenchSlots);
}
BENCHMARK(BM_RotorBaselineMatrixProducts100);

}  // namespace

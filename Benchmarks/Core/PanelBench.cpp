// Panels against plain C++: the per-frame Update of 2,000 idle panels (each
// with its image, nothing playing) against an empty virtual call on 2,000
// objects, with the heap allocations per frame once warm; and 10,000 panels
// created by class name through the registry's factory against
// std::make_shared of the same class.
//
// Release build, this machine (shared with other builds), medians of three in
// one run: the idle update 52 us for 2,000 panels (26 ns a panel: the 2D
// object's update, the image's update and the panel's two animation flags)
// against 0.8 us for the empty virtual calls, with 0 heap allocations per
// frame; 10,000 panels by class name 18 ms against 23 ms for make_shared of
// the same class (both about 2 us a panel, the constructor of a 2D object of
// about 600 bytes and its first touch; the registry's look-up by name is
// lost in it).

#include "Benchmarks/Support/BenchGuard.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/Morl.h"
#include "Core/Source/Objects/NonWideScene2D.h"
#include "Core/Source/RTTI/RttiSystem.h"
#include "Core/Source/RendererFactory.h"
#include "Core/Source/Widgets/Panel.h"
#include "NewRenderer/Source/Interfaces/GfxRenderer.h"
#include "ZarnelKernel/Source/Platform/Host.h"

#include <benchmark/benchmark.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

// The heap allocations the work makes (RttiBench.cpp counts every operator
// new of the program).
long long CountHeapAllocationsDuring(const std::function<void()>& work);

namespace {

using namespace zk;

constexpr int kIdlePanels = 2000;
constexpr int kCreatedPanels = 10000;
constexpr float kFrameTime = 1.0f / 60.0f;

class CPanelBenchHost : public IHost {
public:
    int GetClientWidth() override { return 1024; }
    int GetClientHeight() override { return 768; }
};

std::shared_ptr<IGfxRenderer> CreateNullRenderer(const SRendererSetup& setup) {
    SRendererSetup nullSetup = setup;
    nullSetup.type = kRendererNull;
    nullSetup.backEnd.clear();
    return CGfxRenderer::Create(nullSetup);
}

// A scene of idle panels, each showing a texture, under the null renderer.
struct IdlePanels {
    IdlePanels() {
        SetRendererFactory(&CreateNullRenderer);
        CreateRenderer(&host, nullptr);
        hierarchy = root.CreateHierarchy(false, false);
        HierarchyObjectPtr scene =
            hierarchy->CreateObject(CNonWideScene2D::GetStaticTypeInfo(), "Scene", hierarchy->GetRoot());
        for (int i = 0; i < kIdlePanels; ++i) {
            CHierarchyObject* made = CHierarchyObject::From(
                hierarchy->CreateObject(CPanel::GetStaticTypeInfo(), "Panel" + std::to_string(i), scene));
            auto panel = made ? rtti_pointer_cast<CPanel>(made->GetSelf()) : nullptr;
            if (!panel) continue;
            panel->SetTextureName("panel" + std::to_string(i % 16) + ".png");
            panels.push_back(panel.get());
        }
    }
    ~IdlePanels() {
        panels.clear();
        hierarchy->Finalize();
        hierarchy.reset();
        ReleaseRenderer();
    }
    void Frame() {
        for (CPanel* panel : panels) panel->Update(kFrameTime);
    }

    CPanelBenchHost host;
    CMorl root;
    std::shared_ptr<CHierarchy> hierarchy;
    std::vector<CPanel*> panels;
};

void BM_PanelUpdateIdle2000(benchmark::State& state) {
    IdlePanels scene;
    for (int i = 0; i < 100; ++i) scene.Frame();
    constexpr int kCountedFrames = 100;
    const long long allocations = CountHeapAllocationsDuring([&scene] {
        for (int i = 0; i < kCountedFrames; ++i) scene.Frame();
    });
    for (auto _ : state) scene.Frame();
    // An update without an image stops early: every panel must have one.
    size_t imaged = 0;
    for (const CPanel* panel : scene.panels) imaged += panel->GetImage() ? 1 : 0;
    benchguard::BenchExpect(state, scene.panels.size() == kIdlePanels && imaged == kIdlePanels,
                            "the 2,000 panels with their images were not made");
    state.counters["panels"] = static_cast<double>(scene.panels.size());
    state.counters["allocs/frame"] = static_cast<double>(allocations) / kCountedFrames;
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(scene.panels.size()));
}
BENCHMARK(BM_PanelUpdateIdle2000)->Unit(benchmark::kMicrosecond);

// The baseline: one virtual call per object that does nothing.
struct SUpdatable {
    virtual ~SUpdatable() = default;
    virtual void Update(float timeStep) = 0;
};
struct SIdle final : SUpdatable {
    void Update(float timeStep) override { benchmark::DoNotOptimize(timeStep); }
};
// The list's last object: the same empty update, counted, so the check knows
// every frame's calls reached the end of the list.
struct SCountedIdle final : SUpdatable {
    void Update(float timeStep) override {
        benchmark::DoNotOptimize(timeStep);
        ++calls;
    }
    int64_t calls = 0;
};

void BM_EmptyVirtualCall2000(benchmark::State& state) {
    std::vector<std::unique_ptr<SUpdatable>> owned;
    std::vector<SUpdatable*> objects;
    for (int i = 0; i + 1 < kIdlePanels; ++i) {
        owned.push_back(std::make_unique<SIdle>());
        objects.push_back(owned.back().get());
    }
    auto counted = std::make_unique<SCountedIdle>();
    objects.push_back(counted.get());
    for (auto _ : state) {
        benchmark::DoNotOptimize(objects.data());
        for (SUpdatable* object : objects) object->Update(kFrameTime);
    }
    benchguard::BenchExpect(state, objects.size() == kIdlePanels && counted->calls == state.iterations(),
                            "the calls did not reach the end of the 2,000 objects every frame");
    state.SetItemsProcessed(state.iterations() * kIdlePanels);
}
BENCHMARK(BM_EmptyVirtualCall2000)->Unit(benchmark::kMicrosecond);

void BM_CreatePanelsByClassName10000(benchmark::State& state) {
    CMorl root;
    std::vector<std::shared_ptr<CRttiClass>> made(kCreatedPanels);
    const std::string name = "Panel";
    const CClassTypeInfo* panelType = CPanel::GetStaticTypeInfo().get();
    size_t panels = 0;
    for (auto _ : state) {
        for (std::shared_ptr<CRttiClass>& object : made)
            CRTTISystem::FindType("CPanel", false)->CreateInstance(object, NewGuid(), name);
        benchmark::DoNotOptimize(made.data());
        state.PauseTiming();
        panels = 0;
        for (const std::shared_ptr<CRttiClass>& object : made)
            panels += object && object->GetClassTypeInfoRaw() == panelType ? 1 : 0;
        for (std::shared_ptr<CRttiClass>& object : made) object.reset();
        state.ResumeTiming();
    }
    benchguard::BenchExpect(state, panels == kCreatedPanels, "the registry did not make the 10,000 panels");
    state.SetItemsProcessed(state.iterations() * kCreatedPanels);
}
BENCHMARK(BM_CreatePanelsByClassName10000)->Unit(benchmark::kMillisecond);

void BM_MakeSharedPanels10000(benchmark::State& state) {
    CMorl root;
    std::vector<std::shared_ptr<CPanel>> made(kCreatedPanels);
    const CClassTypeInfo* panelType = CPanel::GetStaticTypeInfo().get();
    size_t panels = 0;
    for (auto _ : state) {
        for (std::shared_ptr<CPanel>& object : made) object = std::make_shared<CPanel>();
        benchmark::DoNotOptimize(made.data());
        state.PauseTiming();
        panels = 0;
        for (const std::shared_ptr<CPanel>& object : made)
            panels += object && object->GetClassTypeInfoRaw() == panelType && object.use_count() == 1 ? 1 : 0;
        for (std::shared_ptr<CPanel>& object : made) object.reset();
        state.ResumeTiming();
    }
    benchguard::BenchExpect(state, panels == kCreatedPanels, "make_shared did not make the 10,000 panels");
    state.SetItemsProcessed(state.iterations() * kCreatedPanels);
}
BENCHMARK(BM_MakeSharedPanels10000)->Unit(benchmark::kMillisecond);

}  // namespace

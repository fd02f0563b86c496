// Swaying objects against plain C++: one frame of a scene of 1,000 wavers,
// each driving one element that moves one 2D object along x (the hierarchy's
// update: the wave time, the queue, the amplitude easing, the three sines and
// the element's move of its target), against a raw loop of the same 3,000
// std::sin evaluations and the same 1,000 position writes.
//
// Release build, this machine (shared with other builds), medians of three in
// one run: a frame of 1,000 wavers 239 us (about 240 ns a waver: its update,
// the element's move of its target with the change report and the subtree
// marking), against 33.5 us for the raw sines and writes.

#include "Benchmarks/Support/BenchGuard.h"
#include "Core/Source/GameObjects/Visual/Wavers.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/HierarchyAndObjects/HierarchyObject2D.h"
#include "Core/Source/Morl.h"
#include "Core/Source/Objects/NonWideScene2D.h"
#include "Core/Source/RTTI/Property.h"
#include "ZarnelKernel/Source/Utilities/Random.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace zk;

constexpr int kBenchWavers = 1000;
constexpr float kWaverFrameTime = 1.0f / 60.0f;

template <class T>
std::shared_ptr<T> MadeAs(const HierarchyObjectPtr& object) {
    CHierarchyObject* made = CHierarchyObject::From(object);
    return made ? rtti_pointer_cast<T>(made->GetSelf()) : nullptr;
}

// A game scene of 1,000 lanterns, each swayed by its own waver.
struct SWaverScene {
    SWaverScene() {
        SRand(2024);
        hierarchy = root.CreateHierarchy(false, false);
        HierarchyObjectPtr scene =
            hierarchy->CreateObject(CNonWideScene2D::GetStaticTypeInfo(), "Scene", hierarchy->GetRoot());
        for (int i = 0; i < kBenchWavers; ++i) {
            const std::string index = std::to_string(i);
            auto lantern = MadeAs<CHierarchyObject2D>(
                hierarchy->CreateObject(CHierarchyObject2D::GetStaticTypeInfo(), "Lantern" + index, scene));
            auto waver = MadeAs<CWaver>(hierarchy->CreateObject(CWaver::GetStaticTypeInfo(), "Waver" + index, scene));
            if (!lantern || !waver) continue;
            HierarchyObjectPtr list =
                hierarchy->CreateObject(CHierarchyObject::GetStaticTypeInfo(), "Objects", waver->GetObjectSelf());
            auto element =
                MadeAs<CWaverElement>(hierarchy->CreateObject(CWaverElement::GetStaticTypeInfo(), "E", list));
            if (!element) continue;
            element->SetObject(lantern);
            for (const auto& [name, value] :
                 {std::pair<const char*, float>{"Amplitude", 12.0f}, {"Randomize", 0.5f}, {"Frequency", 0.8f}})
                if (auto property = waver->FindProperty(name, "")) property->SetFloat(value);
            if (auto x = waver->FindProperty("Affect.X", "")) x->SetBool(true);
            element->OnLoad();
            waver->OnLoad();
            lanterns.push_back(lantern);
            ++wavers;
        }
    }
    ~SWaverScene() { hierarchy->Finalize(); }
    void Frame() { hierarchy->Update(kWaverFrameTime); }

    CMorl root;
    std::shared_ptr<CHierarchy> hierarchy;
    int wavers = 0;
    std::vector<std::shared_ptr<CHierarchyObject2D>> lanterns;
};

void BM_WaverFrame1000(benchmark::State& state) {
    SWaverScene scene;
    for (int i = 0; i < 100; ++i) scene.Frame();
    const float xBefore = scene.lanterns.empty() ? 0.0f : scene.lanterns.back()->GetPosition().x;
    for (auto _ : state) scene.Frame();
    benchguard::BenchExpect(state, scene.wavers == kBenchWavers && scene.lanterns.back()->GetPosition().x != xBefore,
                            "the wavers did not sway their lanterns");
    state.counters["wavers"] = static_cast<double>(scene.wavers);
    state.SetItemsProcessed(state.iterations() * scene.wavers);
}
BENCHMARK(BM_WaverFrame1000)->Unit(benchmark::kMicrosecond);

// The baseline: the same three sines per waver and one write of x each.
void BM_WaverRawSines1000(benchmark::State& state) {
    std::vector<float> time(kBenchWavers), phases(2 * kBenchWavers), x(kBenchWavers);
    Random random(2024);
    for (float& phase : phases) phase = static_cast<float>(random.Next()) / 32768.0f * 6.2831853f;
    for (auto _ : state) {
        for (int i = 0; i < kBenchWavers; ++i) {
            time[i] += 0.8f * kWaverFrameTime;
            const float c = time[i] * 6.2831853f;
            const float s = 0.5f * std::sin(0.5f * c + phases[2 * i]) + std::sin(c) +
                            0.25f * std::sin(0.33333f * c + phases[2 * i + 1]);
            x[i] = 10.0f + s * (1.0f / 1.75f) * 12.0f;
        }
        benchmark::DoNotOptimize(x.data());
        benchmark::ClobberMemory();
    }
    // The last waver's time and x, worked out again from the frames run.
    const int last = kBenchWavers - 1;
    const float expectedTime = static_cast<float>(state.iterations()) * 0.8f * kWaverFrameTime;
    const float c = time[last] * 6.2831853f;
    const float s = 0.5f * std::sin(0.5f * c + phases[2 * last]) + std::sin(c) +
                    0.25f * std::sin(0.33333f * c + phases[2 * last + 1]);
    benchguard::BenchExpect(
        state,
        std::fabs(time[last] - expectedTime) <= 1e-2f * expectedTime && x[last] == 10.0f + s * (1.0f / 1.75f) * 12.0f,
        "the raw sines were not evaluated every frame");
    state.SetItemsProcessed(state.iterations() * kBenchWavers);
}
BENCHMARK(BM_WaverRawSines1000)->Unit(benchmark::kMicrosecond);

}  // namespace

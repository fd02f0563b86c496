// Counting delays against plain C++: 10,000 delay actions counting down in
// one frame, walked by the hierarchy's own update (the frame a game runs)
// and called directly, against a loop decrementing 10,000 floats; and the
// bytes one delay object takes against a plain record of the same fields.

#include "Core/Source/GameObjects/Actions/DelayAction.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/Morl.h"
#include "Core/Source/RTTI/Property.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace zk;

constexpr int kDelays = 10000;
// Small enough that no delay runs out while the benchmark runs.
constexpr float kFrameStep = 1e-6f;

// The fields a delay keeps, as a plain record.
struct SPlainDelay {
    float delay;
    float intervalConst;
    float intervalVar;
    int replayNumber;
    float timeLeftToFire;
    int replaysLeft;
    uint32_t flags;
};

struct DelayScene {
    DelayScene() {
        hierarchy = root.CreateHierarchy(false, false);
        HierarchyObjectPtr top = hierarchy->CreateObject(CHierarchyObject::GetStaticTypeInfo(), "Top", nullptr);
        for (int i = 0; i < kDelays; ++i) {
            HierarchyObjectPtr made =
                hierarchy->CreateObject(CDelayAction::GetStaticTypeInfo(), "Delay" + std::to_string(i), top);
            CHierarchyObject* object = CHierarchyObject::From(made);
            auto delay = object ? rtti_pointer_cast<CDelayAction>(object->GetSelf()) : nullptr;
            if (!delay) continue;
            if (auto property = delay->FindProperty("Delay", std::string())) property->SetString("1000000");
            delay->FireAction();
            if (delay->IsCounting()) delays.push_back(delay);
        }
    }
    ~DelayScene() {
        delays.clear();
        hierarchy->Finalize();
    }
    CMorl root;
    std::shared_ptr<CHierarchy> hierarchy;
    std::vector<std::shared_ptr<CDelayAction>> delays;
};

void BM_DelayActionsFrameThroughTheHierarchy10000(benchmark::State& state) {
    DelayScene scene;
    if (scene.delays.size() != kDelays) {
        state.SkipWithError("the delays were not built");
        return;
    }
    for (auto _ : state) scene.hierarchy->Update(kFrameStep);
    state.SetItemsProcessed(state.iterations() * kDelays);
}
BENCHMARK(BM_DelayActionsFrameThroughTheHierarchy10000)->Unit(benchmark::kMicrosecond);

void BM_DelayActionsUpdatedDirectly10000(benchmark::State& state) {
    DelayScene scene;
    if (scene.delays.size() != kDelays) {
        state.SkipWithError("the delays were not built");
        return;
    }
    for (auto _ : state)
        for (const auto& delay : scene.delays) delay->Update(kFrameStep);
    state.SetItemsProcessed(state.iterations() * kDelays);
}
BENCHMARK(BM_DelayActionsUpdatedDirectly10000)->Unit(benchmark::kMicrosecond);

// The baseline: 10,000 floats counted down, with the same test for zero.
void BM_FloatDecrements10000(benchmark::State& state) {
    std::vector<float> left(kDelays, 1000000.0f);
    int expired = 0;
    for (auto _ : state) {
        for (float& value : left) {
            value -= kFrameStep;
            expired += value <= 0.0f;
        }
        benchmark::DoNotOptimize(left.data());
        benchmark::ClobberMemory();
    }
    benchmark::DoNotOptimize(expired);
    state.SetItemsProcessed(state.iterations() * kDelays);
}
BENCHMARK(BM_FloatDecrements10000)->Unit(benchmark::kMicrosecond);

void BM_DelayActionBytes(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(sizeof(CDelayAction));
    state.counters["delay object"] = static_cast<double>(sizeof(CDelayAction));
    state.counters["plain record"] = static_cast<double>(sizeof(SPlainDelay));
}
BENCHMARK(BM_DelayActionBytes);

}  // namespace

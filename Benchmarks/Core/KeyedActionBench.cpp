// Keyed value actions against plain C++: 10,000 float actions, each under a
// track driving the "Width" of its own 2D object, stepped for one frame by
// the hierarchy's update (the frame a game runs) and called directly, against
// the same lerps done on 10,000 floats of a plain array.
//
// Release build, shared machine, medians of three in one run: a frame
// through the hierarchy 5.3 ms (the walk over 30,000 objects and the
// actions), the actions called directly 2.9 ms (about 290 ns an action:
// each write goes through the target's property, a variant and the
// object's change notice, as the actions are specified to), against 4.7 us
// for the plain lerps.

#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/HierarchyAndObjects/HierarchyObject2D.h"
#include "Core/Source/Morl.h"
#include "Core/Source/Objects/Action.h"
#include "Core/Source/Objects/Track.h"
#include "Core/Source/RTTI/Property.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace zk;

constexpr int kActions = 10000;
// Long enough that no action finishes while the benchmark runs.
constexpr float kActionSeconds = 1000000.0f;
constexpr float kFrameStep = 1e-3f;

template <class T>
std::shared_ptr<T> MakeKeyedBenchObject(CHierarchy& hierarchy, const char* className, const std::string& name,
                                        const HierarchyObjectPtr& parent) {
    CHierarchyObject* object = CHierarchyObject::From(hierarchy.CreateObject(className, name, parent));
    return object ? rtti_pointer_cast<T>(object->GetSelf()) : std::shared_ptr<T>();
}

struct ActionScene {
    ActionScene() {
        hierarchy = root.CreateHierarchy(false, false);
        HierarchyObjectPtr top = hierarchy->CreateObject(CHierarchyObject::GetStaticTypeInfo(), "Top", nullptr);
        for (int i = 0; i < kActions; ++i) {
            const std::string n = std::to_string(i);
            auto target = MakeKeyedBenchObject<CHierarchyObject2D>(*hierarchy, "CHierarchyObject2D", "Target" + n, top);
            auto track = MakeKeyedBenchObject<CTrack>(*hierarchy, "CTrack", "Track" + n, top);
            auto action =
                MakeKeyedBenchObject<CActionFloat>(*hierarchy, "CActionFloat", "Grow", track->GetObjectSelf());
            track->FindProperty("Object", std::string())->SetGuid(*target->GetGuid());
            track->FindProperty("Property", std::string())->SetString("Width");
            action->SetDuration(kActionSeconds);
            action->SetTarget(1000.0f);
            if (action->Start()) actions.push_back(action);
        }
    }
    ~ActionScene() {
        actions.clear();
        hierarchy->Finalize();
    }
    CMorl root;
    std::shared_ptr<CHierarchy> hierarchy;
    std::vector<std::shared_ptr<CActionFloat>> actions;
};

void BM_KeyedFloatActionsFrameThroughTheHierarchy10000(benchmark::State& state) {
    ActionScene scene;
    if (scene.actions.size() != kActions) {
        state.SkipWithError("the actions did not start");
        return;
    }
    for (auto _ : state) scene.hierarchy->Update(kFrameStep);
    state.SetItemsProcessed(state.iterations() * kActions);
}
BENCHMARK(BM_KeyedFloatActionsFrameThroughTheHierarchy10000)->Unit(benchmark::kMicrosecond);

void BM_KeyedFloatActionsUpdatedDirectly10000(benchmark::State& state) {
    ActionScene scene;
    if (scene.actions.size() != kActions) {
        state.SkipWithError("the actions did not start");
        return;
    }
    for (auto _ : state)
        for (const auto& action : scene.actions) action->Update(kFrameStep);
    state.SetItemsProcessed(state.iterations() * kActions);
}
BENCHMARK(BM_KeyedFloatActionsUpdatedDirectly10000)->Unit(benchmark::kMicrosecond);

// The baseline: the playing time advanced and the value lerped from its
// start to its target, member by member, over plain arrays.
void BM_DirectFloatLerps10000(benchmark::State& state) {
    std::vector<float> time(kActions, 0.0f), start(kActions, 100.0f), target(kActions, 1000.0f),
        value(kActions, 100.0f);
    for (auto _ : state) {
        for (int i = 0; i < kActions; ++i) {
            time[i] += kFrameStep;
            const float p = time[i] / kActionSeconds;
            value[i] = (1.0f - p) * start[i] + p * target[i];
        }
        benchmark::DoNotOptimize(value.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kActions);
}
BENCHMARK(BM_DirectFloatLerps10000)->Unit(benchmark::kMicrosecond);

}  // namespace

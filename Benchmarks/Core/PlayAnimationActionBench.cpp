// Play-animation actions against the scenario's own play call: 1,000 actions
// fired in one frame, each through the firing protocol (conditions, the
// target's class tested, the play, "OnFired"), against 1,000 direct
// CScenario::Play calls on the same scenarios. Every scenario has one track
// of two keys turning its own 2D object; both loops stop the 1,000
// scenarios again after playing them, so the stop is in both figures.
//
// Release build, this machine (shared with other builds), medians of three in
// one run: 1,000 actions fired and their scenarios stopped 1,078 us (about
// 0.45 us more an action than the direct call: the conditions walk, the
// reference looked up, the class tests and "OnFired"), against 629 us for
// 1,000 direct plays and stops.

#include "Core/Source/GameObjects/Actions/Animation/PlayAnimationAction.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/HierarchyAndObjects/HierarchyObject2D.h"
#include "Core/Source/Morl.h"
#include "Core/Source/Objects/Key.h"
#include "Core/Source/Objects/Scenario.h"
#include "Core/Source/Objects/Track.h"
#include "Core/Source/RTTI/Property.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace zk;

constexpr int kPlayAnimations = 1000;

template <class T>
std::shared_ptr<T> PlayAnimMadeAs(const HierarchyObjectPtr& made) {
    CHierarchyObject* object = CHierarchyObject::From(made);
    return object ? rtti_pointer_cast<T>(object->GetSelf()) : nullptr;
}

struct PlayAnimBenchScene {
    PlayAnimBenchScene() {
        hierarchy = root.CreateHierarchy(false, false);
        HierarchyObjectPtr top = hierarchy->CreateObject(CHierarchyObject::GetStaticTypeInfo(), "Top", nullptr);
        for (int i = 0; i < kPlayAnimations; ++i) Build(top, std::to_string(i));
    }
    ~PlayAnimBenchScene() {
        actions.clear();
        scenarios.clear();
        hierarchy->Finalize();
    }
    void Build(const HierarchyObjectPtr& top, const std::string& index) {
        auto sprite = PlayAnimMadeAs<CHierarchyObject2D>(
            hierarchy->CreateObject(CHierarchyObject2D::GetStaticTypeInfo(), "Sprite" + index, top));
        auto scenario =
            PlayAnimMadeAs<CScenario>(hierarchy->CreateObject(CScenario::GetStaticTypeInfo(), "Run" + index, top));
        if (!sprite || !scenario) return;
        auto track = PlayAnimMadeAs<CTrack>(
            hierarchy->CreateObject(CTrack::GetStaticTypeInfo(), "Turn", scenario->GetObjectSelf()));
        if (!track) return;
        track->SetObject(*sprite->GetGuid());
        track->FindProperty("Property", "")->SetString("Transformation.Rotation");
        for (float time : {0.0f, 2.0f}) {
            auto key = PlayAnimMadeAs<CKeyBaseFloat>(
                hierarchy->CreateObject(CKeyFloat::GetStaticTypeInfo(), "K", track->GetObjectSelf()));
            if (!key) return;
            key->SetTimeOffset(time);
            key->FindProperty("Position", "")->SetFloat(time);
        }
        auto action = PlayAnimMadeAs<CPlayAnimationAction>(
            hierarchy->CreateObject(CPlayAnimationAction::GetStaticTypeInfo(), "Play" + index, top));
        if (!action) return;
        action->m_Target = reference_ptr<CHierarchyObject>(scenario->GetSelf());
        scenarios.push_back(scenario);
        actions.push_back(action);
    }
    bool Ready() const {
        return static_cast<int>(actions.size()) == kPlayAnimations &&
               static_cast<int>(scenarios.size()) == kPlayAnimations;
    }
    void StopAll() {
        for (const auto& scenario : scenarios) scenario->Stop();
    }

    CMorl root;
    std::shared_ptr<CHierarchy> hierarchy;
    std::vector<std::shared_ptr<CScenario>> scenarios;
    std::vector<std::shared_ptr<CPlayAnimationAction>> actions;
};

void BM_PlayAnimationActionsFired1000(benchmark::State& state) {
    PlayAnimBenchScene scene;
    if (!scene.Ready()) {
        state.SkipWithError("the scenarios were not built");
        return;
    }
    int played = 0;
    for (auto _ : state) {
        for (const auto& action : scene.actions) played += action->FireAction();
        scene.StopAll();
    }
    if (played != state.iterations() * kPlayAnimations) state.SkipWithError("an action was not fired");
    state.SetItemsProcessed(state.iterations() * kPlayAnimations);
}
BENCHMARK(BM_PlayAnimationActionsFired1000)->Unit(benchmark::kMicrosecond);

// The baseline: the same scenarios played and stopped by direct calls.
void BM_ScenarioPlayCalledDirectly1000(benchmark::State& state) {
    PlayAnimBenchScene scene;
    if (!scene.Ready()) {
        state.SkipWithError("the scenarios were not built");
        return;
    }
    int played = 0;
    for (auto _ : state) {
        for (const auto& scenario : scene.scenarios) {
            scenario->Play();
            played += scenario->IsPlaying();
        }
        scene.StopAll();
    }
    if (played != state.iterations() * kPlayAnimations) state.SkipWithError("a scenario did not play");
    state.SetItemsProcessed(state.iterations() * kPlayAnimations);
}
BENCHMARK(BM_ScenarioPlayCalledDirectly1000)->Unit(benchmark::kMicrosecond);

}  // namespace

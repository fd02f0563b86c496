// A playing cut-scene per frame: a hierarchy update (and the gfx refresh)
// of a scene whose invoker plays a step that waits for the player, with its
// allocations per frame counted (the target is none); against the same
// frame of the scene with the invoker idle. And the step forward of a
// three-step cut-scene, which makes a step element per call.

#include "Core/Source/GameObjects/Actions/Scene/InvokeCutsceneAction.h"
#include "Core/Source/GameObjects/Cutscenes/CutsceneInvoker.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/Morl.h"
#include "Core/Source/Objects/NonWideScene2D.h"
#include "Core/Source/Objects/Scenario.h"

#include <benchmark/benchmark.h>

#include <functional>
#include <memory>
#include <string>

// The heap allocations the work makes (RttiBench.cpp counts every operator
// new of the program).
long long CountHeapAllocationsDuring(const std::function<void()>& work);

namespace {

using namespace zk;

constexpr float kCutsceneBenchFrame = 1.0f / 60.0f;
constexpr int kCutsceneBenchCounted = 100;

template <class T>
std::shared_ptr<T> MakeCutsceneBenchObject(CHierarchy& hierarchy, const std::string& name,
                                           const HierarchyObjectPtr& parent) {
    return rtti_pointer_cast<T>(std::static_pointer_cast<CRttiClass>(
        hierarchy.CreateObject(T::GetStaticTypeInfo(), name, parent ? parent : hierarchy.GetRoot())));
}

// A scene with the invoker and its steps: the first waits (nothing to
// play), the others play empty scenarios.
struct CutsceneBenchScene {
    CutsceneBenchScene() {
        hierarchy = root.CreateHierarchy(false, false);
        scene = MakeCutsceneBenchObject<CNonWideScene2D>(*hierarchy, "Scene", nullptr);
        invoker = MakeCutsceneBenchObject<CCutsceneInvoker>(*hierarchy, "Invoker", scene->GetObjectSelf());
        for (int i = 0; i < 3; ++i) {
            auto step = MakeCutsceneBenchObject<CInvokeCutsceneAction>(*hierarchy, "Scenarios_" + std::to_string(i),
                                                                       invoker->GetObjectSelf());
            if (i > 0)
                step->m_Target = MakeCutsceneBenchObject<CScenario>(*hierarchy, "Step" + std::to_string(i),
                                                                    scene->GetObjectSelf());
        }
        invoker->m_StepsCount = 3;
        invoker->m_SkipAutoSave = true;
        // The steps are collected at set-up, which ran before they were made.
        invoker->SetupInvoker();
    }
    ~CutsceneBenchScene() { hierarchy->Finalize(); }
    void Frame() {
        hierarchy->Update(kCutsceneBenchFrame);
        invoker->RefreshGfx(false);
    }

    CMorl root;
    std::shared_ptr<CHierarchy> hierarchy;
    std::shared_ptr<CNonWideScene2D> scene;
    std::shared_ptr<CCutsceneInvoker> invoker;
};

void RunCutsceneFrames(benchmark::State& state, bool playing) {
    CutsceneBenchScene scene;
    if (playing) scene.invoker->PlayCutscene();
    if (scene.invoker->IsPlaying() != playing) {
        state.SkipWithError("the invoker did not take the asked state");
        return;
    }
    for (int i = 0; i < 10; ++i) scene.Frame();
    const long long allocations = CountHeapAllocationsDuring([&scene] {
        for (int i = 0; i < kCutsceneBenchCounted; ++i) scene.Frame();
    });
    for (auto _ : state) scene.Frame();
    if (scene.invoker->IsPlaying() != playing) state.SkipWithError("the play changed during the frames");
    state.counters["allocs/frame"] = static_cast<double>(allocations) / kCutsceneBenchCounted;
    state.SetItemsProcessed(state.iterations());
}

void BM_CutscenePlayingFrame(benchmark::State& state) { RunCutsceneFrames(state, true); }
BENCHMARK(BM_CutscenePlayingFrame)->Unit(benchmark::kMicrosecond);

// Baseline: the same scene, the invoker idle.
void BM_CutsceneIdleFrame(benchmark::State& state) { RunCutsceneFrames(state, false); }
BENCHMARK(BM_CutsceneIdleFrame)->Unit(benchmark::kMicrosecond);

// A whole play stepped through: start, two step forwards, finish.
void BM_CutsceneStepThrough(benchmark::State& state) {
    CutsceneBenchScene scene;
    for (auto _ : state) {
        scene.invoker->PlayCutscene();
        while (scene.invoker->IsPlaying()) scene.invoker->StepForward();
    }
    if (!scene.invoker->IsAlreadyPlayed()) state.SkipWithError("no play");
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_CutsceneStepThrough)->Unit(benchmark::kMicrosecond);

}  // namespace

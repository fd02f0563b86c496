// Tutorial activation: a tutorial with 100 targets activated (layer 10 of
// the input's active-widgets filter cleared and filled: the blocked and
// allowed classes, the 100 targets, the tutorial's own widgets; 100 click
// connections made) and deactivated (the connections removed, the layer
// cleared), against clearing the same filter's layer alone, in the same run.
//
// Release build, this machine (shared): activation and deactivation with 100
// targets 120 us (about 1.2 us a target: the targets are collected twice,
// each connection looks its method up by name), the layer's clear
// alone 0.016 us. A tutorial activates once per show or location entry, so
// the figure is far from a frame's budget.

#include "Benchmarks/Support/BenchGuard.h"
#include "Core/Source/GameObjects/Tutorials/TutorialObject.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/Input/ActiveWidgetsFilter.h"
#include "Core/Source/Input/NewInput.h"
#include "Core/Source/Input/WidgetsInputManager.h"
#include "Core/Source/Morl.h"
#include "Core/Source/Widgets/Widget.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

using namespace zk;

constexpr int kTtBenchTargets = 100;

template <class T>
std::shared_ptr<T> TtBenchMake(CHierarchy& hierarchy, const char* name, const HierarchyObjectPtr& parent) {
    HierarchyObjectPtr made = hierarchy.CreateObject(T::GetStaticTypeInfo(), name, parent);
    CHierarchyObject* object = CHierarchyObject::From(made);
    return object ? rtti_pointer_cast<T>(object->GetSelf()) : nullptr;
}

// A map with the tutorial (two widgets of its own) and its 100 targets,
// plus one widget that is no target, with the input's filter.
struct TtBenchScene {
    TtBenchScene() : hierarchy(root.CreateHierarchy(false, false)), input(CNewInput::Create()) {
        SetInput(input);
        filter = input->GetWidgetsInputManager()->GetActiveWidgetsFilter();
        const HierarchyObjectPtr top = hierarchy->GetRoot();
        tutorial = TtBenchMake<CTutorialObject>(*hierarchy, "Tutorial", top);
        TtBenchMake<CWidget>(*hierarchy, "Text", tutorial->GetObjectSelf());
        TtBenchMake<CWidget>(*hierarchy, "Arrow", tutorial->GetObjectSelf());
        for (int i = 0; i < kTtBenchTargets; ++i) {
            targets.push_back(TtBenchMake<CWidget>(*hierarchy, "Target", top));
            tutorial->m_Targets.emplace_back(std::static_pointer_cast<CRttiClass>(targets.back()));
        }
        outsider = TtBenchMake<CWidget>(*hierarchy, "Outsider", top);
    }
    ~TtBenchScene() {
        SetInput(nullptr);
        hierarchy->Finalize();
    }

    CMorl root;
    std::shared_ptr<CHierarchy> hierarchy;
    std::shared_ptr<CNewInput> input;
    IActiveWidgetsFilter* filter = nullptr;
    std::shared_ptr<CTutorialObject> tutorial;
    std::vector<std::shared_ptr<CWidget>> targets;
    std::shared_ptr<CWidget> outsider;
};

void BM_TutorialActivate100Targets(benchmark::State& state) {
    TtBenchScene scene;
    for (auto _ : state) {
        scene.tutorial->ActivateTutorial();
        scene.tutorial->DeactivateTutorial();
    }
    // One more round, checked: while active the targets pass and the
    // outsider is refused; afterwards everything passes again.
    scene.tutorial->ActivateTutorial();
    const bool restricted = scene.filter->IsWidgetActive(scene.targets.front()) &&
                            scene.filter->IsWidgetActive(scene.targets.back()) &&
                            !scene.filter->IsWidgetActive(scene.outsider);
    const bool connected =
        scene.targets.back()->DisconnectTrigger("OnClick", scene.tutorial->GetSelf(), "TargetClicked");
    scene.tutorial->DeactivateTutorial();
    const bool released =
        scene.filter->IsWidgetActive(scene.outsider) && !CTutorialObject::IsAnyTutorialActive() &&
        !scene.targets.front()->DisconnectTrigger("OnClick", scene.tutorial->GetSelf(), "TargetClicked");
    benchguard::BenchExpect(state, restricted && connected && released,
                            "the activation did not restrict, connect and release the 100 targets");
    state.counters["targets"] = kTtBenchTargets;
}
BENCHMARK(BM_TutorialActivate100Targets)->Unit(benchmark::kMicrosecond);

// Baseline: the same filter's layer 10 cleared alone.
void BM_TutorialLayerClearOnly(benchmark::State& state) {
    TtBenchScene scene;
    scene.tutorial->ActivateTutorial();
    scene.tutorial->DeactivateTutorial();
    for (auto _ : state) scene.filter->ClearFilter(CTutorialObject::kFilterLayer);
    benchguard::BenchExpect(state, scene.filter->IsWidgetActive(scene.outsider), "the cleared layer still refused");
}
BENCHMARK(BM_TutorialLayerClearOnly)->Unit(benchmark::kMicrosecond);

}  // namespace

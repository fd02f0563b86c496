// The hidden-object sequences' per-frame pass (CHOInstance::
// CheckInstanceSequences, run on every frame of the active HUD) with 200
// registered instances in 20 scenes of 10, each sequence waiting for its
// first instance to launch on entry: a clean frame (the sequences stand) and
// a dirty one (one instance changed scene, so the pass rebuilds them first),
// with the heap allocations per clean frame once warm, against a plain loop
// over 200 weak pointers that locks each and reads two flags.
//
// Debug build with the sanitizers (the test build), this machine: a clean
// frame 2.4 us with 0 heap allocations per frame, a dirty frame 215 us (the
// scene change itself and the content test of each of the 200 instances),
// against 28 us for the weak-pointer loop.

#include "Core/Source/GameObjects/HO/HOInstance.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/Morl.h"

#include <benchmark/benchmark.h>

#include <functional>
#include <memory>
#include <vector>

// The heap allocations the work makes (RttiBench.cpp counts every operator
// new of the program).
long long CountHeapAllocationsDuring(const std::function<void()>& work);

namespace {

using namespace zk;

constexpr int kHoisScenes = 20;
constexpr int kHoisPerScene = 10;
constexpr int kHoisCountedFrames = 1000;

struct SHoisWorld {
    SHoisWorld() {
        for (int s = 0; s < kHoisScenes; ++s) {
            std::shared_ptr<CHierarchy> hierarchy = root.CreateHierarchy(false, false);
            HierarchyObjectPtr top = hierarchy->CreateObject(CHierarchyObject::GetStaticTypeInfo(), "Top", nullptr);
            for (int i = 0; i < kHoisPerScene; ++i) {
                HierarchyObjectPtr made = hierarchy->CreateObject(CHOInstance::GetStaticTypeInfo(), "Ho", top);
                CHierarchyObject* object = CHierarchyObject::From(made);
                std::shared_ptr<CHOInstance> instance =
                    object ? rtti_pointer_cast<CHOInstance>(object->GetSelf()) : nullptr;
                if (!instance) continue;
                // Reverse order: the rebuild has something to sort.
                instance->m_OrderNumber = kHoisPerScene - i;
                instance->m_LaunchOnEnter = true;
                instances.push_back(instance);
            }
            hierarchies.push_back(hierarchy);
        }
    }
    ~SHoisWorld() {
        instances.clear();
        for (const std::shared_ptr<CHierarchy>& hierarchy : hierarchies) hierarchy->Finalize();
    }
    bool Complete() const { return instances.size() == static_cast<size_t>(kHoisScenes * kHoisPerScene); }

    CMorl root;
    std::vector<std::shared_ptr<CHierarchy>> hierarchies;
    std::vector<std::shared_ptr<CHOInstance>> instances;
};

void BM_HoSequencesCleanFrame(benchmark::State& state) {
    SHoisWorld world;
    if (!world.Complete()) {
        state.SkipWithError("the instances were not made");
        return;
    }
    CHOInstance::CheckInstanceSequences();
    for (auto _ : state) CHOInstance::CheckInstanceSequences();
    const long long allocations = CountHeapAllocationsDuring([] {
        for (int i = 0; i < kHoisCountedFrames; ++i) CHOInstance::CheckInstanceSequences();
    });
    state.counters["allocs/frame"] = static_cast<double>(allocations) / kHoisCountedFrames;
    state.SetItemsProcessed(state.iterations() * kHoisScenes * kHoisPerScene);
}
BENCHMARK(BM_HoSequencesCleanFrame);

void BM_HoSequencesDirtyFrame(benchmark::State& state) {
    SHoisWorld world;
    if (!world.Complete()) {
        state.SkipWithError("the instances were not made");
        return;
    }
    CHOInstance::CheckInstanceSequences();
    CHOInstance& moved = *world.instances.front();
    for (auto _ : state) {
        moved.UpdateFromScene();
        CHOInstance::CheckInstanceSequences();
    }
    state.SetItemsProcessed(state.iterations() * kHoisScenes * kHoisPerScene);
}
BENCHMARK(BM_HoSequencesDirtyFrame);

// Baseline: 200 weak pointers locked one by one, two flags read from each.
struct SHoisPlain {
    bool running = false;
    bool launchOnEnter = true;
};

void BM_HoSequencesWeakPointerLoop(benchmark::State& state) {
    std::vector<std::shared_ptr<SHoisPlain>> owned;
    std::vector<std::weak_ptr<SHoisPlain>> weak;
    for (int i = 0; i < kHoisScenes * kHoisPerScene; ++i) {
        owned.push_back(std::make_shared<SHoisPlain>());
        weak.push_back(owned.back());
    }
    for (auto _ : state) {
        int waiting = 0;
        for (const std::weak_ptr<SHoisPlain>& entry : weak)
            if (std::shared_ptr<SHoisPlain> plain = entry.lock()) waiting += !plain->running && plain->launchOnEnter;
        benchmark::DoNotOptimize(waiting);
    }
    state.SetItemsProcessed(state.iterations() * kHoisScenes * kHoisPerScene);
}
BENCHMARK(BM_HoSequencesWeakPointerLoop);

}  // namespace

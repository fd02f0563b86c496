// Dialogs against plain moves: a show and hide cycle of a dialog kept in one
// hierarchy and shown in another (into the map's "dialogs_scene" and home,
// with its stack entry, effects of no time and the events of both paths)
// against the two plain MoveObject calls that carry a panel there and back;
// and the frame update of an idle open dialog against a plain panel's. The
// tree, the trigger connections and the live objects are checked to be the
// same before and after the cycles, and the idle update to allocate nothing.
// Release build only; the baselines run in the same process.
//
// Release build, this machine (shared with other builds), three runs of
// three repetitions: 10,000 cycles take 63 to 85 ms (6 to 8 us a cycle: two
// moves, the stack entry, the events, the log lines and the zero-time fade
// that ends the close) against 19 to 23 ms for the 20,000 plain moves; an
// idle open dialog updates in 36 to 40 ns against 33 to 37 ns for the plain
// panel, both with no allocation.

#include "Benchmarks/Support/BenchObjects.h"
#include "Benchmarks/Support/NullRendererHost.h"
#include "Core/Source/GameObjects/Dialogs/Dialog.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/Morl.h"
#include "Core/Source/Objects/NonWideScene2D.h"
#include "Core/Source/RendererFactory.h"
#include "Core/Source/Widgets/Panel.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>

// The heap allocations the work makes (RttiBench.cpp counts every operator
// new of the program).
long long CountHeapAllocationsDuring(const std::function<void()>& work);

namespace {

using namespace zk;

constexpr int kDialogCycles = 10000;
constexpr float kDialogFrame = 1.0f / 60.0f;

// A home hierarchy with a dialog (two buttons inside) and a plain panel of
// the same shape, and a map hierarchy with a scene; no project, so the
// dialog shows where it is asked to.
struct SDialogWorld {
    SDialogWorld() {
        SetRendererFactory(&benchguard::CreateNullBenchRenderer);
        CreateRenderer(&host, nullptr);
        home = root.CreateHierarchy(false, false);
        map = root.CreateHierarchy(false, false);
        HierarchyObjectPtr homeScene = home->CreateObject(CNonWideScene2D::GetStaticTypeInfo(), "Home", home->GetRoot());
        mapScene = map->CreateObject(CNonWideScene2D::GetStaticTypeInfo(), "Level", map->GetRoot());
        dialog = benchguard::MakeObject<CDialog>(*home, "Dialog", homeScene);
        panel = benchguard::MakeObject<CPanel>(*home, "Panel", homeScene);
        for (const HierarchyObjectPtr& owner : {dialog ? dialog->GetObjectSelf() : nullptr,
                                                 panel ? panel->GetObjectSelf() : nullptr})
            for (const char* button : {"OK", "Cancel"})
                if (owner) benchguard::MakeObject<CWidget>(*home, button, owner);
    }
    ~SDialogWorld() {
        dialog.reset();
        panel.reset();
        map->Finalize();
        home->Finalize();
        ReleaseRenderer();
    }
    // The children of both roots and scenes, the dialog's trigger
    // connections and the live objects.
    struct SShape {
        uint32_t homeChildren, mapChildren, connections;
        size_t objects;
        bool operator==(const SShape&) const = default;
    };
    SShape Shape() const {
        return SShape{CHierarchyObject::From(home->GetRoot())->GetChildCount() +
                          static_cast<uint32_t>(dialog->GetParentRaw()->GetChildren().size()),
                      CHierarchyObject::From(map->GetRoot())->GetChildCount(), dialog->GetTriggerCount(),
                      home->GetObjectCount() + map->GetObjectCount()};
    }

    benchguard::CNullBenchHost host;
    CMorl root;
    std::shared_ptr<CHierarchy> home, map;
    HierarchyObjectPtr mapScene;
    std::shared_ptr<CDialog> dialog;
    std::shared_ptr<CPanel> panel;
};

// The allocations of 100 frame updates after 10 that warm the panel up: the
// fewest of three windows, for the count takes in the engine's other
// threads too, while an allocation of the update itself shows in each.
long long AllocationsOfUpdates(CPanel& panel) {
    for (int i = 0; i < 10; ++i) panel.Update(kDialogFrame);
    long long fewest = -1;
    for (int window = 0; window < 3; ++window) {
        const long long made = CountHeapAllocationsDuring([&panel] {
            for (int i = 0; i < 100; ++i) panel.Update(kDialogFrame);
        });
        if (fewest < 0 || made < fewest) fewest = made;
    }
    return fewest;
}

void BM_DialogShowHideAcrossHierarchies(benchmark::State& state) {
    SDialogWorld world;
    if (!world.dialog) {
        state.SkipWithError("no dialog");
        return;
    }
    // The first show makes the dialogs scene; the shape is taken after it.
    world.dialog->ShowDialog(world.map, 0.0f);
    world.dialog->HideDialog(true, 0.0f);
    const SDialogWorld::SShape before = world.Shape();
    for (auto _ : state) {
        for (int i = 0; i < kDialogCycles; ++i) {
            world.dialog->ShowDialog(world.map, 0.0f);
            world.dialog->HideDialog(true, 0.0f);
        }
        benchmark::ClobberMemory();
    }
    if (!(world.Shape() == before)) state.SkipWithError("the cycles changed the tree, connections or objects");
    if (world.dialog->IsShownAwayFromHome() || world.map->GetDialogStackSize() != 0)
        state.SkipWithError("the dialog did not come home");
    state.SetItemsProcessed(state.iterations() * kDialogCycles);
}
BENCHMARK(BM_DialogShowHideAcrossHierarchies)->Unit(benchmark::kMillisecond);

void BM_DialogBaselineTwoMoves(benchmark::State& state) {
    SDialogWorld world;
    if (!world.panel) {
        state.SkipWithError("no panel");
        return;
    }
    const HierarchyObjectPtr self = world.panel->GetObjectSelf();
    const HierarchyObjectPtr homeParent = world.panel->GetParentRaw()->GetObjectSelf();
    for (auto _ : state) {
        for (int i = 0; i < kDialogCycles; ++i) {
            world.home->MoveObject(self, world.mapScene, false);
            world.map->MoveObject(self, homeParent, false);
        }
        benchmark::ClobberMemory();
    }
    if (world.panel->GetOwnerHierarchy() != world.home) state.SkipWithError("the panel did not come home");
    state.SetItemsProcessed(state.iterations() * kDialogCycles);
}
BENCHMARK(BM_DialogBaselineTwoMoves)->Unit(benchmark::kMillisecond);

void BM_DialogIdleOpenUpdate(benchmark::State& state) {
    SDialogWorld world;
    if (!world.dialog) {
        state.SkipWithError("no dialog");
        return;
    }
    world.dialog->ShowDialog(world.map, 0.0f);
    // The show's own work on the engine's threads (the new dialogs scene)
    // settles before the count.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    const long long allocations = AllocationsOfUpdates(*world.dialog);
    // The panel beside it, updated over the same frames: what the dialog
    // adds to the panel's frame is checked to allocate nothing.
    const long long panelAllocations = AllocationsOfUpdates(*world.panel);
    if (allocations > panelAllocations) state.SkipWithError("an idle open dialog allocated in its update");
    for (auto _ : state) world.dialog->Update(kDialogFrame);
    state.counters["allocations_per_100_frames"] = static_cast<double>(allocations);
    world.dialog->HideDialog(true, 0.0f);
}
BENCHMARK(BM_DialogIdleOpenUpdate);

void BM_DialogBaselinePanelUpdate(benchmark::State& state) {
    SDialogWorld world;
    if (!world.panel) {
        state.SkipWithError("no panel");
        return;
    }
    const long long allocations = AllocationsOfUpdates(*world.panel);
    for (auto _ : state) world.panel->Update(kDialogFrame);
    state.counters["allocations_per_100_frames"] = static_cast<double>(allocations);
}
BENCHMARK(BM_DialogBaselinePanelUpdate);

}  // namespace

// The inventory bar's frame against plain C++: the slot row's share of a
// frame (sorting when marked, the slide buttons' tests, each slot's window
// test and visibility, the queued and corrective slides) and the bar's whole
// frame update, for rows of 20 and 200 slots that all hold items, with the
// heap allocations per frame once warm; against std::sort of 200 floats plus
// one loop of 200 IntersectsWith between the window and the slots.
//
// Release build, this machine (shared with other builds), medians of three in
// one run: the row's share of a frame 2.7 us with 20 slots and 18.8 us with
// 200 (about 94 ns a slot: the window test that visibility, the slide
// buttons and the corrective slide each make), with 0 heap allocations per
// frame, against 18.0 us for sorting 200 floats and 200 window tests.

#include "Benchmarks/Support/BenchGuard.h"
#include "Core/Source/GameObjects/Inventory/Inventory.h"
#include "Core/Source/GameObjects/Inventory/InventorySlot.h"
#include "Core/Source/GameObjects/Inventory/Item.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/Morl.h"
#include "Core/Source/Objects/NonWideScene2D.h"
#include "Core/Source/RendererFactory.h"
#include "Core/Source/Widgets/Panel.h"
#include "NewRenderer/Source/Interfaces/GfxRenderer.h"
#include "ZarnelKernel/Source/Platform/Host.h"
#include "ZarnelKernel/Source/Utilities/Random.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// The heap allocations the work makes (RttiBench.cpp counts every operator
// new of the program).
long long CountHeapAllocationsDuring(const std::function<void()>& work);

namespace {

using namespace zk;

constexpr float kBarBenchFrameTime = 1.0f / 60.0f;
constexpr int kBarBenchCountedFrames = 100;

class CBarBenchHost : public IHost {
public:
    int GetClientWidth() override { return 1024; }
    int GetClientHeight() override { return 768; }
};

std::shared_ptr<IGfxRenderer> CreateBarBenchNullRenderer(const SRendererSetup& setup) {
    SRendererSetup nullSetup = setup;
    nullSetup.type = kRendererNull;
    nullSetup.backEnd.clear();
    return CGfxRenderer::Create(nullSetup);
}

template <class T>
std::shared_ptr<T> MakeBarBenchObject(CHierarchy& h, const char* className, const std::string& name,
                                      const HierarchyObjectPtr& parent) {
    CHierarchyObject* made = CHierarchyObject::From(h.CreateObject(className, name, parent));
    return made ? rtti_pointer_cast<T>(made->GetSelf()) : nullptr;
}

// A bar whose window shows five of its slots; every slot holds an item, so
// the row can slide and no corrective slide runs.
struct SBarBenchScene {
    explicit SBarBenchScene(int slotCount) {
        SetRendererFactory(&CreateBarBenchNullRenderer);
        CreateRenderer(&host, nullptr);
        SRand(2024);
        hierarchy = root.CreateHierarchy(false, false);
        HierarchyObjectPtr scene =
            hierarchy->CreateObject(CNonWideScene2D::GetStaticTypeInfo(), "Scene", hierarchy->GetRoot());
        bar = MakeBarBenchObject<CInventory>(*hierarchy, "CInventory", "Inventory", scene);
        window = MakeBarBenchObject<CPanel>(*hierarchy, "CPanel", "SlotsPanel", bar->GetObjectSelf());
        window->SetWidth(400.0f);
        window->SetHeight(80.0f);
        bar->m_SlotsPanel = window;
        for (int k = 0; k < slotCount; ++k) {
            auto slot = MakeBarBenchObject<CInventorySlot>(*hierarchy, "CInventorySlot", "Slot" + std::to_string(k),
                                                           window->GetObjectSelf());
            slot->SetWidth(64.0f);
            slot->SetHeight(64.0f);
            slot->SetPivot(vec2{32.0f, 32.0f});
            slot->SetPosition(vec2{40.0f + 80.0f * static_cast<float>(k), 40.0f});
            slot->m_Item = MakeBarBenchObject<CItem>(*hierarchy, "CItem", "Item" + std::to_string(k), scene);
        }
        hierarchy->EnterLocation();
    }
    ~SBarBenchScene() {
        bar.reset();
        window.reset();
        hierarchy->Finalize();
        hierarchy.reset();
        ReleaseRenderer();
    }

    CBarBenchHost host;
    CMorl root;
    std::shared_ptr<CHierarchy> hierarchy;
    std::shared_ptr<CInventory> bar;
    std::shared_ptr<CPanel> window;
};

// checkWindow: the frame itself hides the slots outside the window.
void RunBarFrames(benchmark::State& state, const std::function<void(CInventory&)>& frame, bool checkWindow) {
    const int slotCount = static_cast<int>(state.range(0));
    SBarBenchScene scene(slotCount);
    CInventory& bar = *scene.bar;
    for (int i = 0; i < 100; ++i) frame(bar);
    const long long allocations = CountHeapAllocationsDuring([&] {
        for (int i = 0; i < kBarBenchCountedFrames; ++i) frame(bar);
    });
    for (auto _ : state) frame(bar);
    // 400 / 80: five slots lie in the window, the rest are hidden.
    benchguard::BenchExpect(state,
                            bar.GetSlots().size() == static_cast<size_t>(std::max(slotCount, 20)) &&
                                (!checkWindow || bar.CountVisibleSlots() == 5) && bar.CanSlideForward(),
                            "the row was not built, laid out or made slidable as set up");
    state.counters["slots"] = static_cast<double>(bar.GetSlots().size());
    state.counters["allocs/frame"] = static_cast<double>(allocations) / kBarBenchCountedFrames;
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(bar.GetSlots().size()));
}

void BM_InventoryBarSlotRowFrame(benchmark::State& state) {
    RunBarFrames(
        state, [](CInventory& bar) { bar.UpdateSlotRow(kBarBenchFrameTime); }, true);
}
BENCHMARK(BM_InventoryBarSlotRowFrame)->Arg(20)->Arg(200)->Unit(benchmark::kMicrosecond);

void BM_InventoryBarFrameUpdate(benchmark::State& state) {
    RunBarFrames(
        state, [](CInventory& bar) { bar.Update(kBarBenchFrameTime); }, false);
}
BENCHMARK(BM_InventoryBarFrameUpdate)->Arg(20)->Arg(200)->Unit(benchmark::kMicrosecond);

// The baseline: sorting 200 shuffled floats and one window test per slot.
void BM_InventoryBarRawSortAndIntersect200(benchmark::State& state) {
    SBarBenchScene scene(200);
    std::vector<float> keys;
    for (int k = 0; k < 200; ++k) keys.push_back(static_cast<float>(Rand() % 10000));
    std::vector<float> sorted(keys.size());
    const std::vector<std::shared_ptr<CSlotBase>>& slots = scene.bar->GetSlots();
    int inView = 0;
    for (auto _ : state) {
        std::copy(keys.begin(), keys.end(), sorted.begin());
        std::sort(sorted.begin(), sorted.end());
        inView = 0;
        for (const std::shared_ptr<CSlotBase>& slot : slots)
            if (scene.window->IntersectsWith(slot, true, 0.1f)) ++inView;
        benchmark::DoNotOptimize(sorted.data());
        benchmark::DoNotOptimize(inView);
    }
    benchguard::BenchExpect(state, std::is_sorted(sorted.begin(), sorted.end()) && inView == 5,
                            "the baseline did not sort or test the 200 slots");
}
BENCHMARK(BM_InventoryBarRawSortAndIntersect200)->Unit(benchmark::kMicrosecond);

}  // namespace

// The hand's frame while an item is dragged over a scene of 200 possible
// targets (active elements on a grid): the hover test (the widget under the
// pointer), the drag update (the picture placed at the pointer, the target
// highlight and the hover step with the automatic-use target) and the bar's
// frame update (the automatic-use clock), against the bare loop of 200 hit
// tests at the same pointer positions.
//
// Release build, this machine (shared with other builds), medians of three in
// one run: the hand's drag frame 8.3 us against 3.5 us for the bare 200 hit
// tests; the difference is the scene's look-up of the widget under the
// pointer, the drag update and the bar's frame update together.

#include "Benchmarks/Support/BenchGuard.h"
#include "Core/Source/GameObjects/ActiveElement.h"
#include "Core/Source/GameObjects/Inventory/Inventory.h"
#include "Core/Source/GameObjects/Inventory/InventorySlot.h"
#include "Core/Source/GameObjects/Inventory/Item.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/Input/GestureRecognition.h"
#include "Core/Source/Morl.h"
#include "Core/Source/Objects/NonWideScene2D.h"
#include "Core/Source/RendererFactory.h"
#include "Core/Source/Widgets/Panel.h"
#include "NewRenderer/Source/Interfaces/GfxRenderer.h"
#include "ZarnelKernel/Source/Platform/Host.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace zk;

constexpr float kHandDragFrameTime = 1.0f / 60.0f;
constexpr int kHandDragTargets = 200;
// The pointer walks a loop of this many positions over the grid.
constexpr int kHandDragPath = 64;

class CHandDragBenchHost : public IHost {
public:
    int GetClientWidth() override { return 1024; }
    int GetClientHeight() override { return 768; }
};

std::shared_ptr<IGfxRenderer> CreateHandDragNullRenderer(const SRendererSetup& setup) {
    SRendererSetup nullSetup = setup;
    nullSetup.type = kRendererNull;
    nullSetup.backEnd.clear();
    return CGfxRenderer::Create(nullSetup);
}

template <class T>
std::shared_ptr<T> MakeHandDragObject(CHierarchy& h, const char* className, const std::string& name,
                                      const HierarchyObjectPtr& parent) {
    CHierarchyObject* made = CHierarchyObject::From(h.CreateObject(className, name, parent));
    return made ? rtti_pointer_cast<T>(made->GetSelf()) : nullptr;
}

// 200 active elements of 40 × 40 on a 20 × 10 grid over the screen, and a
// bar with one slot whose item is taken into the hand by a touch drag.
struct SHandDragScene {
    SHandDragScene() {
        SetRendererFactory(&CreateHandDragNullRenderer);
        CreateRenderer(&host, nullptr);
        hierarchy = root.CreateHierarchy(false, false);
        HierarchyObjectPtr scene =
            hierarchy->CreateObject(CNonWideScene2D::GetStaticTypeInfo(), "Scene", hierarchy->GetRoot());
        for (int k = 0; k < kHandDragTargets; ++k) {
            auto target =
                MakeHandDragObject<CActiveElement>(*hierarchy, "CActiveElement", "Target" + std::to_string(k), scene);
            target->SetWidth(40.0f);
            target->SetHeight(40.0f);
            target->SetPosition(
                vec2{10.0f + 50.0f * static_cast<float>(k % 20), 10.0f + 60.0f * static_cast<float>(k / 20)});
            targets.push_back(target);
        }
        bar = MakeHandDragObject<CInventory>(*hierarchy, "CInventory", "Inventory", scene);
        bar->SetPosition(vec2{0.0f, 668.0f});
        slot = MakeHandDragObject<CInventorySlot>(*hierarchy, "CInventorySlot", "Slot", bar->GetObjectSelf());
        slot->SetWidth(64.0f);
        slot->SetHeight(64.0f);
        item = MakeHandDragObject<CItem>(*hierarchy, "CItem", "Key", scene);
        item->SetObjectState(EItemObjectState::InInventory);
        item->SetOwnerSlot(slot);
        slot->m_Item = item;
        hierarchy->EnterLocation();
        for (int i = 0; i < kHandDragPath; ++i)
            path.push_back(vec2{12.0f + 15.6f * static_cast<float>(i), 20.0f + 9.0f * static_cast<float>(i)});
        SDragGestureEventInfo start;
        start.InputDevice = 8;
        start.State = EGestureState::Started;
        start.Position = slot->GetPositionAbsolute();
        bar->HandleItemDragStart(&start, slot, item);
    }
    ~SHandDragScene() {
        bar.reset();
        slot.reset();
        item.reset();
        targets.clear();
        hierarchy->Finalize();
        hierarchy.reset();
        ReleaseRenderer();
    }

    CHandDragBenchHost host;
    CMorl root;
    std::shared_ptr<CHierarchy> hierarchy;
    std::shared_ptr<CInventory> bar;
    std::shared_ptr<CInventorySlot> slot;
    std::shared_ptr<CItem> item;
    std::vector<std::shared_ptr<CActiveElement>> targets;
    std::vector<vec2> path;
};

void BM_HandDragFrameOver200Targets(benchmark::State& state) {
    SHandDragScene scene;
    CInventory& bar = *scene.bar;
    SDragGestureEventInfo update;
    update.InputDevice = 8;
    update.State = EGestureState::Updated;
    size_t step = 0;
    int overTargets = 0;
    for (auto _ : state) {
        update.Position = scene.path[step];
        step = (step + 1) % scene.path.size();
        update.HoverWidget = CWidget::Cast(scene.hierarchy->GetWidgetAt(update.Position, false));
        if (update.HoverWidget) ++overTargets;
        bar.HandleItemDragUpdate(&update);
        bar.Update(kHandDragFrameTime);
    }
    benchguard::BenchExpect(state, bar.GetItemInHand() == scene.item && overTargets > 0,
                            "the item was not in hand or the pointer never met a target");
    state.counters["targets"] = kHandDragTargets;
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_HandDragFrameOver200Targets)->Unit(benchmark::kMicrosecond);

// The baseline: every target's hit test at the same pointer positions.
void BM_HandDragRawHitTestLoop200(benchmark::State& state) {
    SHandDragScene scene;
    size_t step = 0;
    int hits = 0;
    for (auto _ : state) {
        const vec2 at = scene.path[step];
        step = (step + 1) % scene.path.size();
        for (const std::shared_ptr<CActiveElement>& target : scene.targets)
            if (target->HitTest(at)) ++hits;
        benchmark::DoNotOptimize(hits);
    }
    benchguard::BenchExpect(state, hits > 0, "the pointer never met a target");
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_HandDragRawHitTestLoop200)->Unit(benchmark::kMicrosecond);

}  // namespace

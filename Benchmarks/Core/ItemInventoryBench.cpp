// The item inventories of the second item system: filling an IHOS list and
// relaying slot events to the inventory's handlers.
//
// - FillIHOSList over 500 item pickups lying under a running IHOS instance,
//   each holding a listed IHOS item, with a generated row of 500 free slots:
//   the pickups are collected, the candidates picked (an IHOS item, not yet
//   assigned, of a listed definition), every slot's activity set, and each
//   free slot gets its candidate's definition (with its help image) and the
//   candidate is marked assigned, one warning line each. Between passes the
//   assignment is undone with the timer paused (definitions cleared,
//   "Assigned To Slot" off). Against the raw scan of the same 500 pickups
//   collecting the same candidates: a loop testing the held item's class,
//   "Assigned To Slot" and "Listed".
// - 10,000 "picked" events relayed to 3 handlers through
//   CItemV2Inventory::OnItemWidgetPicked (each handler called with the
//   inventory, the slot and the widget, the handler list walked by index),
//   against 30,000 direct virtual calls of the same hook on the three
//   handlers.
//
// Every benchmark counts its items (pickups or events per second in the
// report) and checks that its work happened.

#include "Benchmarks/Support/BenchGuard.h"
#include "Benchmarks/Support/BenchObjects.h"
#include "Core/Source/GameObjects/Items/IHOSInstance.h"
#include "Core/Source/GameObjects/Items/IHOSInventory.h"
#include "Core/Source/GameObjects/Items/IHOSItemDef.h"
#include "Core/Source/GameObjects/Items/IHOSItemInstance.h"
#include "Core/Source/GameObjects/Items/IHOSItemSlot.h"
#include "Core/Source/GameObjects/Items/InventoryEventHandler.h"
#include "Core/Source/GameObjects/Items/ItemInvSlotsLayout.h"
#include "Core/Source/GameObjects/Items/ItemV2Def.h"
#include "Core/Source/GameObjects/Items/ItemV2Instance.h"
#include "Core/Source/GameObjects/Items/ItemV2InvSlot.h"
#include "Core/Source/GameObjects/Items/ItemV2Inventory.h"
#include "Core/Source/GameObjects/Items/ItemV2Pickup.h"
#include "Core/Source/GameObjects/Items/ItemV2Widget.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/Morl.h"
#include "Core/Source/Objects/NonWideScene2D.h"
#include "Core/Source/RendererFactory.h"
#include "Core/Source/Widgets/Panel.h"
#include "Include/RTTI/ClassRegistration.h"
#include "NewRenderer/Source/Interfaces/GfxRenderer.h"
#include "ZarnelKernel/Source/Platform/Host.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace zk;

constexpr int kItemInvBenchPickups = 500;
constexpr int kItemInvBenchDefinitions = 10;
constexpr int kItemInvBenchEvents = 10000;
constexpr int kItemInvBenchHandlers = 3;

class CItemInvBenchHost : public IHost {
public:
    int GetClientWidth() override { return 1024; }
    int GetClientHeight() override { return 768; }
};

std::shared_ptr<IGfxRenderer> CreateItemInvBenchNullRenderer(const SRendererSetup& setup) {
    SRendererSetup nullSetup = setup;
    nullSetup.type = kRendererNull;
    nullSetup.backEnd.clear();
    return CGfxRenderer::Create(nullSetup);
}

// A handler that counts the "picked" events it hears.
class CItemInvBenchHandler : public CInventoryEventHandler {
    ZK_RTTI_CLASS(CItemInvBenchHandler)

public:
    CItemInvBenchHandler() = default;

    void OnItemWidgetPicked(const InventoryPtr& inventory, const SlotPtr& slot, const WidgetPtr& widget) override {
        if (inventory && slot && widget) ++m_Picked;
    }

    int64_t m_Picked = 0;
};

ZK_RTTI_IMPLEMENT_NO_FIELDS(CItemInvBenchHandler, CInventoryEventHandler, 0)

// A scene over the null renderer, torn down in order.
struct SItemInvBenchScene {
    SItemInvBenchScene() {
        SetRendererFactory(&CreateItemInvBenchNullRenderer);
        CreateRenderer(&host, nullptr);
        hierarchy = root.CreateHierarchy(false, false);
        scene = benchguard::MakeObject<CNonWideScene2D>(*hierarchy, "Scene", nullptr);
    }
    ~SItemInvBenchScene() {
        scene.reset();
        hierarchy->Finalize();
        hierarchy.reset();
        ReleaseRenderer();
    }
    HierarchyObjectPtr Scene() const { return scene ? scene->GetObjectSelf() : nullptr; }

    CItemInvBenchHost host;
    CMorl root;  // the classes were registered at start-up
    std::shared_ptr<CHierarchy> hierarchy;
    std::shared_ptr<CNonWideScene2D> scene;
};

// The running scene: an IHOS inventory with its row of free slots and the
// instance with its pickups, each holding a listed IHOS item.
struct SItemInvBenchHunt : SItemInvBenchScene {
    SItemInvBenchHunt() {
        inventory = benchguard::MakeObject<CIHOSInventory>(*hierarchy, "Row", Scene());
        instance = benchguard::MakeObject<CIHOSInstance>(*hierarchy, "Hunt", Scene());
        auto cell = benchguard::MakeObject<CPanel>(*hierarchy, "Cell", Scene());
        if (!inventory || !instance || !cell) return;
        cell->SetWidth(40.0f);
        cell->SetHeight(40.0f);
        inventory->SetWidth(1000.0f);
        inventory->SetHeight(60.0f);
        inventory->m_SlotTemplate = cell;
        instance->m_ItemsCount = kItemInvBenchPickups;
        instance->m_AutoStart = false;
        instance->m_Inventory = inventory;
        if (!MakePickups()) return;
        hierarchy->EnterLocation();
        started = inventory->StartInstance(instance);
        std::shared_ptr<CItemInvSlotsLayout> layout = inventory->GetSlotLayout();
        if (layout)
            for (const auto& entry : layout->GetSlots())
                if (auto slot = rtti_pointer_cast<CIHOSItemSlot>(entry.lock())) slots.push_back(slot);
    }

    bool MakePickups() {
        std::vector<std::shared_ptr<CIHOSItemDef>> definitions;
        for (int d = 0; d < kItemInvBenchDefinitions; ++d) {
            auto definition = benchguard::MakeObject<CIHOSItemDef>(*hierarchy, "Thing" + std::to_string(d), Scene());
            if (!definition) return false;
            definitions.push_back(definition);
        }
        const HierarchyObjectPtr under = instance->GetObjectSelf();
        for (int i = 0; i < kItemInvBenchPickups; ++i) {
            auto pickup = benchguard::MakeObject<CItemV2Pickup>(*hierarchy, "Pickup" + std::to_string(i), under);
            auto item = rtti_pointer_cast<CIHOSItemInstance>(
                definitions[static_cast<size_t>(i % kItemInvBenchDefinitions)]->CreateInstance());
            if (!pickup || !item || !pickup->InsertItem(item, false)) return false;
            pickups.push_back(pickup);
            items.push_back(item);
        }
        return true;
    }

    // Every slot free again and every item unassigned.
    void Reset() {
        for (const auto& slot : slots) slot->SetDefinition(nullptr);
        for (const auto& item : items) item->SetAssignedToSlot(false);
    }

    size_t AssignedCount() const {
        size_t assigned = 0;
        for (const auto& item : items) assigned += item->IsAssignedToSlot() ? 1 : 0;
        return assigned;
    }

    size_t DefinedSlots() const {
        size_t defined = 0;
        for (const auto& slot : slots) defined += slot->GetDefinition() ? 1 : 0;
        return defined;
    }

    std::shared_ptr<CIHOSInventory> inventory;
    std::shared_ptr<CIHOSInstance> instance;
    std::vector<std::shared_ptr<CItemV2Pickup>> pickups;
    std::vector<std::shared_ptr<CIHOSItemInstance>> items;
    std::vector<std::shared_ptr<CIHOSItemSlot>> slots;
    bool started = false;
};

void BM_ItemInvBenchFillIHOSList500(benchmark::State& state) {
    SItemInvBenchHunt hunt;
    if (!benchguard::BenchExpect(state, hunt.started && hunt.slots.size() == kItemInvBenchPickups,
                                 "the scene did not start with a row of 500 slots"))
        return;
    bool filled = true;
    for (auto _ : state) {
        state.PauseTiming();
        hunt.Reset();
        state.ResumeTiming();
        hunt.inventory->FillIHOSList();
        state.PauseTiming();
        filled = hunt.AssignedCount() == kItemInvBenchPickups && hunt.DefinedSlots() == kItemInvBenchPickups && filled;
        state.ResumeTiming();
    }
    benchguard::BenchExpect(state, filled, "an item stayed unassigned or a slot without a definition");
    state.SetItemsProcessed(state.iterations() * kItemInvBenchPickups);
}
BENCHMARK(BM_ItemInvBenchFillIHOSList500)->Unit(benchmark::kMillisecond);

// The baseline: the candidates of the same pickups, in pickup order.
void BM_ItemInvBenchRawCandidateScan500(benchmark::State& state) {
    SItemInvBenchHunt hunt;
    if (!benchguard::BenchExpect(state, hunt.pickups.size() == kItemInvBenchPickups, "the pickups were not made"))
        return;
    hunt.Reset();
    std::vector<std::shared_ptr<CIHOSItemInstance>> candidates;
    candidates.reserve(kItemInvBenchPickups);
    size_t found = 0;
    for (auto _ : state) {
        candidates.clear();
        for (const auto& pickup : hunt.pickups) {
            auto item = rtti_pointer_cast<CIHOSItemInstance>(pickup->GetItemInstance());
            if (!item || item->IsAssignedToSlot()) continue;
            auto definition = rtti_pointer_cast<CIHOSItemDef>(item->GetDefinition());
            if (definition && definition->IsListed()) candidates.push_back(std::move(item));
        }
        benchmark::DoNotOptimize(candidates.data());
        found = candidates.size();
    }
    benchguard::BenchExpect(state, found == kItemInvBenchPickups, "a pickup's item was not a candidate");
    state.SetItemsProcessed(state.iterations() * kItemInvBenchPickups);
}
BENCHMARK(BM_ItemInvBenchRawCandidateScan500)->Unit(benchmark::kMillisecond);

// A plain inventory with its slot, the slot's item and widget, and three
// counting handlers in its "Event Handlers List".
struct SItemInvBenchRelay : SItemInvBenchScene {
    SItemInvBenchRelay() {
        inventory = benchguard::MakeObject<CItemV2Inventory>(*hierarchy, "Bag", Scene());
        slot = benchguard::MakeObject<CItemV2InvSlot>(*hierarchy, "Slot", Scene());
        auto definition = benchguard::MakeObject<CItemV2Def>(*hierarchy, "Thing", Scene());
        if (!inventory || !slot || !definition) return;
        for (int i = 0; i < kItemInvBenchHandlers; ++i) {
            auto handler = benchguard::MakeObject<CItemInvBenchHandler>(*hierarchy, "Handler" + std::to_string(i),
                                                                        inventory->GetObjectSelf());
            if (!handler) return;
            inventory->m_EventHandlersList.emplace_back(handler);
            handlers.push_back(handler);
        }
        // The hierarchy's load resolves the handler list.
        inventory->OnLoad();
        slot->SetInventory(inventory);
        std::shared_ptr<CItemV2Instance> item = definition->CreateInstance();
        widget = item ? item->GetWidget(true) : nullptr;
    }

    int64_t Heard() const {
        int64_t heard = 0;
        for (const auto& handler : handlers) heard += handler->m_Picked;
        return heard;
    }

    std::shared_ptr<CItemV2Inventory> inventory;
    std::shared_ptr<CItemV2InvSlot> slot;
    std::shared_ptr<CItemV2Widget> widget;
    std::vector<std::shared_ptr<CItemInvBenchHandler>> handlers;
};

void BM_ItemInvBenchRelayPicked10000(benchmark::State& state) {
    SItemInvBenchRelay relay;
    if (!benchguard::BenchExpect(state, relay.widget && relay.handlers.size() == kItemInvBenchHandlers,
                                 "the inventory, its slot, widget or handlers were not made"))
        return;
    int64_t heard = 0;
    for (auto _ : state) {
        const int64_t before = relay.Heard();
        for (int i = 0; i < kItemInvBenchEvents; ++i) relay.inventory->OnItemWidgetPicked(relay.slot, relay.widget);
        heard = relay.Heard() - before;
    }
    benchguard::BenchExpect(state, heard == int64_t{kItemInvBenchEvents} * kItemInvBenchHandlers,
                            "a handler missed a relayed event");
    state.SetItemsProcessed(state.iterations() * kItemInvBenchEvents);
}
BENCHMARK(BM_ItemInvBenchRelayPicked10000)->Unit(benchmark::kMicrosecond);

// The baseline: the hook called on each handler directly.
void BM_ItemInvBenchRawDirectCalls10000(benchmark::State& state) {
    SItemInvBenchRelay relay;
    if (!benchguard::BenchExpect(state, relay.widget && relay.handlers.size() == kItemInvBenchHandlers,
                                 "the inventory, its slot, widget or handlers were not made"))
        return;
    std::vector<std::shared_ptr<CInventoryEventHandler>> handlers(relay.handlers.begin(), relay.handlers.end());
    int64_t heard = 0;
    for (auto _ : state) {
        const int64_t before = relay.Heard();
        for (int i = 0; i < kItemInvBenchEvents; ++i)
            for (const auto& handler : handlers) handler->OnItemWidgetPicked(relay.inventory, relay.slot, relay.widget);
        heard = relay.Heard() - before;
    }
    benchguard::BenchExpect(state, heard == int64_t{kItemInvBenchEvents} * kItemInvBenchHandlers,
                            "a handler missed a call");
    state.SetItemsProcessed(state.iterations() * kItemInvBenchEvents);
}
BENCHMARK(BM_ItemInvBenchRawDirectCalls10000)->Unit(benchmark::kMicrosecond);

}  // namespace

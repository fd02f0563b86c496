// The second item system's live instance list and the destruction of held
// items.
//
// The live list holds a shared pointer to every instance in creation order;
// an instance appends itself when it is made and is taken out (the first
// entry pointing to it, the rest keeping their order) when it is destroyed,
// so one removal is a search and an erase over the whole list: O(n), and
// emptying a list of n items O(n^2).
//
// - Creation of 10,000 instances through a definition in a hierarchy
//   (CreateInstance: the hierarchy's new object under the definition, the
//   list entry, the binding, the name from the identity) against the same
//   10,000 pushes onto a std::vector of shared pointers; also 1,000, to show
//   how one creation grows with the definition's children (renaming the new
//   instance drops the parent's child-name index, which the next creation's
//   name look-up rebuilds over every child).
// - Destruction of the 10,000 through DestroyItemV2Instance, oldest first
//   (every erase shifts the whole rest of the list) and newest first (every
//   search walks the whole list), against std::vector find-and-erase of the
//   same shape in the same order.
// - DestroyItemV2Instance of the items of 1,000 owners, each holding one
//   item with its widget, against the direct owner reset: clearing each
//   owner's "Item Instance" and "Item Widget" references in place.
//
// Each pass builds its set-up with the timer paused and counts its items
// (items per second in the report).

#include "Benchmarks/Support/BenchGuard.h"
#include "Benchmarks/Support/BenchObjects.h"
#include "Core/Source/GameObjects/Items/ItemV2Def.h"
#include "Core/Source/GameObjects/Items/ItemV2Instance.h"
#include "Core/Source/GameObjects/Items/ItemV2Owner.h"
#include "Core/Source/GameObjects/Items/ItemV2Slot.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/Morl.h"
#include "Core/Source/Objects/NonWideScene2D.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/RendererFactory.h"
#include "Include/Reference/ReferencePtr.h"
#include "NewRenderer/Source/Interfaces/GfxRenderer.h"
#include "ZarnelKernel/Source/Platform/Host.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace zk;

constexpr int kItemInstBenchInstances = 10000;
constexpr int kItemInstBenchOwners = 1000;

class CItemInstBenchHost : public IHost {
public:
    int GetClientWidth() override { return 1024; }
    int GetClientHeight() override { return 768; }
};

std::shared_ptr<IGfxRenderer> CreateItemInstBenchNullRenderer(const SRendererSetup& setup) {
    SRendererSetup nullSetup = setup;
    nullSetup.type = kRendererNull;
    nullSetup.backEnd.clear();
    return CGfxRenderer::Create(nullSetup);
}

// A scene with one definition of no cap (and, when asked, its owners),
// over the null renderer.
struct SItemInstBenchScene {
    explicit SItemInstBenchScene(int owners) {
        SetRendererFactory(&CreateItemInstBenchNullRenderer);
        CreateRenderer(&host, nullptr);
        hierarchy = root.CreateHierarchy(false, false);
        auto scene = benchguard::MakeObject<CNonWideScene2D>(*hierarchy, "Scene", nullptr);
        definition = benchguard::MakeObject<CItemV2Def>(*hierarchy, "Brass key", scene->GetObjectSelf());
        for (int i = 0; i < owners; ++i)
            slots.push_back(
                benchguard::MakeObject<CItemV2Slot>(*hierarchy, "Slot" + std::to_string(i), scene->GetObjectSelf()));
        hierarchy->EnterLocation();
    }
    ~SItemInstBenchScene() {
        slots.clear();
        definition.reset();
        hierarchy->Finalize();
        hierarchy.reset();
        ReleaseRenderer();
    }

    // The hierarchy's pass that lets go of what was queued for removal.
    void Settle() { hierarchy->Update(0.0f); }

    bool MakeInstances(int count, std::vector<std::shared_ptr<CItemV2Instance>>& out) {
        out.clear();
        for (int i = 0; i < count; ++i) {
            std::shared_ptr<CItemV2Instance> instance = definition->CreateInstance();
            if (!instance) return false;
            out.push_back(std::move(instance));
        }
        return true;
    }

    // Destroys the instances, oldest first or newest first.
    static void Destroy(std::vector<std::shared_ptr<CItemV2Instance>>& instances, bool newestFirst) {
        if (newestFirst) std::reverse(instances.begin(), instances.end());
        for (const std::shared_ptr<CItemV2Instance>& instance : instances) DestroyItemV2Instance(instance);
        instances.clear();
    }

    // One new item in every owner; false when one was refused.
    bool FillOwners(std::vector<std::shared_ptr<CItemV2Instance>>& held) {
        if (!MakeInstances(static_cast<int>(slots.size()), held)) return false;
        bool all = true;
        for (size_t i = 0; i < slots.size(); ++i) all = slots[i]->InsertItem(held[i], false) && all;
        return all;
    }

    size_t OwnersHolding() const {
        return static_cast<size_t>(std::count_if(slots.begin(), slots.end(),
                                                 [](const auto& slot) { return slot->GetItemInstance() != nullptr; }));
    }

    CItemInstBenchHost host;
    CMorl root;  // the classes were registered at start-up
    std::shared_ptr<CHierarchy> hierarchy;
    std::shared_ptr<CItemV2Def> definition;
    std::vector<std::shared_ptr<CItemV2Slot>> slots;
};

const char* ItemInstBenchOrder(int64_t newestFirst) { return newestFirst ? "newest first" : "oldest first"; }

void BM_ItemInstBenchCreate(benchmark::State& state) {
    SItemInstBenchScene scene(0);
    const int count = static_cast<int>(state.range(0));
    const size_t before = CItemV2Instance::GetLiveInstances().size();
    std::vector<std::shared_ptr<CItemV2Instance>> instances;
    instances.reserve(count);
    bool made = true;
    size_t listed = 0;
    for (auto _ : state) {
        made = scene.MakeInstances(count, instances) && made;
        state.PauseTiming();
        listed = CItemV2Instance::GetLiveInstances().size() - before;
        SItemInstBenchScene::Destroy(instances, true);
        scene.Settle();
        state.ResumeTiming();
    }
    benchguard::BenchExpect(state, made && listed == static_cast<size_t>(count),
                            "the definition refused an instance or the live list missed one");
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_ItemInstBenchCreate)->Arg(1000)->Arg(kItemInstBenchInstances)->Unit(benchmark::kMillisecond);

void BM_ItemInstBenchDestroy10000(benchmark::State& state) {
    SItemInstBenchScene scene(0);
    const size_t before = CItemV2Instance::GetLiveInstances().size();
    const bool newestFirst = state.range(0) != 0;
    std::vector<std::shared_ptr<CItemV2Instance>> instances;
    instances.reserve(kItemInstBenchInstances);
    bool made = true;
    bool emptied = true;
    for (auto _ : state) {
        state.PauseTiming();
        made = scene.MakeInstances(kItemInstBenchInstances, instances) && made;
        state.ResumeTiming();
        SItemInstBenchScene::Destroy(instances, newestFirst);
        state.PauseTiming();
        emptied = CItemV2Instance::GetLiveInstances().size() == before && emptied;
        scene.Settle();
        state.ResumeTiming();
    }
    benchguard::BenchExpect(state, made && emptied, "an instance was refused or stayed on the live list");
    state.SetLabel(ItemInstBenchOrder(state.range(0)));
    state.SetItemsProcessed(state.iterations() * kItemInstBenchInstances);
}
BENCHMARK(BM_ItemInstBenchDestroy10000)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The baseline's entries: objects of the instance's size, so the list's
// shared pointers point at memory shaped like the engine's.
struct SItemInstBenchRecord {
    unsigned char bytes[sizeof(CItemV2Instance)];
};

std::vector<std::shared_ptr<SItemInstBenchRecord>> ItemInstBenchRecords() {
    std::vector<std::shared_ptr<SItemInstBenchRecord>> records;
    for (int i = 0; i < kItemInstBenchInstances; ++i) records.push_back(std::make_shared<SItemInstBenchRecord>());
    return records;
}

void BM_ItemInstBenchRawVectorPush10000(benchmark::State& state) {
    const std::vector<std::shared_ptr<SItemInstBenchRecord>> records = ItemInstBenchRecords();
    std::vector<std::shared_ptr<SItemInstBenchRecord>> list;
    size_t listed = 0;
    for (auto _ : state) {
        for (const auto& record : records) list.push_back(record);
        state.PauseTiming();
        listed = list.size();
        list = {};
        state.ResumeTiming();
    }
    benchguard::BenchExpect(state, listed == records.size(), "the list missed an entry");
    state.SetItemsProcessed(state.iterations() * kItemInstBenchInstances);
}
BENCHMARK(BM_ItemInstBenchRawVectorPush10000)->Unit(benchmark::kMillisecond);

void BM_ItemInstBenchRawVectorErase10000(benchmark::State& state) {
    const std::vector<std::shared_ptr<SItemInstBenchRecord>> records = ItemInstBenchRecords();
    const bool newestFirst = state.range(0) != 0;
    std::vector<std::shared_ptr<SItemInstBenchRecord>> list;
    bool emptied = true;
    for (auto _ : state) {
        state.PauseTiming();
        list = records;
        state.ResumeTiming();
        for (size_t k = 0; k < records.size(); ++k) {
            const SItemInstBenchRecord* wanted = records[newestFirst ? records.size() - 1 - k : k].get();
            auto found =
                std::find_if(list.begin(), list.end(), [&](const auto& entry) { return entry.get() == wanted; });
            if (found != list.end()) list.erase(found);
        }
        emptied = list.empty() && emptied;
    }
    benchguard::BenchExpect(state, emptied, "an entry stayed on the list");
    state.SetLabel(ItemInstBenchOrder(state.range(0)));
    state.SetItemsProcessed(state.iterations() * kItemInstBenchInstances);
}
BENCHMARK(BM_ItemInstBenchRawVectorErase10000)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_ItemInstBenchDestroyHeldIn1000Owners(benchmark::State& state) {
    SItemInstBenchScene scene(kItemInstBenchOwners);
    const size_t before = CItemV2Instance::GetLiveInstances().size();
    std::vector<std::shared_ptr<CItemV2Instance>> held;
    bool filled = true;
    bool released = true;
    for (auto _ : state) {
        state.PauseTiming();
        filled = scene.FillOwners(held) && scene.OwnersHolding() == scene.slots.size() && filled;
        state.ResumeTiming();
        SItemInstBenchScene::Destroy(held, false);
        state.PauseTiming();
        released = scene.OwnersHolding() == 0 && CItemV2Instance::GetLiveInstances().size() == before && released;
        scene.Settle();
        state.ResumeTiming();
    }
    benchguard::BenchExpect(state, filled && released,
                            "an owner refused its item, or kept it, or the live list kept an item");
    state.SetItemsProcessed(state.iterations() * kItemInstBenchOwners);
}
BENCHMARK(BM_ItemInstBenchDestroyHeldIn1000Owners)->Unit(benchmark::kMillisecond);

// The baseline: the owners' two references cleared where the fields keep
// them, the items left as they are (destroyed afterwards, untimed).
void BM_ItemInstBenchRawOwnerResetIn1000Owners(benchmark::State& state) {
    SItemInstBenchScene scene(kItemInstBenchOwners);
    const ClassTypeInfoPtr type = CItemV2Owner::GetStaticTypeInfo();
    const FieldPtr instanceField = type->FindField("Item Instance");
    const FieldPtr widgetField = type->FindField("Item Widget");
    if (!benchguard::BenchExpect(state, instanceField && widgetField, "the owner has no item references")) return;
    std::vector<reference_ptr<CItemV2Instance>*> instances;
    std::vector<reference_ptr<CItemV2Widget>*> widgets;
    for (const auto& slot : scene.slots) {
        instances.push_back(static_cast<reference_ptr<CItemV2Instance>*>(instanceField->GetStorageAddress(slot.get())));
        widgets.push_back(static_cast<reference_ptr<CItemV2Widget>*>(widgetField->GetStorageAddress(slot.get())));
    }
    std::vector<std::shared_ptr<CItemV2Instance>> held;
    bool filled = true;
    bool released = true;
    for (auto _ : state) {
        state.PauseTiming();
        filled = scene.FillOwners(held) && scene.OwnersHolding() == scene.slots.size() && filled;
        state.ResumeTiming();
        for (size_t i = 0; i < instances.size(); ++i) {
            instances[i]->reset();
            widgets[i]->reset();
        }
        state.PauseTiming();
        released = scene.OwnersHolding() == 0 && released;
        SItemInstBenchScene::Destroy(held, false);
        scene.Settle();
        state.ResumeTiming();
    }
    benchguard::BenchExpect(state, filled && released, "an owner refused its item or kept it");
    state.SetItemsProcessed(state.iterations() * kItemInstBenchOwners);
}
BENCHMARK(BM_ItemInstBenchRawOwnerResetIn1000Owners)->Unit(benchmark::kMillisecond);

}  // namespace

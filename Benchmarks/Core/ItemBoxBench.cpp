// Item box insertion with 500 registered boxes against plain C++: a whole
// insertion into an empty box (fit, the walk of the registry to see that no
// other box holds the item, the display panel, the events) and the registry
// walk alone, against one std::unordered_map look-up of the item (with its
// record and removal, as an insertion would keep such a map).
//
// Release build, one core of this machine (shared with other builds),
// medians of five in one run: a whole insertion 7.3 us and the registry walk
// alone 7.1 us (about 14 ns a registered box: locking its weak entry; the
// stored reference's GUID sorts out the other boxes before any reference is
// resolved), against 0.030 us for the hash-map look-up with its record and
// removal. The walk is the insertion's cost.

#include "Benchmarks/Support/BenchGuard.h"
#include "Core/Source/GameObjects/Inventory/Item.h"
#include "Core/Source/GameObjects/Inventory/ItemBox.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/Morl.h"
#include "Core/Source/Objects/NonWideScene2D.h"
#include "Core/Source/RendererFactory.h"
#include "NewRenderer/Source/Interfaces/GfxRenderer.h"
#include "ZarnelKernel/Source/Platform/Host.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace {

using namespace zk;

constexpr int kBoxBenchBoxes = 500;

class CBoxBenchHost : public IHost {
public:
    int GetClientWidth() override { return 1024; }
    int GetClientHeight() override { return 768; }
};

std::shared_ptr<IGfxRenderer> CreateBoxBenchNullRenderer(const SRendererSetup& setup) {
    SRendererSetup nullSetup = setup;
    nullSetup.type = kRendererNull;
    nullSetup.backEnd.clear();
    return CGfxRenderer::Create(nullSetup);
}

template <class T>
std::shared_ptr<T> MakeBoxBenchObject(CHierarchy& h, const char* className, const std::string& name,
                                      const HierarchyObjectPtr& parent) {
    CHierarchyObject* made = CHierarchyObject::From(h.CreateObject(className, name, parent));
    return made ? rtti_pointer_cast<T>(made->GetSelf()) : nullptr;
}

// 500 loaded boxes of the pattern "Key", each but the last holding its own
// static item; the last box is empty and the item "Key_Spare" is free.
struct SBoxBenchScene {
    SBoxBenchScene() {
        SetRendererFactory(&CreateBoxBenchNullRenderer);
        CreateRenderer(&host, nullptr);
        CItemBox::ClearRegistry();
        hierarchy = root.CreateHierarchy(false, false);
        HierarchyObjectPtr scene =
            hierarchy->CreateObject(CNonWideScene2D::GetStaticTypeInfo(), "Scene", hierarchy->GetRoot());
        for (int k = 0; k < kBoxBenchBoxes; ++k) {
            auto box = MakeBoxBenchObject<CItemBox>(*hierarchy, "CItemBox", "Box" + std::to_string(k), scene);
            box->m_ItemPattern = "Key";
            box->OnLoad();
            boxes.push_back(box);
            auto item = MakeBoxBenchObject<CItem>(*hierarchy, "CItem", "Key_" + std::to_string(k), scene);
            item->m_Collectable = false;
            items.push_back(item);
            if (k + 1 < kBoxBenchBoxes) box->InsertItemToBox(item, false);
        }
        spare = MakeBoxBenchObject<CItem>(*hierarchy, "CItem", "Key_Spare", scene);
        spare->m_Collectable = false;
        hierarchy->EnterLocation();
    }
    ~SBoxBenchScene() {
        boxes.clear();
        items.clear();
        spare.reset();
        CItemBox::ClearRegistry();
        hierarchy->Finalize();
        hierarchy.reset();
        ReleaseRenderer();
    }

    CBoxBenchHost host;
    CMorl root;
    std::shared_ptr<CHierarchy> hierarchy;
    std::vector<std::shared_ptr<CItemBox>> boxes;
    std::vector<std::shared_ptr<CItem>> items;
    std::shared_ptr<CItem> spare;
};

// A whole insertion of the free item into the empty box, which is emptied
// again for the next pass.
void BM_ItemBoxInsertWith500Boxes(benchmark::State& state) {
    SBoxBenchScene scene;
    CItemBox& box = *scene.boxes.back();
    bool inserted = true;
    for (auto _ : state) {
        inserted = box.InsertItemToBox(scene.spare, false) && inserted;
        box.m_InsertedItem.reset();
    }
    benchguard::BenchExpect(state, inserted && CItemBox::GetRegistrySize() == static_cast<size_t>(kBoxBenchBoxes),
                            "the free item was refused or the boxes were not registered");
    state.counters["boxes"] = static_cast<double>(CItemBox::GetRegistrySize());
}
BENCHMARK(BM_ItemBoxInsertWith500Boxes)->Unit(benchmark::kMicrosecond);

// The registry walk alone: the item no other box holds, so all 500 entries.
void BM_ItemBoxFindOtherBoxWith500Boxes(benchmark::State& state) {
    SBoxBenchScene scene;
    CItemBox& box = *scene.boxes.back();
    std::shared_ptr<CItemBox> found;
    for (auto _ : state) {
        found = box.FindOtherBoxHoldingItem(scene.spare);
        benchmark::DoNotOptimize(found);
    }
    benchguard::BenchExpect(state, !found && box.FindOtherBoxHoldingItem(scene.items.front()) == scene.boxes.front(),
                            "the walk found a holder of the free item or missed the first one");
}
BENCHMARK(BM_ItemBoxFindOtherBoxWith500Boxes)->Unit(benchmark::kMicrosecond);

// The baseline: the holder looked up by item in a hash map of the 499 held
// items, then the free item recorded and removed again.
void BM_ItemBoxRawUnorderedMapLookup(benchmark::State& state) {
    SBoxBenchScene scene;
    std::unordered_map<const CItem*, CItemBox*> holders;
    for (int k = 0; k + 1 < kBoxBenchBoxes; ++k) holders[scene.items[k].get()] = scene.boxes[k].get();
    const CItem* spare = scene.spare.get();
    CItemBox* empty = scene.boxes.back().get();
    bool missing = true;
    for (auto _ : state) {
        missing = holders.find(spare) == holders.end() && missing;
        holders.emplace(spare, empty);
        holders.erase(spare);
        benchmark::DoNotOptimize(missing);
    }
    benchguard::BenchExpect(state, missing && holders.size() == static_cast<size_t>(kBoxBenchBoxes - 1),
                            "the map found the free item or lost an entry");
}
BENCHMARK(BM_ItemBoxRawUnorderedMapLookup)->Unit(benchmark::kMicrosecond);

}  // namespace

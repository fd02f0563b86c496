// Scene graph against plain C++: creating and destroying 100,000 objects in a
// hierarchy, and the per-frame update walk over a tree of 10,000 objects.
// That the walk allocates nothing once warm is proven by
// Tests/Core/HierarchyAndObjects/UpdateAllocationTest.cpp.
//
// Release figures at the time of writing (shared 8-core machine, medians of
// five, both in one run): create and destroy 100,000 objects about 95 ms
// against 22-30 ms for the bare map (3.4-4.3x; every object passes through
// two identity tables, the hierarchy's and the registry's, under their
// locks); the update walk of 10,000 objects about 27 us against 23 us for
// the plain loop (the walk holds each child alive for its update and
// survives changes of the list).

#include "Benchmarks/Support/BenchGuard.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/HierarchyAndObjects/HierarchyObject.h"
#include "Core/Source/Morl.h"
#include "Core/Source/RTTI/RttiSystem.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace {

using namespace zk;

constexpr int kGroups = 1000;
constexpr int kPerGroup = 99;  // with its group: 100 objects per group

// Groups of siblings under the root: realistic sibling counts, so the
// unique-name check stays short.
std::vector<MORL_GUID> Populate(CHierarchy& hierarchy, int groups, int perGroup) {
    std::vector<MORL_GUID> groupIds;
    const ClassTypeInfoPtr type = CHierarchyObject::GetStaticTypeInfo();
    for (int g = 0; g < groups; ++g) {
        HierarchyObjectPtr group = hierarchy.CreateObject(type, "Group" + std::to_string(g), nullptr);
        groupIds.push_back(*group->GetGuid());
        for (int i = 0; i < perGroup; ++i) hierarchy.CreateObject(type, "Item" + std::to_string(i), group);
    }
    return groupIds;
}

// 100,000 objects created under the structure lock, attached, registered,
// then destroyed group by group.
void BM_HierarchyCreateDestroy100k(benchmark::State& state) {
    CMorl root;  // the classes were registered at start-up
    std::shared_ptr<CHierarchy> hierarchy = root.CreateHierarchy(false, false);
    hierarchy->GetRoot();
    const size_t before = hierarchy->GetObjectCount();
    size_t populated = 0;
    for (auto _ : state) {
        const std::vector<MORL_GUID> groups = Populate(*hierarchy, kGroups, kPerGroup);
        populated = hierarchy->GetObjectCount();
        for (const MORL_GUID& id : groups) hierarchy->DestroyObject(id);
    }
    benchguard::BenchExpect(state,
                            populated == before + kGroups * (kPerGroup + 1) && hierarchy->GetObjectCount() == before,
                            "the 100,000 objects were not all created and destroyed");
    hierarchy->Finalize();
    state.SetItemsProcessed(state.iterations() * kGroups * (kPerGroup + 1));
}
BENCHMARK(BM_HierarchyCreateDestroy100k)->Unit(benchmark::kMillisecond);

// Baseline: insert and erase 100,000 pre-made objects in a
// std::unordered_map from identity to shared pointer.
void BM_UnorderedMapInsertErase100k(benchmark::State& state) {
    CMorl root;
    std::vector<std::shared_ptr<CRttiClass>> objects(kGroups * (kPerGroup + 1));
    std::vector<MORL_GUID> ids;
    for (auto& object : objects) {
        CHierarchyObject::GetStaticTypeInfo()->CreateInstance(object, NewGuid(), "Item");
        ids.push_back(*object->GetGuid());
    }
    size_t inserted = 0, left = 0;
    for (auto _ : state) {
        std::unordered_map<MORL_GUID, std::shared_ptr<CRttiClass>, GuidHasher> map;
        for (size_t i = 0; i < objects.size(); ++i) map.emplace(ids[i], objects[i]);
        inserted = map.size();
        for (const MORL_GUID& id : ids) map.erase(id);
        benchmark::DoNotOptimize(map);
        left = map.size();
    }
    benchguard::BenchExpect(state, inserted == objects.size() && left == 0,
                            "the map did not take and give back the 100,000 objects");
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(objects.size()));
}
BENCHMARK(BM_UnorderedMapInsertErase100k)->Unit(benchmark::kMillisecond);

// One frame's update of a 10,000-object tree (100 groups of 99 children).
void BM_HierarchyUpdateWalk10k(benchmark::State& state) {
    CMorl root;  // the classes were registered at start-up
    std::shared_ptr<CHierarchy> hierarchy = root.CreateHierarchy(false, false);
    Populate(*hierarchy, 100, 99);
    hierarchy->Update(0.016f);  // warms the walk-record pool
    const float start = hierarchy->GetTime();
    for (auto _ : state) hierarchy->Update(0.016f);
    benchguard::BenchExpect(state,
                            hierarchy->GetObjectCount() >= 10000 &&
                                hierarchy->GetTime() - start >= 0.99f * 0.016f * static_cast<float>(state.iterations()),
                            "the hierarchy of 10,000 objects was not updated every frame");
    hierarchy->Finalize();
    state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(BM_HierarchyUpdateWalk10k)->Unit(benchmark::kMicrosecond);

// Baseline: a plain recursive virtual update over std::vector children of
// the same shape.
struct PlainNode {
    virtual ~PlainNode() = default;
    virtual void Update(float timeStep) {
        time += timeStep;
        for (const auto& child : children) child->Update(timeStep);
    }
    float time = 0.0f;
    std::vector<std::unique_ptr<PlainNode>> children;
};

void BM_PlainRecursiveUpdate10k(benchmark::State& state) {
    PlainNode root;
    for (int g = 0; g < 100; ++g) {
        auto group = std::make_unique<PlainNode>();
        for (int i = 0; i < 99; ++i) group->children.push_back(std::make_unique<PlainNode>());
        root.children.push_back(std::move(group));
    }
    for (auto _ : state) {
        root.Update(0.016f);
        benchmark::DoNotOptimize(root.time);
    }
    const PlainNode& leaf = *root.children.back()->children.back();
    benchguard::BenchExpect(state, root.time > 0.0f && leaf.time == root.time,
                            "the recursive update did not reach the leaves");
    state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(BM_PlainRecursiveUpdate10k)->Unit(benchmark::kMicrosecond);

}  // namespace

// The arrangement of an HO game's list entries over its instances: the
// smart-label search (10 restarts of 100 scored swap steps, then the list
// placements) against the plain arrangement (one shuffle, the required
// entries moved into their instances, each instance sorted by difficulty),
// both on the same plan: 40 entries of 60 to 150 units, 4 of them required,
// for 3 instances of 12 entries on a list of 4 rows and 3 columns.
//
// Release build, pinned to one core (shared machine), medians of five: the
// search 425 us (best score 2346), the plain arrangement 1.5 us (score
// 2331). The search costs its 1,000 scorings of 36 entries and the copies of
// the arrangements it keeps; it runs once per distribution, at an
// instance's start, about 2.5 % of a 60 Hz frame.

#include "Benchmarks/Support/BenchGuard.h"
#include "Benchmarks/Support/BenchObjects.h"
#include "Core/Source/GameObjects/HOGame/HOGameItem.h"
#include "Core/Source/GameObjects/HOGame/HOItemDistribution.h"
#include "Core/Source/GameObjects/HOGame/HOList.h"
#include "Core/Source/GameObjects/HOGame/HOMechanics.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/Morl.h"
#include "Core/Source/Objects/NonWideScene2D.h"
#include "ZarnelKernel/Source/Utilities/Random.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace zk;

constexpr int kHODistBenchInstances = 3;
constexpr int kHODistBenchRows = 4;
constexpr int kHODistBenchCols = 3;
constexpr int kHODistBenchPerInstance = kHODistBenchRows * kHODistBenchCols;
constexpr int kHODistBenchEntries = 40;

// A scene with the list (600 x 120), the mechanics and one item per entry,
// and the plan as the list planning leaves it before it arranges.
struct SHODistBenchPlan {
    SHODistBenchPlan() {
        hierarchy = root.CreateHierarchy(false, false);
        auto scene = benchguard::MakeObject<CNonWideScene2D>(*hierarchy, "Scene", nullptr);
        auto list = benchguard::MakeObject<CHOList>(*hierarchy, "List", scene->GetObjectSelf());
        auto mechanics = benchguard::MakeObject<CHOMechanics>(*hierarchy, "Mechanics", scene->GetObjectSelf());
        if (!list || !mechanics) return;
        list->SetWidth(600.0f);
        list->SetHeight(120.0f);
        plan.List = list;
        plan.Mechanics = mechanics;
        plan.InstanceCount = kHODistBenchInstances;
        plan.Rows = kHODistBenchRows;
        plan.Cols = kHODistBenchCols;
        plan.PerInstance = kHODistBenchPerInstance;
        for (int i = 0; i < kHODistBenchEntries; ++i) {
            plan.Items.push_back(
                benchguard::MakeObject<CHOGameItem>(*hierarchy, "Item" + std::to_string(i), scene->GetObjectSelf()));
            ListEntry entry;
            entry.ItemIndices = {i};
            entry.Width = 60.0f + 15.0f * static_cast<float>(i % 7);
            entry.Height = 26.0f;
            entry.MaxDifficulty = i % 10 < 7 ? 0 : i % 10 < 9 ? 1 : 2;
            // Four required entries, spread over the instances.
            if (i % 10 == 3) entry.RequiredBy = (i / 10) % kHODistBenchInstances;
            plan.Entries.push_back(entry);
        }
    }
    ~SHODistBenchPlan() {
        plan = ListPlan{};
        if (hierarchy) hierarchy->Finalize();
    }
    bool Ready() const { return plan.List && plan.Mechanics && plan.Items.size() == size_t(kHODistBenchEntries); }

    CMorl root;  // the classes were registered at start-up
    std::shared_ptr<CHierarchy> hierarchy;
    ListPlan plan;
};

void BM_HOArrangeSmartLabels40For3x12(benchmark::State& state) {
    SHODistBenchPlan world;
    if (!benchguard::BenchExpect(state, world.Ready(), "no list, mechanics or items")) return;
    SRand(1);
    for (auto _ : state) {
        world.plan.Groups.clear();
        world.plan.BestScore = -100;
        ArrangeSmartLabels(world.plan);
        benchmark::DoNotOptimize(world.plan.Groups.data());
    }
    benchguard::BenchExpect(state, world.plan.Groups.size() == size_t(kHODistBenchInstances * kHODistBenchPerInstance),
                            "the search kept no full arrangement");
    const vec2 br =
        world.plan.Items[static_cast<size_t>(world.plan.Groups.front().ItemIndices.front())]->m_ListPlacementBr;
    benchguard::BenchExpect(state, br.x > 0.0f && br.y > 0.0f, "no list placement was written");
    state.counters["score"] = world.plan.BestScore;
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_HOArrangeSmartLabels40For3x12)->Unit(benchmark::kMicrosecond);

// The baseline: the plain arrangement of the same plan.
void BM_HOArrangeSimple40For3x12(benchmark::State& state) {
    SHODistBenchPlan world;
    if (!benchguard::BenchExpect(state, world.Ready(), "no list, mechanics or items")) return;
    SRand(1);
    for (auto _ : state) {
        ArrangeSimple(world.plan);
        benchmark::DoNotOptimize(world.plan.Groups.data());
    }
    benchguard::BenchExpect(state, world.plan.Groups.size() == size_t(kHODistBenchEntries),
                            "the plain arrangement lost entries");
    state.counters["score"] = ScoreArrangement(world.plan, world.plan.Groups);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_HOArrangeSimple40For3x12)->Unit(benchmark::kMicrosecond);

}  // namespace

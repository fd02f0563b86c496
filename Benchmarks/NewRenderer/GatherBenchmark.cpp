// Gathering a scene of 10,000 drawables into a render list and sorting it by
// order key, the work of every pass; the baseline sorts the same keys as a
// plain vector of integers.

#include "Benchmarks/Support/BenchGuard.h"
#include "NewRenderer/Source/Interfaces/2D/GfxObject2D.h"
#include "NewRenderer/Source/Interfaces/GfxRenderList.h"
#include "NewRenderer/Source/Interfaces/GfxScene.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <random>
#include <vector>

namespace {

constexpr int kDrawables = 10000;

// Keys as a scene graph hands them out: a few groups, scattered orders.
std::vector<uint32_t> MakeKeys() {
    std::mt19937 random(12345);
    std::vector<uint32_t> keys(kDrawables);
    for (uint32_t& key : keys) key = zk::MakeGfxOrderKey(random() % 0xFFFFF, 5 + random() % 4);
    return keys;
}

struct Scene {
    Scene() {
        for (uint32_t key : MakeKeys()) {
            auto drawable = std::make_shared<zk::CGfxObject2D>();
            drawable->SetOrder(key & zk::kOrderMask);
            drawable->SetRenderGroup(key >> zk::kGroupShift);
            drawable->LoadResources();
            scene.AddObject(std::static_pointer_cast<zk::IGfxObject>(drawable));
            drawables.push_back(drawable);
        }
    }
    ~Scene() { scene.RemoveAllObjects(); }
    std::vector<std::shared_ptr<zk::CGfxObject2D>> drawables;
    zk::CGfxScene2D scene;
};

void BM_GatherAndSort(benchmark::State& state) {
    Scene scene;
    zk::CGfxRenderList list(0);
    for (auto _ : state) {
        list.Clear();
        scene.scene.GatherOwnObjects(list, 0, 0xFFFFFFFF, 0xFFFF, 0);
        list.Sort();
        benchmark::DoNotOptimize(list.GetEntries().data());
    }
    // Every drawable gathered, in the order of the sorted keys.
    std::vector<uint32_t> keys = MakeKeys();
    std::sort(keys.begin(), keys.end());
    const auto& entries = list.GetEntries();
    bool inKeyOrder = entries.size() == keys.size();
    for (size_t i = 0; inKeyOrder && i < entries.size(); ++i) inKeyOrder = entries[i].key == keys[i];
    benchguard::BenchExpect(state, inKeyOrder, "the list does not hold the 10,000 drawables sorted by key");
    state.SetItemsProcessed(state.iterations() * kDrawables);
}
BENCHMARK(BM_GatherAndSort);

// Baseline: std::sort of the same 10,000 keys, copied fresh each time.
void BM_SortKeysBaseline(benchmark::State& state) {
    const std::vector<uint32_t> keys = MakeKeys();
    std::vector<uint32_t> work;
    work.reserve(keys.size());
    for (auto _ : state) {
        work.assign(keys.begin(), keys.end());
        std::sort(work.begin(), work.end());
        benchmark::DoNotOptimize(work.data());
    }
    benchguard::BenchExpect(state, work.size() == keys.size() && std::is_sorted(work.begin(), work.end()),
                            "the keys were not sorted");
    state.SetItemsProcessed(state.iterations() * kDrawables);
}
BENCHMARK(BM_SortKeysBaseline);

}  // namespace

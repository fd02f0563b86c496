// Buffer pools: allocation and release of vertex ranges from the pooled
// buffers of the null back end, against malloc/free of the same byte sizes.
// Both run the same random mix: a window of 256 live ranges of 4 to 64
// vertices, one release and one allocation per pair.

#include "Benchmarks/Support/BenchGuard.h"
#include "NewRenderer/Source/LowLevel/Null/NullRenderer.h"
#include "NewRenderer/Source/LowLevel/TextureFormat.h"
#include "NewRenderer/Source/LowLevelManagers/BufferHandle.h"
#include "NewRenderer/Source/LowLevelManagers/VertexBufferManager.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <random>
#include <vector>

namespace {

constexpr int kWindow = 256;
constexpr int kStride = 24;  // the common 2D vertex

std::vector<int32_t> RandomCounts(size_t n) {
    std::mt19937 random(1234);
    std::uniform_int_distribution<int32_t> count(4, 64);
    std::vector<int32_t> counts(n);
    for (int32_t& c : counts) c = count(random);
    return counts;
}

std::vector<int> RandomSlots(size_t n) {
    std::mt19937 random(4321);
    std::uniform_int_distribution<int> slot(0, kWindow - 1);
    std::vector<int> slots(n);
    for (int& s : slots) s = slot(random);
    return slots;
}

struct PoolSetUp {
    PoolSetUp()
        : renderer(std::make_shared<zk::cNullRenderer>()), pool(std::make_shared<zk::CGfxVertexBufferManager>()) {
        renderer->Init(zk::OsWinData(), 64, 64);
        zk::CGfxVertexBufferManager::SetInstance(pool);
    }
    ~PoolSetUp() {
        pool.reset();
        renderer->Finalize();
    }
    std::shared_ptr<zk::cNullRenderer> renderer;
    std::shared_ptr<zk::CGfxVertexBufferManager> pool;
};

void BM_PoolAllocFreePair(benchmark::State& state) {
    PoolSetUp setUp;
    const std::vector<int32_t> counts = RandomCounts(1 << 16);
    const std::vector<int> slots = RandomSlots(1 << 16);
    std::vector<zk::CGfxBufferHandle> handles(kWindow);
    for (int i = 0; i < kWindow; ++i) handles[size_t(i)].AllocVertices(zk::kVertexType2D, counts[size_t(i)]);
    size_t next = 0;
    for (auto _ : state) {
        zk::CGfxBufferHandle& handle = handles[size_t(slots[next])];
        handle.FreeVertices();
        benchmark::DoNotOptimize(handle.AllocVertices(zk::kVertexType2D, counts[next]));
        next = (next + 1) & 0xFFFF;
    }
    // Each slot was freed and taken again: every one must hold its range.
    size_t holding = 0;
    for (const zk::CGfxBufferHandle& handle : handles) holding += handle.GetId() >= 0 && handle.GetCount() > 0 ? 1 : 0;
    benchguard::BenchExpect(state, holding == kWindow && !setUp.pool->GetEntries().empty(),
                            "not every slot holds a pooled range");
    size_t freeRanges = 0;
    for (const auto& entry : setUp.pool->GetEntries()) freeRanges += entry.freeList.size();
    state.counters["buffers"] = double(setUp.pool->GetEntries().size());
    state.counters["free_ranges"] = double(freeRanges);
    state.SetItemsProcessed(state.iterations());
    for (zk::CGfxBufferHandle& handle : handles) handle.FreeVertices();
}
BENCHMARK(BM_PoolAllocFreePair);

// Baseline: the same mix through malloc and free.
void BM_MallocFreePair(benchmark::State& state) {
    const std::vector<int32_t> counts = RandomCounts(1 << 16);
    const std::vector<int> slots = RandomSlots(1 << 16);
    std::vector<void*> blocks(kWindow);
    for (int i = 0; i < kWindow; ++i) blocks[size_t(i)] = std::malloc(size_t(counts[size_t(i)]) * kStride);
    size_t next = 0;
    for (auto _ : state) {
        void*& block = blocks[size_t(slots[next])];
        std::free(block);
        block = std::malloc(size_t(counts[next]) * kStride);
        // A range is written once taken, and so is a block.
        static_cast<char*>(block)[0] = 1;
        benchmark::ClobberMemory();
        next = (next + 1) & 0xFFFF;
    }
    size_t holding = 0;
    for (void* block : blocks) holding += block ? 1 : 0;
    const size_t last = (next + 0xFFFF) & 0xFFFF;
    benchguard::BenchExpect(state, holding == kWindow && static_cast<char*>(blocks[size_t(slots[last])])[0] == 1,
                            "not every slot holds a written block");
    state.SetItemsProcessed(state.iterations());
    for (void* block : blocks) std::free(block);
}
BENCHMARK(BM_MallocFreePair);

// The free list after 100,000 random operations: its length decides the
// cost of the next allocation.
void BM_PoolFreeListAfterRandomOperations(benchmark::State& state) {
    const std::vector<int32_t> counts = RandomCounts(100000);
    const std::vector<int> slots = RandomSlots(100000);
    // Each operation flips its slot between free and taken: the slots taken
    // at the end are those flipped an odd number of times.
    std::vector<bool> taken(kWindow, false);
    for (int slot : slots) taken[size_t(slot)] = !taken[size_t(slot)];
    const size_t expectedTaken = size_t(std::count(taken.begin(), taken.end(), true));
    bool allRounds = true;
    for (auto _ : state) {
        // The renderer, the pool and the handles are set up and torn down
        // outside the timed part: only the operations count.
        state.PauseTiming();
        auto setUp = std::make_unique<PoolSetUp>();
        std::vector<zk::CGfxBufferHandle> handles(kWindow);
        state.ResumeTiming();
        for (size_t i = 0; i < counts.size(); ++i) {
            zk::CGfxBufferHandle& handle = handles[size_t(slots[i])];
            if (handle.GetId() >= 0)
                handle.FreeVertices();
            else
                handle.AllocVertices(zk::kVertexType2D, counts[i]);
        }
        state.PauseTiming();
        size_t holding = 0;
        for (const zk::CGfxBufferHandle& handle : handles) holding += handle.GetId() >= 0 ? 1 : 0;
        allRounds = allRounds && holding == expectedTaken;
        size_t freeRanges = 0;
        for (const auto& entry : setUp->pool->GetEntries()) freeRanges += entry.freeList.size();
        state.counters["free_ranges"] = double(freeRanges);
        state.counters["buffers"] = double(setUp->pool->GetEntries().size());
        for (zk::CGfxBufferHandle& handle : handles) handle.FreeVertices();
        handles.clear();
        setUp.reset();
        state.ResumeTiming();
    }
    benchguard::BenchExpect(state, allRounds && expectedTaken > 0,
                            "the operations did not leave the slots they took holding ranges");
    state.SetItemsProcessed(state.iterations() * int64_t(counts.size()));
}
BENCHMARK(BM_PoolFreeListAfterRandomOperations)->Unit(benchmark::kMillisecond);

}  // namespace

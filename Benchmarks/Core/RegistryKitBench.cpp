// The registration kit against plain C++, each with its baseline in the
// same run: creation by class name against std::make_shared (objects per
// second and heap bytes per object), rtti_pointer_cast against
// std::dynamic_pointer_cast on the ten-deep generated chain (hit and miss),
// and typed reference locks, cached against std::weak_ptr::lock and
// uncached (found again by identity among 100,000 objects) against
// std::unordered_map::find.

#include "Benchmarks/Core/Generated/GeneratedClasses.h"
#include "Benchmarks/Support/BenchGuard.h"
#include "Core/Source/Morl.h"
#include "Core/Source/RTTI/RttiSystem.h"
#include "Include/Reference/ReferencePtr.h"

#include <benchmark/benchmark.h>

#include <malloc.h>
#include <memory>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <vector>

namespace kitbench {

using namespace zk;

// A target that references accept without a hierarchy: marked initialised.
class CKitBenchTarget : public CRttiClass {
    ZK_RTTI_CLASS(CKitBenchTarget)
public:
    void MarkInitialized() { SetObjectFlag(kObjectInitialized, true); }
};

ZK_RTTI_IMPLEMENT_NO_FIELDS(CKitBenchTarget, CRttiClass, 0)

namespace {

constexpr int kHeapSample = 10000;
constexpr uint32_t kIdentities = 100000;

// Heap bytes in use, as the C allocator counts them (every allocation).
long long HeapInUse() { return static_cast<long long>(mallinfo2().uordblks); }

// Heap bytes per object kept by `make` over a sample of objects.
template <class Make>
double HeapBytesPerObject(Make make) {
    std::vector<std::shared_ptr<void>> kept;
    kept.reserve(kHeapSample);
    const long long before = HeapInUse();
    for (int i = 0; i < kHeapSample; ++i) kept.push_back(make());
    return static_cast<double>(HeapInUse() - before) / kHeapSample;
}

std::shared_ptr<CRttiClass> CreateByName(const std::string& className, const MORL_GUID& id) {
    std::shared_ptr<CRttiClass> object;
    if (ClassTypeInfoPtr type = CRTTISystem::FindType(className, false)) type->CreateInstance(object, id, className);
    return object;
}

void BM_KitCreateByName(benchmark::State& state) {
    const std::string className = "CGen9";
    const MORL_GUID id = NewGuid();
    state.counters["heap_bytes_per_object"] =
        HeapBytesPerObject([&] { return std::shared_ptr<void>(CreateByName(className, id)); });
    for (auto _ : state) benchmark::DoNotOptimize(CreateByName(className, id).get());
    const std::shared_ptr<CRttiClass> made = CreateByName(className, id);
    benchguard::BenchExpect(state, made && made->GetClassName() == className, "creation by name made no CGen9");
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_KitCreateByName);

// Baseline: the same class made with std::make_shared (one allocation, no
// look-up, no identity or name).
void BM_KitMakeSharedBaseline(benchmark::State& state) {
    state.counters["heap_bytes_per_object"] =
        HeapBytesPerObject([] { return std::shared_ptr<void>(std::make_shared<genbench::CGen9>()); });
    for (auto _ : state) benchmark::DoNotOptimize(std::make_shared<genbench::CGen9>().get());
    benchguard::BenchExpect(state, std::make_shared<genbench::CGen9>()->GetClassName() == "CGen9",
                            "std::make_shared made no CGen9");
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_KitMakeSharedBaseline);

// CGen9 is ten classes below CRttiClass; CGen0 the top of the chain; CGen10
// hangs below CGen0 beside CGen1, so CGen9 is no CGen10.
template <class Target>
void RttiCast(benchmark::State& state) {
    const std::shared_ptr<CRttiClass> source = CreateByName("CGen9", NewGuid());
    for (auto _ : state) benchmark::DoNotOptimize(rtti_pointer_cast<Target>(source).get());
    // CGen9 derives from CGen0 but not from CGen10: the hit finds it, the miss does not.
    const bool hit = std::is_same_v<Target, genbench::CGen0>;
    benchguard::BenchExpect(state, source && (rtti_pointer_cast<Target>(source) != nullptr) == hit,
                            hit ? "the cast missed a base class" : "the cast hit a class off the chain");
}
template <class Target>
void DynamicCast(benchmark::State& state) {
    const std::shared_ptr<CRttiClass> source = CreateByName("CGen9", NewGuid());
    for (auto _ : state) benchmark::DoNotOptimize(std::dynamic_pointer_cast<Target>(source).get());
    const bool hit = std::is_same_v<Target, genbench::CGen0>;
    benchguard::BenchExpect(state, source && (std::dynamic_pointer_cast<Target>(source) != nullptr) == hit,
                            hit ? "the cast missed a base class" : "the cast hit a class off the chain");
}
BENCHMARK(RttiCast<genbench::CGen0>)->Name("BM_KitRttiPointerCastHit");
BENCHMARK(DynamicCast<genbench::CGen0>)->Name("BM_KitDynamicPointerCastHitBaseline");
BENCHMARK(RttiCast<genbench::CGen10>)->Name("BM_KitRttiPointerCastMiss");
BENCHMARK(DynamicCast<genbench::CGen10>)->Name("BM_KitDynamicPointerCastMissBaseline");

std::shared_ptr<CRttiClass> MakeTarget(const MORL_GUID& id) {
    std::shared_ptr<CRttiClass> object;
    CKitBenchTarget::GetStaticTypeInfo()->CreateInstance(object, id, "target");
    static_cast<CKitBenchTarget*>(object.get())->MarkInitialized();
    return object;
}

void BM_KitTypedLockCached(benchmark::State& state) {
    const std::shared_ptr<CRttiClass> target = MakeTarget(NewGuid());
    const reference_ptr<CKitBenchTarget> reference(target);
    for (auto _ : state) benchmark::DoNotOptimize(reference.lock().get());
    benchguard::BenchExpect(state, reference.lock().get() == target.get(), "the reference did not lock its target");
}
BENCHMARK(BM_KitTypedLockCached);

void BM_KitWeakPtrLockBaseline(benchmark::State& state) {
    const std::shared_ptr<CRttiClass> target = MakeTarget(NewGuid());
    const std::weak_ptr<CKitBenchTarget> weak = std::static_pointer_cast<CKitBenchTarget>(target);
    for (auto _ : state) benchmark::DoNotOptimize(weak.lock().get());
    benchguard::BenchExpect(state, weak.lock().get() == target.get(), "the weak pointer did not lock its target");
}
BENCHMARK(BM_KitWeakPtrLockBaseline);

struct STargets {
    std::vector<MORL_GUID> ids;
    std::vector<std::shared_ptr<CRttiClass>> objects;
    STargets() {
        for (uint32_t i = 0; i < kIdentities; ++i) {
            ids.push_back(NewGuid());
            objects.push_back(MakeTarget(ids.back()));
        }
    }
};

// Each lock finds its target again through the engine root's registry.
void BM_KitTypedLockUncached(benchmark::State& state) {
    CMorl root;
    const STargets targets;
    for (const auto& object : targets.objects) root.RegisterObject(object);
    std::vector<reference_ptr<CKitBenchTarget>> references(kIdentities);
    for (uint32_t i = 0; i < kIdentities; ++i) references[i].SetGuid(targets.ids[i]);
    size_t i = 0;
    for (auto _ : state) {
        references[i].DropCache();
        benchmark::DoNotOptimize(references[i].lock().get());
        i = (i + 7919) % kIdentities;
    }
    // A sample of the references, each found again through the registry.
    size_t found = 0;
    for (uint32_t k = 0; k < kIdentities; k += 1000) {
        references[k].DropCache();
        found += references[k].lock().get() == targets.objects[k].get() ? 1 : 0;
    }
    benchguard::BenchExpect(state, found == kIdentities / 1000, "the registry did not find the references' targets");
    for (const auto& object : targets.objects) root.UnregisterObject(object);
}
BENCHMARK(BM_KitTypedLockUncached);

// Baseline: the identities in a std::unordered_map of weak pointers.
void BM_KitUnorderedMapFindBaseline(benchmark::State& state) {
    const STargets targets;
    std::unordered_map<MORL_GUID, std::weak_ptr<CRttiClass>, GuidHasher> map;
    for (uint32_t i = 0; i < kIdentities; ++i) map[targets.ids[i]] = targets.objects[i];
    size_t i = 0;
    for (auto _ : state) {
        auto it = map.find(targets.ids[i]);
        benchmark::DoNotOptimize(it == map.end() ? nullptr : it->second.lock().get());
        i = (i + 7919) % kIdentities;
    }
    size_t found = 0;
    for (uint32_t k = 0; k < kIdentities; k += 1000) {
        auto it = map.find(targets.ids[k]);
        found += it != map.end() && it->second.lock() == targets.objects[k] ? 1 : 0;
    }
    benchguard::BenchExpect(state, found == kIdentities / 1000, "the map did not find the identities' objects");
}
BENCHMARK(BM_KitUnorderedMapFindBaseline);

}  // namespace
}  // namespace kitbench

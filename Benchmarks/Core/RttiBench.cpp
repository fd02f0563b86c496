// Reflection core against plain C++: class look-up by name, kind tests on a
// ten-deep chain, object creation, property access, and the start-up
// registration of 1,300 generated classes (time and heap).

#include "Benchmarks/Core/Generated/GeneratedClasses.h"
#include "Benchmarks/Support/BenchGuard.h"
#include "Core/Source/RTTI/Property.h"
#include "Core/Source/RTTI/RttiSystem.h"
#include "Core/Source/Services/EngineRoot.h"
#include "NewRenderer/Source/Interfaces/GfxRenderer.h"

#include <benchmark/benchmark.h>

#include <malloc.h>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <new>
#include <string>
#include <unordered_map>
#include <vector>

// Heap accounting for the whole program: every operator new and delete.
namespace {
std::atomic<long long> g_allocations{0};
std::atomic<long long> g_allocatedBytes{0};
std::atomic<long long> g_liveBytes{0};
// On through static initialisation and the start-up figure, then only in
// untimed passes that measure heap: every benchmark of this program (they
// share one allocator) times the plain allocator.
std::atomic<bool> g_counting{true};

void* CountedAllocate(size_t size) {
    void* memory = std::malloc(size ? size : 1);
    if (!memory) throw std::bad_alloc();
    if (!g_counting.load(std::memory_order_relaxed)) return memory;
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    const long long usable = static_cast<long long>(malloc_usable_size(memory));
    g_allocatedBytes.fetch_add(usable, std::memory_order_relaxed);
    g_liveBytes.fetch_add(usable, std::memory_order_relaxed);
    return memory;
}

void CountedFree(void* memory) {
    if (!memory) return;
    if (g_counting.load(std::memory_order_relaxed))
        g_liveBytes.fetch_sub(static_cast<long long>(malloc_usable_size(memory)), std::memory_order_relaxed);
    std::free(memory);
}

struct HeapSnapshot {
    long long allocations = g_allocations.load();
    long long allocatedBytes = g_allocatedBytes.load();
    long long liveBytes = g_liveBytes.load();
};
}  // namespace

void* operator new(size_t size) { return CountedAllocate(size); }
void* operator new[](size_t size) { return CountedAllocate(size); }
void operator delete(void* memory) noexcept { CountedFree(memory); }
void operator delete[](void* memory) noexcept { CountedFree(memory); }
void operator delete(void* memory, size_t) noexcept { CountedFree(memory); }
void operator delete[](void* memory, size_t) noexcept { CountedFree(memory); }
// The non-throwing forms must come from the same pair, or their memory would be
// released by the counting delete after the library's own new.
void* operator new(size_t size, const std::nothrow_t&) noexcept {
    void* memory = std::malloc(size ? size : 1);
    if (!memory || !g_counting.load(std::memory_order_relaxed)) return memory;
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    const long long usable = static_cast<long long>(malloc_usable_size(memory));
    g_allocatedBytes.fetch_add(usable, std::memory_order_relaxed);
    g_liveBytes.fetch_add(usable, std::memory_order_relaxed);
    return memory;
}
void* operator new[](size_t size, const std::nothrow_t& tag) noexcept { return operator new(size, tag); }
void operator delete(void* memory, const std::nothrow_t&) noexcept { CountedFree(memory); }
void operator delete[](void* memory, const std::nothrow_t&) noexcept { CountedFree(memory); }

// Every operator new of the program so far (other benchmarks count with it).
long long CountedHeapAllocations() { return g_allocations.load(std::memory_order_relaxed); }

// The operator new calls of the work, counted on for its length (benchmarks
// run with counting off).
long long CountHeapAllocationsDuring(const std::function<void()>& work) {
    const bool was = g_counting.exchange(true);
    const long long before = g_allocations.load();
    work();
    const long long made = g_allocations.load() - before;
    g_counting = was;
    return made;
}

namespace {

using namespace zk;
constexpr int kClassCount = ZARNEL_BENCH_CLASS_COUNT;

std::vector<std::string> ClassNames() {
    std::vector<std::string> names;
    for (int i = 0; i < kClassCount; ++i) names.push_back("CGen" + std::to_string(i));
    return names;
}

void BM_FindType(benchmark::State& state) {
    const auto names = ClassNames();
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(CRTTISystem::FindType(names[i], false));
        i = (i + 1) % names.size();
    }
    size_t found = 0;
    for (const auto& name : names) found += CRTTISystem::FindType(name, false) ? 1 : 0;
    benchguard::BenchExpect(state, found == names.size(), "not every generated class was found by name");
}
BENCHMARK(BM_FindType);

// Baseline: the same names in a std::unordered_map, answering a copy of the
// shared pointer as FindType does.
void BM_UnorderedMapFind(benchmark::State& state) {
    const auto names = ClassNames();
    std::unordered_map<std::string, ClassTypeInfoPtr> map;
    for (const auto& name : names) map.emplace(name, CRTTISystem::FindType(name, false));
    size_t i = 0;
    for (auto _ : state) {
        auto it = map.find(names[i]);
        ClassTypeInfoPtr found = it == map.end() ? ClassTypeInfoPtr() : it->second;
        benchmark::DoNotOptimize(found);
        i = (i + 1) % names.size();
    }
    size_t found = 0;
    for (const auto& name : names) {
        auto it = map.find(name);
        found += it != map.end() && it->second ? 1 : 0;
    }
    benchguard::BenchExpect(state, found == names.size(), "not every generated class was found in the map");
}
BENCHMARK(BM_UnorderedMapFind);

std::shared_ptr<CRttiClass> Create(const char* name) {
    std::shared_ptr<CRttiClass> object;
    CRTTISystem::FindType(name, false)->CreateInstance(object, NewGuid(), name);
    return object;
}

// CGen9 sits ten classes below CRttiClass; CGen0 is nine steps up.
void BM_IsKindOfTenDeep(benchmark::State& state) {
    std::shared_ptr<CRttiClass> object = Create("CGen9");
    CRttiClass* pointer = object.get();
    const CTypeInfo* target = genbench::CGen0::GetStaticTypeInfo().get();
    for (auto _ : state) {
        benchmark::DoNotOptimize(pointer);
        benchmark::DoNotOptimize(pointer->IsKindOf(target));
    }
    benchguard::BenchExpect(state, pointer && pointer->IsKindOf(target), "CGen9 is not of its base CGen0");
}
BENCHMARK(BM_IsKindOfTenDeep);

void BM_DynamicCastTenDeep(benchmark::State& state) {
    std::shared_ptr<CRttiClass> object = Create("CGen9");
    CRttiClass* pointer = object.get();
    for (auto _ : state) {
        benchmark::DoNotOptimize(pointer);
        benchmark::DoNotOptimize(dynamic_cast<genbench::CGen0*>(pointer));
    }
    benchguard::BenchExpect(state, pointer && dynamic_cast<genbench::CGen0*>(pointer) != nullptr,
                            "CGen9 did not cast to its base CGen0");
}
BENCHMARK(BM_DynamicCastTenDeep);

// A miss: the object is not of the asked class (a sibling subtree).
void BM_IsKindOfMiss(benchmark::State& state) {
    std::shared_ptr<CRttiClass> object = Create("CGen9");
    CRttiClass* pointer = object.get();
    const CTypeInfo* target = genbench::CGen10::GetStaticTypeInfo().get();
    for (auto _ : state) {
        benchmark::DoNotOptimize(pointer);
        benchmark::DoNotOptimize(pointer->IsKindOf(target));
    }
    benchguard::BenchExpect(state, pointer && target && !pointer->IsKindOf(target), "CGen9 counted as a CGen10");
}
BENCHMARK(BM_IsKindOfMiss);

void BM_DynamicCastMiss(benchmark::State& state) {
    std::shared_ptr<CRttiClass> object = Create("CGen9");
    CRttiClass* pointer = object.get();
    for (auto _ : state) {
        benchmark::DoNotOptimize(pointer);
        benchmark::DoNotOptimize(dynamic_cast<genbench::CGen10*>(pointer));
    }
    benchguard::BenchExpect(state, pointer && dynamic_cast<genbench::CGen10*>(pointer) == nullptr,
                            "CGen9 cast to a CGen10");
}
BENCHMARK(BM_DynamicCastMiss);

void BM_CreateInstance(benchmark::State& state) {
    ClassTypeInfoPtr type = genbench::CGen9::GetStaticTypeInfo();
    const MORL_GUID id = NewGuid();
    const std::string name = "object";
    for (auto _ : state) {
        std::shared_ptr<CRttiClass> object;
        type->CreateInstance(object, id, name);
        benchmark::DoNotOptimize(object.get());
    }
    std::shared_ptr<CRttiClass> made;
    type->CreateInstance(made, id, name);
    benchguard::BenchExpect(state, made && made->GetClassName() == "CGen9", "the type made no CGen9");
}
BENCHMARK(BM_CreateInstance);

void BM_MakeShared(benchmark::State& state) {
    for (auto _ : state) {
        auto object = std::make_shared<genbench::CGen9>();
        benchmark::DoNotOptimize(object.get());
    }
    benchguard::BenchExpect(state, std::make_shared<genbench::CGen9>()->GetClassName() == "CGen9",
                            "std::make_shared made no CGen9");
}
BENCHMARK(BM_MakeShared);

void BM_PropertySetInt(benchmark::State& state) {
    std::shared_ptr<CRttiClass> object = Create("CGen9");
    std::shared_ptr<IProperty> property = object->GetPropertyByName("Int 9");
    int32_t value = 0;
    for (auto _ : state) property->SetInt32(++value);
    benchmark::DoNotOptimize(static_cast<genbench::CGen9*>(object.get())->m_Int9);
    benchguard::BenchExpect(state,
                            value == static_cast<int32_t>(state.iterations()) &&
                                static_cast<genbench::CGen9*>(object.get())->m_Int9 == value,
                            "the property did not write the field");
}
BENCHMARK(BM_PropertySetInt);

void BM_PropertyGetInt(benchmark::State& state) {
    std::shared_ptr<CRttiClass> object = Create("CGen9");
    std::shared_ptr<IProperty> property = object->GetPropertyByName("Int 9");
    // A value the field would not hold by default, so the read shows it came from the field.
    static_cast<genbench::CGen9*>(object.get())->m_Int9 = 4711;
    for (auto _ : state) benchmark::DoNotOptimize(property->GetInt32());
    benchguard::BenchExpect(state, property->GetInt32() == 4711, "the property did not read the field");
}
BENCHMARK(BM_PropertyGetInt);

void BM_DirectMemberSetInt(benchmark::State& state) {
    auto object = std::make_shared<genbench::CGen9>();
    genbench::CGen9* pointer = object.get();
    int32_t value = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(pointer);
        pointer->m_Int9 = ++value;
        benchmark::ClobberMemory();
    }
    benchguard::BenchExpect(state, value == static_cast<int32_t>(state.iterations()) && pointer->m_Int9 == value,
                            "the field was not written");
}
BENCHMARK(BM_DirectMemberSetInt);

// Registration again after unregistering and clearing every type: the work
// of start-up that runs in main (the type infos themselves were queued by
// static initialisation and stay).
void BM_RegisterStaticTypes(benchmark::State& state) {
    CRTTISystem* registry = CRTTISystem::GetInstance();
    auto unregisterAll = [registry] {
        std::vector<std::shared_ptr<CTypeInfo>> types;
        for (size_t i = 0; i < CRTTISystem::GetTypeCount(); ++i) types.push_back(CRTTISystem::GetTypeAt(i));
        for (auto it = types.rbegin(); it != types.rend(); ++it) {
            registry->_UnregisterType(*it);
            (*it)->Clear();
        }
    };
    const size_t typesAtStart = CRTTISystem::GetTypeCount();
    // Heap of one registration, counted before the timed loop.
    unregisterAll();
    const HeapSnapshot before = (g_counting = true, HeapSnapshot());
    registry->_RegisterStaticTypes();
    const HeapSnapshot after;
    g_counting = false;
    const long long allocations = after.allocations - before.allocations;
    const long long bytes = after.liveBytes - before.liveBytes;
    bool registered = true;
    for (auto _ : state) {
        state.PauseTiming();
        unregisterAll();
        state.ResumeTiming();
        registered = registry->_RegisterStaticTypes();
    }
    benchguard::BenchExpect(
        state,
        registered && CRTTISystem::GetTypeCount() == typesAtStart && CRTTISystem::FindType("CGen9", false) != nullptr,
        "registration did not bring every type back");
    state.counters["allocations"] = static_cast<double>(allocations);
    state.counters["heap_bytes"] = static_cast<double>(bytes);
    state.counters["types"] = static_cast<double>(CRTTISystem::GetTypeCount());
}
BENCHMARK(BM_RegisterStaticTypes)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    // The engine's start-up: register every class queued by static
    // initialisation, once.
    const HeapSnapshot atMain;
    const auto start = std::chrono::steady_clock::now();
    const bool registered = CRTTISystem::RegisterStaticTypes();
    const double milliseconds =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    const HeapSnapshot after;
    g_counting = false;
    std::printf(
        "Start-up registration of %zu types (%d generated classes): %s, %.2f ms, %lld allocations, "
        "%lld bytes kept; heap at main (static initialisation, mostly the queued type infos): %lld bytes "
        "in %lld allocations\n",
        CRTTISystem::GetTypeCount(), kClassCount, registered ? "ok" : "FAILED", milliseconds,
        after.allocations - atMain.allocations, after.liveBytes - atMain.liveBytes, atMain.liveBytes,
        atMain.allocations);
    // A process has one engine root and one renderer: each benchmark makes
    // its own and must let them go, or the next one's are refused.
    benchguard::SProgramChecks checks;
    checks.leftovers.push_back({"an engine root", [] { return zk::GetEngineRoot() != nullptr; }});
    checks.leftovers.push_back({"a renderer", [] { return zk::CGfxRenderer::GetInstance() != nullptr; }});
    return benchguard::RunBenchmarks(argc, argv, checks);
}

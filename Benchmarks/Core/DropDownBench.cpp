// Editor helpers over the generated classes: a class-name drop-down list of
// the whole generated tree, and a selection of 1,000 objects. Baselines: the
// same names gathered into a plain vector by the same walk, and weak
// references pushed into a vector without merging properties.

#include "Benchmarks/Core/Generated/GeneratedClasses.h"
#include "Benchmarks/Support/BenchGuard.h"
#include "Core/Source/RTTI/Property.h"
#include "Core/Source/RTTI/RttiSystem.h"
#include "Core/Source/SchemaAndProperty/DropDownList.h"
#include "Core/Source/SchemaAndProperty/SchemaSelection.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace zk;

void CollectNames(const CClassTypeInfo& type, std::vector<std::string>& names) {
    names.push_back(type.GetName());
    for (int32_t i = 0; i < type.GetChildClassCount(); ++i) CollectNames(*type.GetChildClass(i), names);
}

// The classes of the tree below and with the type.
int32_t CountClassTree(const CClassTypeInfo& type) {
    int32_t count = 1;
    for (int32_t i = 0; i < type.GetChildClassCount(); ++i) count += CountClassTree(*type.GetChildClass(i));
    return count;
}

// CGen0 is the root of every generated class.
void BM_FillClassDropDownList(benchmark::State& state) {
    int32_t entries = 0;
    for (auto _ : state) {
        std::shared_ptr<CDropDownList> list = CreateClassDropDownList("CGen0");
        benchmark::DoNotOptimize(list.get());
        entries = list ? list->GetCount() : 0;
    }
    const ClassTypeInfoPtr root = CRTTISystem::FindType("CGen0", false);
    benchguard::BenchExpect(state, root && entries > 1 && entries >= CountClassTree(*root),
                            "the drop-down list does not hold the generated class tree");
    state.counters["entries"] = entries;
}
BENCHMARK(BM_FillClassDropDownList)->Unit(benchmark::kMicrosecond);

// Baseline: the same tree walk into a vector of names, without the list's
// labels, value texts and flags.
void BM_ClassTreeNamesToVector(benchmark::State& state) {
    const ClassTypeInfoPtr root = CRTTISystem::FindType("CGen0", false);
    if (!benchguard::BenchExpect(state, root != nullptr, "no generated class CGen0")) return;
    size_t collected = 0;
    std::string last;
    for (auto _ : state) {
        std::vector<std::string> names;
        CollectNames(*root, names);
        benchmark::DoNotOptimize(names.data());
        collected = names.size();
        if (collected > 0) last.swap(names.back());
    }
    benchguard::BenchExpect(
        state, collected > 1 && collected == static_cast<size_t>(CountClassTree(*root)) && last.rfind("CGen", 0) == 0,
        "the walk did not gather the generated class tree's names");
}
BENCHMARK(BM_ClassTreeNamesToVector)->Unit(benchmark::kMicrosecond);

constexpr int kSelected = 1000;

// Objects of classes below the ten-deep chain's last class, then of that class,
// so the common class changes and the merged properties are filtered.
std::vector<std::shared_ptr<CRttiClass>> MakeObjects() {
    std::vector<std::shared_ptr<CRttiClass>> objects;
    const char* names[] = {"CGen37", "CGen38", "CGen39", "CGen9"};
    for (int i = 0; i < kSelected; ++i) {
        std::shared_ptr<CRttiClass> object;
        ClassTypeInfoPtr type = CRTTISystem::FindType(names[i % 4], false);
        if (type) type->CreateInstance(object, NewGuid(), "object");
        objects.push_back(object);
    }
    return objects;
}

void BM_SelectionAddObjects(benchmark::State& state) {
    const auto objects = MakeObjects();
    int32_t merged = 0, selected = 0;
    for (auto _ : state) {
        std::shared_ptr<CSchemaSelection> selection = CreateSchemaSelection();
        for (const auto& object : objects) selection->AddObject(object);
        merged = selection->GetPropertyCount();
        selected = selection->GetObjectCount();
        benchmark::DoNotOptimize(selection.get());
    }
    benchguard::BenchExpect(state, selected == kSelected && merged > 0,
                            "the selection does not hold the 1,000 objects with merged properties");
    state.counters["merged_properties"] = merged;
    state.SetItemsProcessed(state.iterations() * kSelected);
}
BENCHMARK(BM_SelectionAddObjects)->Unit(benchmark::kMillisecond);

// Baseline: only the weak references, with a duplicate test that locks
// each entry.
void BM_WeakReferencesOnly(benchmark::State& state) {
    const auto objects = MakeObjects();
    size_t kept = 0;
    for (auto _ : state) {
        std::vector<std::weak_ptr<CRttiClass>> selected;
        for (const auto& object : objects) {
            bool found = false;
            for (const auto& entry : selected)
                if (entry.lock() == object) found = true;
            if (!found) selected.push_back(object);
        }
        benchmark::DoNotOptimize(selected.data());
        kept = selected.size();
    }
    benchguard::BenchExpect(state, kept == kSelected && objects.front() && objects.back(),
                            "the weak references do not hold the 1,000 objects");
    state.SetItemsProcessed(state.iterations() * kSelected);
}
BENCHMARK(BM_WeakReferencesOnly)->Unit(benchmark::kMillisecond);

}  // namespace

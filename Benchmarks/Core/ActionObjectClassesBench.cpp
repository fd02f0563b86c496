// One object of each of the 168 action and object classes: loading a map that
// holds them (the XML map and its binary twin, each load from the file on
// disk to every object created, read and set up) against creating the same
// classes by name without any field read (CreateInstance after a registry
// look-up), in the same run.

#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/HierarchyAndObjects/HierarchyObject.h"
#include "Core/Source/Morl.h"
#include "Core/Source/Objects/NonWideScene2D.h"
#include "Core/Source/RTTI/RttiSystem.h"
#include "Tests/Core/RTTI/Registry/ActionObjectClassTable.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace actobjbench {

using namespace zk;

namespace {

struct SActObjBenchFiles {
    std::string folder;
    std::string map;
    std::string twin;
    ~SActObjBenchFiles() {
        std::error_code ignored;
        if (!folder.empty()) std::filesystem::remove_all(folder, ignored);
    }
};

// The map and its twin, written once by a hierarchy that is then let go (so
// every load finds the identities free).
const SActObjBenchFiles& ActObjBenchFiles() {
    static SActObjBenchFiles files;
    static std::once_flag once;
    std::call_once(once, [] {
        std::string pattern = (std::filesystem::temp_directory_path() / "zarnel-actobjbench-XXXXXX").string();
        if (!mkdtemp(pattern.data())) return;
        files.folder = pattern;
        files.map = files.folder + "/every.morlmap";
        files.twin = files.folder + "/every.morlbin";
        std::shared_ptr<CHierarchy> hierarchy = CMorl::Morl()->CreateHierarchy(true, false);
        HierarchyObjectPtr scene =
            hierarchy->CreateObject(CNonWideScene2D::GetStaticTypeInfo(), "Scene", hierarchy->GetRoot());
        for (const actobjtest::SActObjRow& row : actobjtest::kActObjRows)
            hierarchy->CreateObject(std::string(row.name), std::string("Each") + row.name, scene);
        hierarchy->Save(files.map, "");
        hierarchy->SaveToStream(files.twin);
        hierarchy->Finalize();
    });
    return files;
}

size_t CountActObjBenchObjects(IHierarchyObject* object) {
    size_t count = 1;
    for (uint32_t i = 0; i < object->GetChildCount(); ++i) count += CountActObjBenchObjects(object->GetChild(i).get());
    return count;
}

void BM_ActionObjectClassesLoad(benchmark::State& state) {
    CMorl root;
    const SActObjBenchFiles& files = ActObjBenchFiles();
    const bool twin = state.range(0) != 0;
    for (auto _ : state) {
        state.PauseTiming();
        // Editor mode, so the map load reads the map itself and not a twin.
        std::shared_ptr<CHierarchy> hierarchy = CMorl::Morl()->CreateHierarchy(true, false);
        state.ResumeTiming();
        const bool loaded = twin ? hierarchy->LoadFromStream(files.twin, true) : hierarchy->Load(files.map, true);
        state.PauseTiming();
        // The root, the scene and the 168 objects (and what they make).
        if (!loaded || !hierarchy->HasRoot() ||
            CountActObjBenchObjects(hierarchy->GetRoot().get()) < 2 + actobjtest::kActObjRowCount)
            state.SkipWithError("the map did not load whole");
        hierarchy->Finalize();
        hierarchy.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(actobjtest::kActObjRowCount));
}
BENCHMARK(BM_ActionObjectClassesLoad)->ArgName("map0_twin1")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// Baseline: the same 168 classes made by name through the registry, no
// hierarchy, no field read, released again.
void BM_ActionObjectClassesCreateByNameBaseline(benchmark::State& state) {
    CMorl root;
    ActObjBenchFiles();
    std::vector<std::shared_ptr<CRttiClass>> made(actobjtest::kActObjRowCount);
    for (auto _ : state) {
        for (size_t i = 0; i < actobjtest::kActObjRowCount; ++i) {
            const char* name = actobjtest::kActObjRows[i].name;
            if (ClassTypeInfoPtr type = CRTTISystem::FindType(name, false))
                type->CreateInstance(made[i], NewGuid(), name);
        }
        benchmark::DoNotOptimize(made.data());
        for (std::shared_ptr<CRttiClass>& object : made) object.reset();
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(actobjtest::kActObjRowCount));
}
BENCHMARK(BM_ActionObjectClassesCreateByNameBaseline)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace actobjbench

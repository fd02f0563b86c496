// The project against the scene graph it drives: loading a project of 2,000
// nodes with 50 node hierarchies of 1,000 objects (XML and twin) against the
// bare loads of the same files; one frame on a 2,000-object map against the
// hierarchies' own update and render, with heap allocations per frame; and
// 10,000 deferred removals against a plain deque of the same references.

#include "Benchmarks/Support/BenchGuard.h"
#include "Core/Source/Config/Config.h"
#include "Core/Source/FileSystem/FileSystem.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/Morl.h"
#include "Core/Source/ProjectObjects/Project.h"
#include "Core/Source/ProjectObjects/ProjectFileLoader.h"
#include "Core/Source/ProjectObjects/ProjectGameContent.h"
#include "Core/Source/ProjectObjects/ProjectNodes.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <deque>
#include <memory>
#include <string>
#include <thread>
#include <vector>

long long CountedHeapAllocations();

namespace {

using namespace zk;

constexpr int kNodes = 2000;
constexpr int kMaps = 50;
constexpr int kObjectsPerMap = 1000;
constexpr int kFrameObjects = 2000;

HierarchyObjectPtr AddObject(CHierarchy& hierarchy, const ClassTypeInfoPtr& type, const std::string& name,
                             const HierarchyObjectPtr& parent) {
    return hierarchy.CreateObject(type, name, parent);
}

template <class T>
std::shared_ptr<T> AddAs(CHierarchy& hierarchy, const std::string& name, const HierarchyObjectPtr& parent) {
    CHierarchyObject* made = CHierarchyObject::From(AddObject(hierarchy, T::GetStaticTypeInfo(), name, parent));
    return made ? rtti_pointer_cast<T>(made->GetSelf()) : nullptr;
}

// The game folder, written once: the maps, "frame.morlmap" and the project
// (XML and twin), and the file system over it.
struct GameFolder {
    std::string root;
    std::shared_ptr<CConfig> config;
    std::shared_ptr<CFileSystem> fileSystem;

    GameFolder() {
        char pattern[] = "/tmp/zarnel-project-bench-XXXXXX";
        root = mkdtemp(pattern);
        const ClassTypeInfoPtr plain = CHierarchyObject::GetStaticTypeInfo();
        for (int m = 0; m < kMaps; ++m) {
            std::shared_ptr<CHierarchy> map = CMorl::Morl()->CreateHierarchy(false, false);
            HierarchyObjectPtr top = map->GetRoot();
            for (int i = 0; i < kObjectsPerMap; ++i) AddObject(*map, plain, "O" + std::to_string(i), top);
            const std::string name = "map" + std::to_string(m) + ".morlmap";
            map->Save(name, root);
            map->SaveToStream(root + "/map" + std::to_string(m) + ".morlbin");
            map->Finalize();
        }
        {
            std::shared_ptr<CHierarchy> map = CMorl::Morl()->CreateHierarchy(false, false);
            for (int i = 0; i < kFrameObjects; ++i) AddObject(*map, plain, "F" + std::to_string(i), map->GetRoot());
            map->Save("frame.morlmap", root);
            map->Finalize();
        }
        for (const bool withStart : {false, true}) {
            std::shared_ptr<CHierarchy> file = CMorl::Morl()->CreateHierarchy(false, false);
            auto project = AddAs<CProject>(*file, "Project", nullptr);
            HierarchyObjectPtr top = project->GetObjectSelf();
            auto content = AddAs<CProject_GameContent>(*file, "Content_SE", top);
            content->m_GameContentMigrated = true;
            for (int n = 0; n < kNodes; ++n) {
                auto node = AddAs<CProject_Location>(*file, "Node" + std::to_string(n), top);
                if (withStart) {
                    if (n == 0) {
                        node->m_FileName = "frame.morlmap";
                        project->m_StartUpHierarchy = node;
                    }
                    if (n > 0) break;
                } else if (n < kMaps) {
                    node->m_FileName = "map" + std::to_string(n) + ".morlmap";
                }
            }
            const std::string name = withStart ? "frame.morlproject" : "load.morlproject";
            file->Save(name, root);
            if (!withStart) file->SaveToStream(root + "/load.morlbinproj");
            file->Finalize();
        }
        config = std::make_shared<CConfig>("/nonexistent-zarnel-folder/none");
        config->SetString("FileSystem.RootPaths", root);
        config->SetString("FileSystem.NoPacks", "1");
        fileSystem = std::make_shared<CFileSystem>(config);
        fileSystem->Initialize(false, false);
    }
};

GameFolder& Folder() {
    static GameFolder folder;
    return folder;
}

// The root and services every case runs with.
struct Engine {
    CMorl root;
    Engine() {
        Folder();
        SetDataServices(Folder().config, Folder().fileSystem);
    }
    ~Engine() { SetDataServices(nullptr, nullptr); }
};

// The XML runs hide the twins, which every load would prefer.
void ShowTwins(bool shown) {
    const std::string root = Folder().root + "/";
    std::vector<std::string> twins = {root + "load.morlbinproj"};
    for (int m = 0; m < kMaps; ++m) twins.push_back(root + "map" + std::to_string(m) + ".morlbin");
    for (const std::string& twin : twins)
        shown ? std::rename((twin + ".off").c_str(), twin.c_str()) : std::rename(twin.c_str(), (twin + ".off").c_str());
    Folder().fileSystem->Rescan(nullptr);
}

// Project load to the end of the content loading, twin or XML.
void BM_ProjectLoad(benchmark::State& state) {
    Engine engine;
    const bool twin = state.range(0) != 0;
    if (!twin) ShowTwins(false);
    // The maps the nodes name, loaded, and the objects they hold.
    size_t mapsLoaded = 0, mapObjects = 0;
    for (auto _ : state) {
        std::shared_ptr<CProject> project = LoadProjectFile("load.morlproject", false, false);
        project->LoadProject();
        project->FinishContentLoading(true);
        state.PauseTiming();
        mapsLoaded = mapObjects = 0;
        for (const auto& [id, entry] : project->GetNodeHierarchies())
            if (entry.hierarchy && entry.hierarchy->GetObjectCount() > 0) {
                ++mapsLoaded;
                mapObjects += entry.hierarchy->GetObjectCount();
            }
        project->Close(true);
        project.reset();
        state.ResumeTiming();
    }
    if (!twin) ShowTwins(true);
    benchguard::BenchExpect(state, mapsLoaded >= kMaps && mapObjects >= kMaps * kObjectsPerMap,
                            "the project loaded " + std::to_string(mapsLoaded) + " maps of " +
                                std::to_string(mapObjects) + " objects, not its 50 of 1,000");
}
BENCHMARK(BM_ProjectLoad)->Arg(0)->Arg(1)->ArgName("twin")->Unit(benchmark::kMillisecond)->UseRealTime();

// The scene graph's bare loads of the same files: the project file and the
// 50 maps, one after the other.
void BM_BareLoadBaseline(benchmark::State& state) {
    Engine engine;
    const bool twin = state.range(0) != 0;
    const std::string root = Folder().root + "/";
    if (!twin) ShowTwins(false);
    size_t loadedObjects = 0;
    for (auto _ : state) {
        std::vector<std::shared_ptr<CHierarchy>> loaded;
        std::shared_ptr<CHierarchy> project = CMorl::Morl()->CreateHierarchy(false, false);
        if (twin)
            project->LoadFromStream(root + "load.morlbinproj", true);
        else
            project->Load(root + "load.morlproject", true);
        loaded.push_back(project);
        for (int m = 0; m < kMaps; ++m) {
            std::shared_ptr<CHierarchy> map = CMorl::Morl()->CreateHierarchy(false, false);
            if (twin)
                map->LoadFromStream(root + "map" + std::to_string(m) + ".morlbin", true);
            else
                map->Load(root + "map" + std::to_string(m) + ".morlmap", true);
            loaded.push_back(map);
        }
        state.PauseTiming();
        loadedObjects = 0;
        for (auto& hierarchy : loaded) loadedObjects += hierarchy->GetObjectCount();
        for (auto& hierarchy : loaded) hierarchy->Finalize();
        loaded.clear();
        state.ResumeTiming();
    }
    if (!twin) ShowTwins(true);
    benchguard::BenchExpect(state, loadedObjects > kNodes + kMaps * kObjectsPerMap,
                            "the loads did not bring the project's nodes and the maps' objects");
}
BENCHMARK(BM_BareLoadBaseline)->Arg(0)->Arg(1)->ArgName("twin")->Unit(benchmark::kMillisecond)->UseRealTime();

// The same bare loads with the maps on one worker thread, as the project
// loads them: separates the thread's cost from the project's bookkeeping.
void BM_BareLoadOnThreadBaseline(benchmark::State& state) {
    Engine engine;
    const bool twin = state.range(0) != 0;
    const std::string root = Folder().root + "/";
    if (!twin) ShowTwins(false);
    size_t loadedObjects = 0;
    for (auto _ : state) {
        std::vector<std::shared_ptr<CHierarchy>> loaded;
        std::shared_ptr<CHierarchy> project = CMorl::Morl()->CreateHierarchy(false, false);
        if (twin)
            project->LoadFromStream(root + "load.morlbinproj", true);
        else
            project->Load(root + "load.morlproject", true);
        loaded.push_back(project);
        for (int m = 0; m < kMaps; ++m) loaded.push_back(CMorl::Morl()->CreateHierarchy(false, false));
        std::thread worker([&] {
            for (int m = 0; m < kMaps; ++m) {
                const std::string base = root + "map" + std::to_string(m);
                if (twin)
                    loaded[m + 1]->LoadFromStream(base + ".morlbin", true);
                else
                    loaded[m + 1]->Load(base + ".morlmap", true);
            }
        });
        worker.join();
        state.PauseTiming();
        loadedObjects = 0;
        for (auto& hierarchy : loaded) loadedObjects += hierarchy->GetObjectCount();
        for (auto& hierarchy : loaded) hierarchy->Finalize();
        loaded.clear();
        state.ResumeTiming();
    }
    if (!twin) ShowTwins(true);
    benchguard::BenchExpect(state, loadedObjects > kNodes + kMaps * kObjectsPerMap,
                            "the loads did not bring the project's nodes and the maps' objects");
}
BENCHMARK(BM_BareLoadOnThreadBaseline)->Arg(0)->Arg(1)->ArgName("twin")->Unit(benchmark::kMillisecond)->UseRealTime();

// A running project on a 2,000-object map.
struct RunningProject {
    Engine engine;
    std::shared_ptr<CProject> project;
    RunningProject() {
        project = LoadProjectFile("frame.morlproject", false, false);
        project->LoadProject();
        project->FinishContentLoading(true);
        project->LoadStartUpHierarchy();
    }
    ~RunningProject() { project->Close(true); }
};

void BM_ProjectFrame(benchmark::State& state) {
    RunningProject game;
    for (int i = 0; i < 100; ++i) {
        game.project->UpdateProject(1.0 / 60.0);
        game.project->RenderProject();
    }
    auto map = std::dynamic_pointer_cast<CHierarchy>(game.project->GetCurrentHierarchy());
    const float mapTimeBefore = map ? map->GetTime() : 0.0f;
    const long long before = CountedHeapAllocations();
    long long frames = 0;
    for (auto _ : state) {
        game.project->UpdateProject(1.0 / 60.0);
        game.project->RenderProject();
        ++frames;
    }
    benchguard::BenchExpect(state, map && map->GetObjectCount() > kFrameObjects && map->GetTime() > mapTimeBefore,
                            "the frames did not run the 2,000-object map");
    state.counters["allocs/frame"] =
        frames ? static_cast<double>(CountedHeapAllocations() - before) / static_cast<double>(frames) : 0.0;
}
BENCHMARK(BM_ProjectFrame)->Unit(benchmark::kMicrosecond);

// The structure hierarchy's own update and render, which the frame wraps.
void BM_HierarchyFrameBaseline(benchmark::State& state) {
    RunningProject game;
    std::shared_ptr<CHierarchy> structure = game.project->GetStructureHierarchy();
    for (int i = 0; i < 100; ++i) structure->Update(1.0f / 60.0f);
    const float timeBefore = structure->GetTime();
    const long long before = CountedHeapAllocations();
    long long frames = 0;
    for (auto _ : state) {
        uint64_t preRender = 0, draw = 0;
        int64_t present = 0;
        structure->Update(1.0f / 60.0f);
        structure->Render(preRender, draw, present);
        ++frames;
    }
    benchguard::BenchExpect(state, structure->GetTime() > timeBefore, "the structure hierarchy's updates did not run");
    state.counters["allocs/frame"] =
        frames ? static_cast<double>(CountedHeapAllocations() - before) / static_cast<double>(frames) : 0.0;
}
BENCHMARK(BM_HierarchyFrameBaseline)->Unit(benchmark::kMicrosecond);

constexpr int kRemovals = 10000;

// Objects to remove, made anew for each round.
std::vector<HierarchyObjectPtr> MakeVictims(CHierarchy& hierarchy) {
    std::vector<HierarchyObjectPtr> made;
    made.reserve(kRemovals);
    const ClassTypeInfoPtr plain = CHierarchyObject::GetStaticTypeInfo();
    HierarchyObjectPtr top = hierarchy.GetRoot();
    for (int i = 0; i < kRemovals; ++i) made.push_back(hierarchy.CreateObject(plain, "V" + std::to_string(i), top));
    return made;
}

void BM_DeferredRemovals(benchmark::State& state) {
    Engine engine;
    std::shared_ptr<CHierarchy> projectHierarchy = CMorl::Morl()->CreateHierarchy(false, false);
    auto project = AddAs<CProject>(*projectHierarchy, "Project", nullptr);
    std::shared_ptr<CHierarchy> map = CMorl::Morl()->CreateHierarchy(false, false);
    const size_t objectsBefore = map->GetObjectCount();
    size_t objectsMade = 0;
    for (auto _ : state) {
        state.PauseTiming();
        std::vector<HierarchyObjectPtr> victims = MakeVictims(*map);
        objectsMade = map->GetObjectCount();
        state.ResumeTiming();
        for (const HierarchyObjectPtr& victim : victims) project->AddDeferredObject(victim);
        state.PauseTiming();
        victims.clear();
        state.ResumeTiming();
        project->DestroyPassedObjects();
    }
    benchguard::BenchExpect(
        state, objectsMade >= objectsBefore + kRemovals && map->GetObjectCount() + kRemovals == objectsMade,
        "the deferred removals did not destroy the 10,000 objects (" + std::to_string(objectsBefore) + " before, " +
            std::to_string(objectsMade) + " made, " + std::to_string(map->GetObjectCount()) + " after)");
    map->Finalize();
    projectHierarchy->Finalize();
}
BENCHMARK(BM_DeferredRemovals)->Unit(benchmark::kMillisecond);

void BM_DeferredRemovalsDequeBaseline(benchmark::State& state) {
    Engine engine;
    std::shared_ptr<CHierarchy> map = CMorl::Morl()->CreateHierarchy(false, false);
    std::deque<std::weak_ptr<IHierarchyObject>> queue;
    const size_t objectsBefore = map->GetObjectCount();
    size_t objectsMade = 0;
    for (auto _ : state) {
        state.PauseTiming();
        std::vector<HierarchyObjectPtr> victims = MakeVictims(*map);
        objectsMade = map->GetObjectCount();
        state.ResumeTiming();
        for (const HierarchyObjectPtr& victim : victims) queue.push_back(victim);
        state.PauseTiming();
        victims.clear();
        state.ResumeTiming();
        while (!queue.empty()) {
            HierarchyObjectPtr object = queue.front().lock();
            queue.pop_front();
            if (object) map->DestroyObject(object);
        }
    }
    benchguard::BenchExpect(
        state, objectsMade >= objectsBefore + kRemovals && map->GetObjectCount() + kRemovals == objectsMade,
        "the queue's removals did not destroy the 10,000 objects (" + std::to_string(objectsBefore) + " before, " +
            std::to_string(objectsMade) + " made, " + std::to_string(map->GetObjectCount()) + " after)");
    map->Finalize();
}
BENCHMARK(BM_DeferredRemovalsDequeBaseline)->Unit(benchmark::kMillisecond);

}  // namespace

// Switching the project between two 2,000-object maps (a switch request
// carried out by the frame: leave, unload, bind, load, find switchers,
// enter) against the same hierarchy operations called directly.

#include "Core/Source/Config/Config.h"
#include "Core/Source/FileSystem/FileSystem.h"
#include "Core/Source/GameObjects/Switchers/LocationSwitcher.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/HierarchyAndObjects/HierarchyBinder.h"
#include "Core/Source/Morl.h"
#include "Core/Source/Objects/HierarchySwitcher.h"
#include "Core/Source/ProjectObjects/Project.h"
#include "Core/Source/ProjectObjects/ProjectFileLoader.h"
#include "Core/Source/ProjectObjects/ProjectNodes.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>

namespace {

using namespace zk;

constexpr int kSwitchMapObjects = 2000;

// Two maps of 2,000 objects (one switcher each) and a project whose two
// locations name them; written once.
struct SwitchBenchFolder {
    std::string root;
    std::shared_ptr<CConfig> config;
    std::shared_ptr<CFileSystem> fileSystem;

    SwitchBenchFolder() {
        char pattern[] = "/tmp/zarnel-switch-bench-XXXXXX";
        root = mkdtemp(pattern);
        const ClassTypeInfoPtr plain = CHierarchyObject::GetStaticTypeInfo();
        for (const char* name : {"a", "b"}) {
            std::shared_ptr<CHierarchy> map = CMorl::Morl()->CreateHierarchy(false, false);
            HierarchyObjectPtr top = map->GetRoot();
            map->CreateObject(CLocationSwitcher::GetStaticTypeInfo(), "Switcher", top);
            for (int i = 1; i < kSwitchMapObjects; ++i) map->CreateObject(plain, "O" + std::to_string(i), top);
            map->Save(std::string(name) + ".morlmap", root);
            map->Finalize();
        }
        std::shared_ptr<CHierarchy> file = CMorl::Morl()->CreateHierarchy(false, false);
        CHierarchyObject* made =
            CHierarchyObject::From(file->CreateObject(CProject::GetStaticTypeInfo(), "Project", nullptr));
        std::shared_ptr<CProject> project = rtti_pointer_cast<CProject>(made->GetSelf());
        for (const char* name : {"a", "b"}) {
            CHierarchyObject* node = CHierarchyObject::From(
                file->CreateObject(CProject_Location::GetStaticTypeInfo(), name, project->GetObjectSelf()));
            auto location = rtti_pointer_cast<CProject_Location>(node->GetSelf());
            location->m_FileName = std::string(name) + ".morlmap";
            if (std::string(name) == "a") project->m_StartUpHierarchy = location;
        }
        file->Save("switch.morlproject", root);
        file->Finalize();
        config = std::make_shared<CConfig>("/nonexistent-zarnel-folder/none");
        config->SetString("FileSystem.RootPaths", root);
        config->SetString("FileSystem.NoPacks", "1");
        fileSystem = std::make_shared<CFileSystem>(config);
        fileSystem->Initialize(false, false);
    }
};

SwitchBenchFolder& SwitchFolder() {
    static SwitchBenchFolder folder;
    return folder;
}

struct SwitchingProject {
    CMorl root;
    std::shared_ptr<CProject> project;
    std::shared_ptr<CProject_Hierarchy> nodes[2];
    SwitchingProject() {
        SwitchFolder();
        SetDataServices(SwitchFolder().config, SwitchFolder().fileSystem);
        project = LoadProjectFile("switch.morlproject", false, false);
        project->LoadProject();
        project->FinishContentLoading(true);
        project->LoadStartUpHierarchy();
        std::vector<std::shared_ptr<CProject_Hierarchy>> all;
        project->CollectHierarchyNodes(all);
        for (const auto& node : all) {
            if (node->GetName() == "a") nodes[0] = node;
            if (node->GetName() == "b") nodes[1] = node;
        }
    }
    ~SwitchingProject() {
        project->Close(true);
        project.reset();
        SetDataServices(nullptr, nullptr);
    }
};

// One switch per iteration, a then b then a: the request, and the frame that
// carries it out (no fader).
void BM_MapSwitch_Project(benchmark::State& state) {
    SwitchingProject game;
    if (!game.nodes[0] || !game.nodes[1] || !game.project->GetCurrentHierarchy()) {
        state.SkipWithError("the switch project did not load");
        return;
    }
    int next = 1;
    for (auto _ : state) {
        game.project->RequestSwitchTo(game.nodes[next], false);
        game.project->UpdateProject(1.0 / 60.0);
        next = 1 - next;
    }
    // Every switch must have landed: the last target is the current node.
    if (game.project->GetCurrentNode() != game.nodes[1 - next]) state.SkipWithError("the switches did not land");
    state.counters["objects"] = kSwitchMapObjects;
}
BENCHMARK(BM_MapSwitch_Project)->Unit(benchmark::kMicrosecond);

// The hierarchy operations of a switch called directly on the same maps:
// fast-forward, leave, unload, bind, load, switcher search, enter, and the
// frame's update of the structure hierarchy.
void BM_MapSwitch_HierarchyBaseline(benchmark::State& state) {
    SwitchingProject game;
    std::shared_ptr<CHierarchy> structure = game.project->GetStructureHierarchy();
    std::shared_ptr<CHierarchyBinder> binder = game.project->GetHierarchyBinder();
    std::shared_ptr<CHierarchy> maps[2];
    for (int i = 0; i < 2; ++i)
        maps[i] = std::dynamic_pointer_cast<CHierarchy>(game.project->GetHierarchyForNode(game.nodes[i].get()));
    if (!structure || !binder || !maps[0] || !maps[1]) {
        state.SkipWithError("the switch project did not load");
        return;
    }
    int current = 0;
    for (auto _ : state) {
        const int target = 1 - current;
        maps[current]->FastForward(2);
        structure->LeaveLocation();
        maps[current]->FastForward(4);
        maps[current]->UnloadResources();
        binder->Bind(maps[target]);
        maps[target]->LoadResources();
        benchmark::DoNotOptimize(maps[target]->GetObjectsOfClass(CHierarchySwitcher::GetStaticTypeInfo()));
        structure->EnterLocation();
        structure->Update(1.0f / 60.0f);
        current = target;
    }
    state.counters["objects"] = kSwitchMapObjects;
}
BENCHMARK(BM_MapSwitch_HierarchyBaseline)->Unit(benchmark::kMicrosecond);

}  // namespace

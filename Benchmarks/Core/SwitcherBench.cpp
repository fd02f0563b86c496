// A switch by hierarchy switcher, from its left click to "AfterEnterTarget"
// (the use: "Has Been Used", the conditions, "OnMove", "Active"; then the
// frame that takes the request, switches, collects the new map's switchers
// and fires "AfterEnterTarget"), against the project's direct map switch to
// the same node in the same run (a switch request carried out by the frame).

#include "Core/Source/Config/Config.h"
#include "Core/Source/FileSystem/FileSystem.h"
#include "Core/Source/GameObjects/Switchers/LocationSwitcher.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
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

constexpr int kSwitcherBenchObjects = 500;

// Two maps of 500 objects whose switcher leads to the other map, and a
// project whose two locations name them; written once.
struct SwitcherBenchFolder {
    std::string root;
    std::shared_ptr<CConfig> config;
    std::shared_ptr<CFileSystem> fileSystem;

    SwitcherBenchFolder() {
        char pattern[] = "/tmp/zarnel-switcher-bench-XXXXXX";
        root = mkdtemp(pattern);
        std::shared_ptr<CHierarchy> file = CMorl::Morl()->CreateHierarchy(false, false);
        CHierarchyObject* made =
            CHierarchyObject::From(file->CreateObject(CProject::GetStaticTypeInfo(), "Project", nullptr));
        std::shared_ptr<CProject> project = rtti_pointer_cast<CProject>(made->GetSelf());
        std::shared_ptr<CProject_Location> locations[2];
        const char* names[2] = {"a", "b"};
        for (int i = 0; i < 2; ++i) {
            CHierarchyObject* node = CHierarchyObject::From(
                file->CreateObject(CProject_Location::GetStaticTypeInfo(), names[i], project->GetObjectSelf()));
            locations[i] = rtti_pointer_cast<CProject_Location>(node->GetSelf());
            locations[i]->m_FileName = std::string(names[i]) + ".morlmap";
        }
        project->m_StartUpHierarchy = locations[0];
        const ClassTypeInfoPtr plain = CHierarchyObject::GetStaticTypeInfo();
        for (int i = 0; i < 2; ++i) {
            std::shared_ptr<CHierarchy> map = CMorl::Morl()->CreateHierarchy(false, false);
            HierarchyObjectPtr top = map->GetRoot();
            CHierarchyObject* held =
                CHierarchyObject::From(map->CreateObject(CLocationSwitcher::GetStaticTypeInfo(), "Switcher", top));
            rtti_pointer_cast<CHierarchySwitcher>(held->GetSelf())->m_Target = locations[1 - i];
            for (int k = 1; k < kSwitcherBenchObjects; ++k) map->CreateObject(plain, "O" + std::to_string(k), top);
            map->Save(std::string(names[i]) + ".morlmap", root);
            map->Finalize();
        }
        file->Save("switcher.morlproject", root);
        file->Finalize();
        config = std::make_shared<CConfig>("/nonexistent-zarnel-folder/none");
        config->SetString("FileSystem.RootPaths", root);
        config->SetString("FileSystem.NoPacks", "1");
        fileSystem = std::make_shared<CFileSystem>(config);
        fileSystem->Initialize(false, false);
    }
};

SwitcherBenchFolder& SwitcherFolder() {
    static SwitcherBenchFolder folder;
    return folder;
}

struct SwitcherBenchGame {
    CMorl root;
    std::shared_ptr<CProject> project;
    std::shared_ptr<CProject_Hierarchy> nodes[2];
    SwitcherBenchGame() {
        SwitcherFolder();
        SetDataServices(SwitcherFolder().config, SwitcherFolder().fileSystem);
        project = LoadProjectFile("switcher.morlproject", false, false);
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
    ~SwitcherBenchGame() {
        project->Close(true);
        project.reset();
        SetDataServices(nullptr, nullptr);
    }
    bool Ready() { return nodes[0] && nodes[1] && project->GetCurrentHierarchy(); }
};

// One switch per iteration, a then b then a: the click on the current map's
// switcher and the frame that switches and fires "AfterEnterTarget".
void BM_Switcher_ClickToAfterEnterTarget(benchmark::State& state) {
    SwitcherBenchGame game;
    if (!game.Ready()) {
        state.SkipWithError("the switcher project did not load");
        return;
    }
    int64_t switches = 0;
    for (auto _ : state) {
        std::vector<std::shared_ptr<CHierarchySwitcher>> switchers = game.project->GetSwitchers();
        if (switchers.empty()) break;
        switchers.front()->MouseClick(0, vec2{});
        game.project->UpdateProject(1.0 / 60.0);
        ++switches;
    }
    const int landed = switches % 2 == 0 ? 0 : 1;
    if (game.project->GetCurrentNode() != game.nodes[landed]) state.SkipWithError("the switches did not land");
    state.counters["objects"] = kSwitcherBenchObjects;
}
BENCHMARK(BM_Switcher_ClickToAfterEnterTarget)->Unit(benchmark::kMicrosecond);

// The baseline: the project's direct map switch to the same nodes.
void BM_Switcher_DirectMapSwitchBaseline(benchmark::State& state) {
    SwitcherBenchGame game;
    if (!game.Ready()) {
        state.SkipWithError("the switcher project did not load");
        return;
    }
    int next = 1;
    for (auto _ : state) {
        game.project->RequestSwitchTo(game.nodes[next], false);
        game.project->UpdateProject(1.0 / 60.0);
        next = 1 - next;
    }
    if (game.project->GetCurrentNode() != game.nodes[1 - next]) state.SkipWithError("the switches did not land");
    state.counters["objects"] = kSwitcherBenchObjects;
}
BENCHMARK(BM_Switcher_DirectMapSwitchBaseline)->Unit(benchmark::kMicrosecond);

}  // namespace

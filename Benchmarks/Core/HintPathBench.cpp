// The hint path through switchers over 30 chained locations (each leads to
// the next and back to the one before; the hint lies in the last): the whole
// walk (every location searched once, its switchers collected, the record
// made), with the count of scene collections, which the search's scene
// cache keeps at one per scene, against a raw breadth-first walk over the
// same switcher graph (the switchers of each scene and their target roots,
// nothing searched).

#include "Benchmarks/Support/BenchGuard.h"
#include "Benchmarks/Support/BenchObjects.h"
#include "Core/Source/Config/Config.h"
#include "Core/Source/FileSystem/FileSystem.h"
#include "Core/Source/GameObjects/Actions/ActionLogic.h"
#include "Core/Source/GameObjects/Actions/ShowAction.h"
#include "Core/Source/GameObjects/ActiveElement.h"
#include "Core/Source/GameObjects/GameObject.h"
#include "Core/Source/GameObjects/HintSystem/HintData.h"
#include "Core/Source/GameObjects/HintSystem/PAHintLogic.h"
#include "Core/Source/GameObjects/Switchers/LocationSwitcher.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/Morl.h"
#include "Core/Source/Objects/HierarchySwitcher.h"
#include "Core/Source/ProjectObjects/Project.h"
#include "Core/Source/ProjectObjects/ProjectFileLoader.h"
#include "Core/Source/ProjectObjects/ProjectNodes.h"
#include "Core/Source/Widgets/Widget.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <deque>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

using namespace zk;
using benchguard::BenchExpect;
using benchguard::MakeObject;

constexpr int kHintPathScenes = 30;
// Game objects of each scene besides its switchers: the candidates the
// search asks in every scene it examines.
constexpr int kHintPathObjects = 40;

std::string HintPathSceneName(int index) { return "s" + std::to_string(index); }

// The last scene's hint: a lever whose use shows a hidden panel.
void AddHintPathLever(CHierarchy& map, const HierarchyObjectPtr& top) {
    std::shared_ptr<CWidget> secret = MakeObject<CWidget>(map, "Secret", top);
    std::shared_ptr<CActiveElement> lever = MakeObject<CActiveElement>(map, "Lever", top);
    std::shared_ptr<CShowAction> show = MakeObject<CShowAction>(map, "OnUse_Show", lever->GetObjectSelf());
    secret->SetVisible(false);
    show->m_Target.push_back(reference_ptr<CWidget>(secret->GetSelf()));
}

// The chain's maps and a project whose locations name them; written once.
struct HintPathBenchFolder {
    std::string root;
    std::shared_ptr<CConfig> config;
    std::shared_ptr<CFileSystem> fileSystem;

    HintPathBenchFolder() {
        char pattern[] = "/tmp/zarnel-hint-path-bench-XXXXXX";
        root = mkdtemp(pattern);
        std::shared_ptr<CHierarchy> file = CMorl::Morl()->CreateHierarchy(false, false);
        // The project is the file's root: made without a parent.
        CHierarchyObject* made =
            CHierarchyObject::From(file->CreateObject(CProject::GetStaticTypeInfo(), "Project", nullptr));
        std::shared_ptr<CProject> project = rtti_pointer_cast<CProject>(made->GetSelf());
        std::vector<std::shared_ptr<CProject_Location>> nodes;
        for (int i = 0; i < kHintPathScenes; ++i) {
            auto node = MakeObject<CProject_Location>(*file, HintPathSceneName(i), project->GetObjectSelf());
            node->m_FileName = HintPathSceneName(i) + ".morlmap";
            nodes.push_back(node);
        }
        project->m_StartUpHierarchy = nodes.front();
        for (int i = 0; i < kHintPathScenes; ++i) WriteScene(i, nodes);
        file->Save("hintpath.morlproject", root);
        file->Finalize();
        config = std::make_shared<CConfig>("/nonexistent-zarnel-folder/none");
        config->SetString("FileSystem.RootPaths", root);
        config->SetString("FileSystem.NoPacks", "1");
        fileSystem = std::make_shared<CFileSystem>(config);
        fileSystem->Initialize(false, false);
    }

    void WriteScene(int index, const std::vector<std::shared_ptr<CProject_Location>>& nodes) const {
        std::shared_ptr<CHierarchy> map = CMorl::Morl()->CreateHierarchy(false, false);
        HierarchyObjectPtr top = map->GetRoot();
        if (index + 1 < kHintPathScenes) MakeObject<CLocationSwitcher>(*map, "Next", top)->m_Target = nodes[index + 1];
        if (index > 0) MakeObject<CLocationSwitcher>(*map, "Previous", top)->m_Target = nodes[index - 1];
        for (int k = 0; k < kHintPathObjects; ++k) MakeObject<CGameObject>(*map, "O" + std::to_string(k), top);
        if (index + 1 == kHintPathScenes) AddHintPathLever(*map, top);
        map->Save(nodes[index]->m_FileName, root);
        map->Finalize();
    }
};

HintPathBenchFolder& HintPathFolder() {
    static HintPathBenchFolder folder;
    return folder;
}

struct HintPathBenchGame {
    CMorl root;
    std::shared_ptr<CProject> project;

    HintPathBenchGame() {
        HintPathFolder();
        SetDataServices(HintPathFolder().config, HintPathFolder().fileSystem);
        project = LoadProjectFile("hintpath.morlproject", false, false);
        project->LoadProject();
        project->FinishContentLoading(true);
        project->LoadStartUpHierarchy();
    }
    ~HintPathBenchGame() {
        project->Close(true);
        project.reset();
        SetDataServices(nullptr, nullptr);
    }
    // The root of the location's map; the first is where the player stands.
    std::shared_ptr<CHierarchyObject> RootOf(int index) const {
        std::vector<std::shared_ptr<CProject_Hierarchy>> nodes;
        project->CollectHierarchyNodes(nodes);
        for (const std::shared_ptr<CProject_Hierarchy>& node : nodes) {
            if (node->GetName() != HintPathSceneName(index)) continue;
            std::shared_ptr<CHierarchy> map = project->GetHierarchyForNode(node.get());
            CHierarchyObject* top = map ? CHierarchyObject::From(map->GetExistingRoot()) : nullptr;
            return top ? rtti_pointer_cast<CHierarchyObject>(top->GetSelf()) : nullptr;
        }
        return nullptr;
    }
};

// One path search per iteration, in fake-fire mode as the hint search runs
// it; the walk must end on the start's "Next" after the last scene's record.
void BM_HintPath_ChainOf30(benchmark::State& state) {
    HintPathBenchGame game;
    const std::shared_ptr<CHierarchyObject> start = game.RootOf(0);
    if (!BenchExpect(state, start != nullptr, "the chain loads")) return;
    size_t collections = 0;
    bool reported = true;
    for (auto _ : state) {
        CPAHintLogic logic;
        logic.SetLogFoundHints(false);
        CActionLogic::SetFakeFireMode(true);
        const bool found = logic.SearchHintOnLocationSwitchers(start, false, nullptr);
        CActionLogic::SetFakeFireMode(false);
        CActionLogic::ResetFakeFireState();
        const CPAHintLogic::HintList& results = logic.GetResults();
        reported = reported && found && results.size() == 2 && results.back()->target &&
                   results.back()->target->GetName() == "Next";
        collections = logic.GetSceneCollectionCount();
        benchmark::DoNotOptimize(found);
    }
    BenchExpect(state, reported, "the walk reports the start's switcher after the remote record");
    BenchExpect(state, collections == kHintPathScenes, "one collection per scene");
    state.counters["scenes"] = kHintPathScenes;
    state.counters["scene collections"] = static_cast<double>(collections);
}
BENCHMARK(BM_HintPath_ChainOf30)->Unit(benchmark::kMicrosecond);

// The baseline: the same graph walked breadth first from the start until
// the last scene, reading each scene's switchers and their targets' roots.
void BM_HintPath_RawBreadthFirstBaseline(benchmark::State& state) {
    HintPathBenchGame game;
    const std::shared_ptr<CHierarchyObject> start = game.RootOf(0);
    const std::shared_ptr<CHierarchyObject> last = game.RootOf(kHintPathScenes - 1);
    if (!BenchExpect(state, start && last, "the chain loads")) return;
    size_t visited = 0;
    bool reached = true;
    for (auto _ : state) {
        std::deque<std::shared_ptr<CHierarchyObject>> queue{start};
        std::set<const CHierarchyObject*> seen{start.get()};
        std::vector<std::shared_ptr<CHierarchySwitcher>> switchers;
        bool found = false;
        while (!queue.empty() && !found) {
            std::shared_ptr<CHierarchyObject> scene = queue.front();
            queue.pop_front();
            switchers.clear();
            scene->CollectDescendants(switchers);
            for (const std::shared_ptr<CHierarchySwitcher>& switcher : switchers) {
                std::shared_ptr<CHierarchy> target = switcher->GetTargetHierarchy();
                CHierarchyObject* top = target ? CHierarchyObject::From(target->GetExistingRoot()) : nullptr;
                if (!top || !seen.insert(top).second) continue;
                if (top == last.get()) found = true;
                queue.push_back(rtti_pointer_cast<CHierarchyObject>(top->GetSelf()));
            }
        }
        reached = reached && found;
        visited = seen.size();
        benchmark::DoNotOptimize(found);
    }
    BenchExpect(state, reached && visited == kHintPathScenes, "the walk reaches the last scene");
    state.counters["scenes"] = static_cast<double>(visited);
}
BENCHMARK(BM_HintPath_RawBreadthFirstBaseline)->Unit(benchmark::kMicrosecond);

}  // namespace

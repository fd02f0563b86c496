// Around the game, against plain walks of the same trees:
// - a window size change over three shown hierarchies of 10,000 objects
//   (structure, current map, attached typed HUD; one object in 50 has the
//   reflected "OnWindowChanged"), against a depth-first walk calling a
//   virtual no-op on every object;
// - the jump by a cheat text no node has over the 50,000 objects of a
//   content's five maps (every object is offered the text), against a
//   depth-first walk calling the same virtual on every object.

#include "Benchmarks/Support/BenchGuard.h"
#include "Core/Source/Config/Config.h"
#include "Core/Source/FileSystem/FileSystem.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/Morl.h"
#include "Core/Source/ProjectObjects/Project.h"
#include "Core/Source/ProjectObjects/ProjectFileLoader.h"
#include "Core/Source/ProjectObjects/ProjectNodes.h"
#include "Core/Source/RTTI/RttiSystem.h"
#include "Core/Source/RTTI/TriggerDef.h"
#include "Core/Source/Widgets/Widget.h"
#include "Include/RTTI/ClassRegistration.h"
#include "Include/RTTI/FunctionDefImpl.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace aroundbench {

// An object of the maps that re-lays itself out on a new size.
class CLayoutProbe : public zk::CHierarchyObject {
    ZK_RTTI_CLASS(CLayoutProbe)
public:
    CLayoutProbe() = default;
    void OnWindowChanged(const zk::vec2i& size) { width += size.x; }
    long long width = 0;
};

ZK_RTTI_IMPLEMENT(CLayoutProbe, zk::CHierarchyObject, 0)

bool CLayoutProbe::DeclareFields(const zk::ClassTypeInfoPtr& type) {
    zk::DeclareFunction(type, "OnWindowChanged", &CLayoutProbe::OnWindowChanged);
    return true;
}

}  // namespace aroundbench

namespace {

using namespace zk;

constexpr int kObjectsPerHierarchy = 10000;
constexpr int kContentMaps = 5;

HierarchyObjectPtr AddObject(CHierarchy& hierarchy, const ClassTypeInfoPtr& type, const std::string& name,
                             const HierarchyObjectPtr& parent) {
    return hierarchy.CreateObject(type, name, parent);
}

template <class T>
std::shared_ptr<T> AddAs(CHierarchy& hierarchy, const std::string& name, const HierarchyObjectPtr& parent) {
    CHierarchyObject* made = CHierarchyObject::From(AddObject(hierarchy, T::GetStaticTypeInfo(), name, parent));
    return made ? rtti_pointer_cast<T>(made->GetSelf()) : nullptr;
}

// 10,000 objects in groups of 50 under the root: plain objects, widgets and
// one layout probe a group.
void WriteMap(const std::string& root, const std::string& name) {
    std::shared_ptr<CHierarchy> map = CMorl::Morl()->CreateHierarchy(false, false);
    const ClassTypeInfoPtr plain = CHierarchyObject::GetStaticTypeInfo();
    const ClassTypeInfoPtr widget = CWidget::GetStaticTypeInfo();
    const ClassTypeInfoPtr probe = aroundbench::CLayoutProbe::GetStaticTypeInfo();
    int made = 0;
    for (int g = 0; made < kObjectsPerHierarchy; ++g) {
        HierarchyObjectPtr group = AddObject(*map, plain, "G" + std::to_string(g), map->GetRoot());
        ++made;
        for (int i = 1; i < 50 && made < kObjectsPerHierarchy; ++i, ++made)
            AddObject(*map, i == 1 ? probe : (i % 2 ? widget : plain), "O" + std::to_string(i), group);
    }
    map->Save(name, root);
    map->Finalize();
}

struct AroundFolder {
    std::string root;
    std::shared_ptr<CConfig> config;
    std::shared_ptr<CFileSystem> fileSystem;

    AroundFolder() {
        char pattern[] = "/tmp/zarnel-around-bench-XXXXXX";
        root = mkdtemp(pattern);
        WriteMap(root, "structure.morlmap");
        WriteMap(root, "hud.morlmap");
        for (int m = 0; m < kContentMaps; ++m) WriteMap(root, "map" + std::to_string(m) + ".morlmap");
        std::shared_ptr<CHierarchy> file = CMorl::Morl()->CreateHierarchy(false, false);
        auto project = AddAs<CProject>(*file, "Project", nullptr);
        HierarchyObjectPtr top = project->GetObjectSelf();
        auto structure = AddAs<CProject_StructureHierarchy>(*file, "Structure", top);
        structure->m_FileName = "structure.morlmap";
        project->m_StructureHierarchyNode = std::static_pointer_cast<CRttiClass>(structure);
        auto hud = AddAs<CProject_TypedHUD>(*file, "HUD", top);
        hud->m_FileName = "hud.morlmap";
        auto content = AddAs<CProject_GameContent>(*file, "Content_SE", top);
        content->m_GameContentMigrated = true;
        for (int m = 0; m < kContentMaps; ++m) {
            auto node = AddAs<CProject_Location>(*file, "Map" + std::to_string(m), content->GetObjectSelf());
            node->m_FileName = "map" + std::to_string(m) + ".morlmap";
            if (m == 0) {
                content->m_StartupHierarchy = node;
                project->m_StartUpHierarchy = node;
            }
        }
        file->Save("around.morlproject", root);
        file->Finalize();
        config = std::make_shared<CConfig>("/nonexistent-zarnel-folder/none");
        config->SetString("FileSystem.RootPaths", root);
        config->SetString("FileSystem.NoPacks", "1");
        fileSystem = std::make_shared<CFileSystem>(config);
        fileSystem->Initialize(false, false);
    }
};

AroundFolder& Folder() {
    static AroundFolder folder;
    return folder;
}

// The game running on the content's first map, the typed HUD attached.
struct AroundGame {
    CMorl root;
    std::shared_ptr<CProject> project;
    std::vector<std::shared_ptr<CHierarchy>> shown;
    AroundGame() {
        Folder();
        SetDataServices(Folder().config, Folder().fileSystem);
        project = LoadProjectFile("around.morlproject", false, false);
        project->LoadProject();
        project->FinishContentLoading(true);
        project->LoadStartUpHierarchy();
        std::vector<std::shared_ptr<CProject_Hierarchy>> nodes;
        project->CollectHierarchyNodes(nodes);
        for (const auto& node : nodes)
            if (auto hud = rtti_pointer_cast<CProject_TypedHUD>(node->GetSelf())) {
                hud->SetAttached(true);
                project->RegisterTypedHUD(hud);
                shown.push_back(project->GetHierarchyForNode(hud.get()));
            }
        shown.push_back(project->GetStructureHierarchy());
        shown.push_back(std::dynamic_pointer_cast<CHierarchy>(project->GetCurrentHierarchy()));
    }
    ~AroundGame() {
        project->Close(true);
        SetDataServices(nullptr, nullptr);
    }
    size_t CountShown() const {
        size_t count = 0;
        for (const auto& hierarchy : shown)
            if (hierarchy) count += hierarchy->GetObjectCount();
        return count;
    }
};

// The layout probes under an object: how many, and how many took a size.
void CountProbes(CHierarchyObject* object, size_t& probes, size_t& resized) {
    if (auto* probe = dynamic_cast<aroundbench::CLayoutProbe*>(object)) {
        ++probes;
        if (probe->width > 0) ++resized;
    }
    for (CHierarchyObject* child : object->GetChildren()) CountProbes(child, probes, resized);
}

// The objects a depth-first walk from the root reaches.
size_t CountWalked(CHierarchyObject* object) {
    size_t count = 1;
    for (CHierarchyObject* child : object->GetChildren()) count += CountWalked(child);
    return count;
}

// What the walks of the shown hierarchies reach, and that it is the three
// hierarchies' whole content.
bool WalkedAllShown(const AroundGame& game) {
    size_t walked = 0;
    for (const auto& hierarchy : game.shown)
        if (hierarchy) walked += CountWalked(CHierarchyObject::From(hierarchy->GetRoot()));
    return game.shown.size() == 3 && walked >= 3 * static_cast<size_t>(kObjectsPerHierarchy) &&
           walked >= game.CountShown();
}

void WalkCallingNoOp(CHierarchyObject* object) {
    object->OnKeyUp(0, 0, false);
    for (CHierarchyObject* child : object->GetChildren()) WalkCallingNoOp(child);
}

void WalkOfferingCheat(CHierarchyObject* object, const std::string& text) {
    object->ExecuteCheat(text);
    for (CHierarchyObject* child : object->GetChildren()) WalkOfferingCheat(child, text);
}

void BM_WindowChangedWalk(benchmark::State& state) {
    AroundGame game;
    int width = 800;
    for (auto _ : state) game.project->NotifyWindowChanged({++width, 600});
    size_t probes = 0, resized = 0;
    for (const auto& hierarchy : game.shown)
        if (hierarchy) CountProbes(CHierarchyObject::From(hierarchy->GetRoot()), probes, resized);
    benchguard::BenchExpect(state, probes >= 3 * static_cast<size_t>(kObjectsPerHierarchy / 50) && resized == probes,
                 "not every layout probe of the shown hierarchies took the new size");
    state.counters["objects"] = static_cast<double>(game.CountShown());
}
BENCHMARK(BM_WindowChangedWalk)->Unit(benchmark::kMicrosecond);

void BM_WindowChangedPlainWalkBaseline(benchmark::State& state) {
    AroundGame game;
    for (auto _ : state)
        for (const auto& hierarchy : game.shown)
            if (hierarchy) WalkCallingNoOp(CHierarchyObject::From(hierarchy->GetRoot()));
    benchguard::BenchExpect(state, WalkedAllShown(game), "the walk did not reach the three shown hierarchies' objects");
    state.counters["objects"] = static_cast<double>(game.CountShown());
}
BENCHMARK(BM_WindowChangedPlainWalkBaseline)->Unit(benchmark::kMicrosecond);

// The same walk looking the method up by name on every object: what the
// per-class table of the window-change walk saves.
void LookUpPerObject(CHierarchyObject* object, const std::shared_ptr<CFunctionType>& signature, int& found) {
    if (object->GetClassTypeInfoRaw()->FindFunction("OnWindowChanged", signature)) ++found;
    for (CHierarchyObject* child : object->GetChildren()) LookUpPerObject(child, signature, found);
}

void BM_WindowChangedLookupPerObject(benchmark::State& state) {
    AroundGame game;
    auto signature = CProject::GetStaticTypeInfo()->FindTriggerDef("OnWindowChanged")->GetFunctionType();
    int found = 0;
    for (auto _ : state)
        for (const auto& hierarchy : game.shown)
            if (hierarchy) LookUpPerObject(CHierarchyObject::From(hierarchy->GetRoot()), signature, found);
    benchmark::DoNotOptimize(found);
    size_t probes = 0, resized = 0;
    for (const auto& hierarchy : game.shown)
        if (hierarchy) CountProbes(CHierarchyObject::From(hierarchy->GetRoot()), probes, resized);
    benchguard::BenchExpect(state, probes > 0 && static_cast<size_t>(found) >= probes * state.iterations(),
                 "the look-up did not find the method on every layout probe");
    state.counters["objects"] = static_cast<double>(game.CountShown());
}
BENCHMARK(BM_WindowChangedLookupPerObject)->Unit(benchmark::kMicrosecond);

void BM_CheatJumpOffered(benchmark::State& state) {
    AroundGame game;
    bool jumped = false;
    for (auto _ : state) benchmark::DoNotOptimize(jumped = game.project->JumpToCheatLocation("no such level"));
    size_t offered = 0;
    for (const auto& [id, entry] : game.project->GetGameContent()->GetCachedMaps())
        if (entry.hierarchy) offered += entry.hierarchy->GetObjectCount();
    benchguard::BenchExpect(state, !jumped && offered >= kContentMaps * static_cast<size_t>(kObjectsPerHierarchy),
                 "the cheat text was not offered to the content's five loaded maps");
}
BENCHMARK(BM_CheatJumpOffered)->Unit(benchmark::kMicrosecond);

void BM_CheatPlainWalkBaseline(benchmark::State& state) {
    AroundGame game;
    const std::string text = "no such level";
    auto content = game.project->GetGameContent();
    size_t count = 0;
    for (auto _ : state) {
        count = 0;
        for (const auto& [id, entry] : content->GetCachedMaps())
            if (entry.hierarchy) {
                WalkOfferingCheat(CHierarchyObject::From(entry.hierarchy->GetRoot()), text);
                count += entry.hierarchy->GetObjectCount();
            }
    }
    benchguard::BenchExpect(state, count >= kContentMaps * static_cast<size_t>(kObjectsPerHierarchy),
                 "the walk did not cover the content's five maps");
    state.counters["objects"] = static_cast<double>(count);
}
BENCHMARK(BM_CheatPlainWalkBaseline)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    // The engine's start-up: every class queued by static initialisation.
    if (!zk::CRTTISystem::RegisterStaticTypes()) return 1;
    return benchguard::RunBenchmarks(argc, argv, benchguard::SProgramChecks{});
}

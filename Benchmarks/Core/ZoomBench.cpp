// Zoom costs in a loaded game, each against plain work in the same run:
//
// - One open and close of a zoom content, from the content's Show to the end
//   of its hide: the show parameters, the frame instance copied from a
//   50-object template frame that "Can be cloned" (through a memory stream),
//   the content placed in it, the show scenario's keys written, the
//   location's camera zoomed toward the widget it was opened from, the
//   scenario run to its end (AfterShow); then the hide, its keys, the hide
//   scenario run to its end (AfterHide), the content back in the cache node
//   and the frame instance destroyed. Against zk::CloneObjectThroughStream
//   of the same template frame alone and the copy's destruction.
// - CZoomScene::GetOpenedZoomContent with 20 loaded zoom scenes, the last one
//   visible with an open content, against a std::vector scan of raw
//   pointers to 20 plain objects testing the same two flags (the scene's
//   visibility, then its content's).
// - 10,000 open and close cycles in a row, once: the list of loaded zoom
//   scenes and the map's object count must be what they were before the
//   first (reported as counters).
//
// The scenarios are run to their ends by the scene's FinishTransition (a
// scenario fast-forward, which fires its "OnEnd"), so one cycle is one call
// chain without frames. Every show and hide logs its lines to the default
// log targets (the in-process console). The first copy of the template
// moves its tracks' 12 key objects into compact key stores for good (50
// objects as authored, 38 after), so the set-up makes one cycle or copy
// first and every timed one copies the same template.
//
// Release build (clang, -O3), this machine (shared, load about 5), pinned to
// one core, medians of five: one cycle 183 us of CPU time against 126 us for
// the copy and its destruction (1.45x); the cycle's wall time is about
// 250 us, the difference being its log lines, and with ZK_LOG_CONFIG="-all"
// it is 164 us against 132 us (1.25x): the copy is most of a zoom's cost.
// GetOpenedZoomContent 320 ns against 6.1 ns for the raw scan (about 50x):
// each listed scene is a weak reference locked and released, and the
// visible scene and its content walk their ancestors for visibility; once
// per query, far below a frame. 10,000 cycles after the first: 2.1 s of
// CPU, the map's object count 51 before and after (63 at load, before the
// first copy compacted the keys), one zoom scene listed before and after.

#include "Benchmarks/Support/BenchGuard.h"
#include "Benchmarks/Support/BenchObjects.h"
#include "Core/Source/Config/Config.h"
#include "Core/Source/FileSystem/FileSystem.h"
#include "Core/Source/GameObjects/Zoom/ZoomBackground.h"
#include "Core/Source/GameObjects/Zoom/ZoomContent.h"
#include "Core/Source/GameObjects/Zoom/ZoomFrame.h"
#include "Core/Source/GameObjects/Zoom/ZoomScene.h"
#include "Core/Source/GameObjects/Zoom/ZoomTemplateDescriptor.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/HierarchyAndObjects/HierarchyClone.h"
#include "Core/Source/HierarchyAndObjects/HierarchyObject.h"
#include "Core/Source/Morl.h"
#include "Core/Source/Objects/Group.h"
#include "Core/Source/Objects/Key.h"
#include "Core/Source/Objects/NonWideScene2D.h"
#include "Core/Source/Objects/Scenario.h"
#include "Core/Source/Objects/Track.h"
#include "Core/Source/ProjectObjects/Project.h"
#include "Core/Source/ProjectObjects/ProjectFileLoader.h"
#include "Core/Source/ProjectObjects/ProjectNodes.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/Services/Services.h"
#include "Core/Source/Widgets/Widget.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace zk;
using benchguard::BenchExpect;
using benchguard::MakeObject;

constexpr int kZbFrameObjects = 50;
constexpr int kZbQueryScenes = 20;
constexpr int kZbCheckCycles = 10000;
constexpr float kZbScenarioSeconds = 0.5f;
const vec2 kZbScreen{1024.0f, 768.0f};
const vec2 kZbShowPosition{512.0f, 384.0f};

// The objects of the template frame besides its filler widgets: the frame,
// its background, the two roots, and each scenario with three tracks of two
// keys.
constexpr int kZbFrameCore = 4 + 2 * (1 + 3 + 3 * 2);

template <class T>
std::shared_ptr<T> ZbPlaced(CHierarchy& map, const std::string& name, const HierarchyObjectPtr& parent, const vec2& at,
                            const vec2& size) {
    std::shared_ptr<T> made = MakeObject<T>(map, name, parent);
    if (!made) return made;
    made->SetPosition(at);
    made->SetWidth(size.x);
    made->SetHeight(size.y);
    return made;
}

template <class T>
std::shared_ptr<T> ZbCovering(CHierarchy& map, const std::string& name, const HierarchyObjectPtr& parent) {
    return ZbPlaced<T>(map, name, parent, vec2{0.0f, 0.0f}, kZbScreen);
}

std::shared_ptr<CWidget> ZbHiddenNode(CHierarchy& map, const std::string& name, const HierarchyObjectPtr& parent) {
    std::shared_ptr<CWidget> node = ZbCovering<CWidget>(map, name, parent);
    if (node) node->SetVisible(false);
    return node;
}

std::shared_ptr<CNonWideScene2D> ZbScene(CHierarchy& map, const std::string& name) {
    std::shared_ptr<CNonWideScene2D> scene = MakeObject<CNonWideScene2D>(map, name, nullptr);
    if (FieldPtr corner = scene ? scene->GetClassTypeInfo()->FindField("Visible rect.Bottom right") : nullptr)
        corner->FromString(scene.get(), "1024:768", 0);
    return scene;
}

// One "Transformation" track of the scenario over the object: a key at 0 s
// and one at the scenario's end (angles take from.x and to.x).
void ZbTrack(CHierarchy& map, CScenario& scenario, CHierarchyObject& object, const std::string& property,
             const vec2& from, const vec2& to) {
    std::shared_ptr<CTrack> track = MakeObject<CTrack>(map, property, scenario.GetObjectSelf());
    if (!track) return;
    track->SetObject(*object.GetGuid());
    track->SetProperty(property, "Transformation");
    if (property == "Rotation") {
        std::shared_ptr<CKeyAngle> first = MakeObject<CKeyAngle>(map, "K0", track->GetObjectSelf());
        std::shared_ptr<CKeyAngle> last = MakeObject<CKeyAngle>(map, "K1", track->GetObjectSelf());
        first->SetValue(from.x);
        last->SetValue(to.x);
        last->SetTimeOffset(kZbScenarioSeconds);
        return;
    }
    std::shared_ptr<CKeyVec2> first = MakeObject<CKeyVec2>(map, "K0", track->GetObjectSelf());
    std::shared_ptr<CKeyVec2> last = MakeObject<CKeyVec2>(map, "K1", track->GetObjectSelf());
    first->SetPosition(from);
    last->SetPosition(to);
    last->SetTimeOffset(kZbScenarioSeconds);
}

std::shared_ptr<CScenario> ZbScenario(CHierarchy& map, const std::string& name, CZoomFrame& frame,
                                      CHierarchyObject& animated, bool show) {
    std::shared_ptr<CScenario> scenario = MakeObject<CScenario>(map, name, frame.GetObjectSelf());
    if (!scenario) return nullptr;
    const vec2 hidden{0.0f, 0.0f};
    const vec2 full{1.0f, 1.0f};
    ZbTrack(map, *scenario, animated, "Position", show ? hidden : kZbShowPosition, show ? kZbShowPosition : hidden);
    ZbTrack(map, *scenario, animated, "Scale", show ? hidden : full, show ? full : hidden);
    ZbTrack(map, *scenario, animated, "Rotation", hidden, hidden);
    return scenario;
}

// The template frame as the designers' converted maps hold it: its
// background, the outer root the scenarios move, the inner root the content
// goes under, and filler widgets up to 50 objects in all.
std::shared_ptr<CZoomFrame> ZbTemplateFrame(CHierarchy& map, const HierarchyObjectPtr& container) {
    std::shared_ptr<CZoomFrame> frame = ZbCovering<CZoomFrame>(map, "Zoom_Template", container);
    if (!frame) return nullptr;
    frame->m_CanBeCloned = true;
    frame->m_ShowPosition = kZbShowPosition;
    frame->m_ZoomBackgroundNode = ZbCovering<CZoomBackground>(map, "ZoomFader", frame->GetObjectSelf());
    std::shared_ptr<CWidget> outer = MakeObject<CWidget>(map, "ZoomRoot", frame->GetObjectSelf());
    outer->SetPosition(kZbShowPosition);
    outer->SetPivotInCenter(true);
    frame->m_ZoomRootNode = MakeObject<CWidget>(map, "ZoomRoot", outer->GetObjectSelf());
    frame->m_ShowScenario = ZbScenario(map, "ShowScenario", *frame, *outer, true);
    frame->m_HideScenario = ZbScenario(map, "HideScenario", *frame, *outer, false);
    for (int i = 0; i < kZbFrameObjects - kZbFrameCore; ++i)
        ZbPlaced<CWidget>(map, "Ornament" + std::to_string(i), outer->GetObjectSelf(),
                          vec2{10.0f * static_cast<float>(i), 0.0f}, vec2{10.0f, 10.0f});
    return frame;
}

// The zoom scene with its nodes, template frame and descriptor.
std::shared_ptr<CZoomScene> ZbZoomScene(CHierarchy& map, const HierarchyObjectPtr& hudScene,
                                        std::shared_ptr<CZoomTemplateDescriptor>& descriptor) {
    std::shared_ptr<CZoomScene> zooms = ZbCovering<CZoomScene>(map, "Zooms", hudScene);
    if (!zooms) return nullptr;
    zooms->SetVisible(false);
    zooms->SetEnabled(false);
    zooms->m_ZoomSceneMigratedFlag = true;
    std::shared_ptr<CWidget> container = ZbHiddenNode(map, "TemplateContainer", zooms->GetObjectSelf());
    container->SetNoInput(true);
    container->SetEnabled(false);
    std::shared_ptr<CZoomFrame> frame = ZbTemplateFrame(map, container->GetObjectSelf());
    std::shared_ptr<CGroup> group = MakeObject<CGroup>(map, "Zoom Templates", zooms->GetObjectSelf());
    group->SetTemplateFlag(true);
    descriptor = MakeObject<CZoomTemplateDescriptor>(map, "Zoom_Template_Descriptor", group->GetObjectSelf());
    descriptor->m_Name = "Zoom";
    descriptor->m_Target = frame;
    zooms->m_ZoomsCacheNode = ZbHiddenNode(map, "ZoomCacheRoot", zooms->GetObjectSelf());
    zooms->m_ContentBackgroundNode = ZbHiddenNode(map, "ZoomBackgroundGroup", zooms->GetObjectSelf());
    zooms->m_ContentDisplayNode = ZbHiddenNode(map, "ZoomAnimGroup", zooms->GetObjectSelf());
    return zooms;
}

// A map of the location scene (the widget "DeskSpot" and the content
// "Desk") and the HUD scene holding the zoom scenes: idle ones, hidden and
// without nodes, then "Zooms", the one that shows Desk.
void ZbWriteMap(const std::string& folder, const std::string& fileName, int zoomScenes) {
    std::shared_ptr<CHierarchy> map = CMorl::Morl()->CreateHierarchy(false, false);
    std::shared_ptr<CNonWideScene2D> level = ZbScene(*map, "Level1Scene");
    std::shared_ptr<CNonWideScene2D> hud = ZbScene(*map, "HUDScene");
    for (int i = 0; i + 1 < zoomScenes; ++i) {
        auto idle = ZbCovering<CZoomScene>(*map, "IdleZooms" + std::to_string(i), hud->GetObjectSelf());
        idle->SetVisible(false);
        idle->SetEnabled(false);
        idle->m_ZoomSceneMigratedFlag = true;
    }
    std::shared_ptr<CZoomTemplateDescriptor> descriptor;
    ZbZoomScene(*map, hud->GetObjectSelf(), descriptor);
    ZbPlaced<CWidget>(*map, "DeskSpot", level->GetObjectSelf(), vec2{100.0f, 100.0f}, vec2{100.0f, 80.0f});
    auto desk =
        ZbPlaced<CZoomContent>(*map, "Desk", level->GetObjectSelf(), vec2{600.0f, 400.0f}, vec2{400.0f, 300.0f});
    desk->SetVisible(false);
    desk->m_ContentTemplate = descriptor;
    map->Save(fileName, folder);
    map->Finalize();
}

void ZbWriteProject(const std::string& folder, const std::string& name) {
    std::shared_ptr<CHierarchy> file = CMorl::Morl()->CreateHierarchy(false, false);
    CHierarchyObject* made =
        CHierarchyObject::From(file->CreateObject(CProject::GetStaticTypeInfo(), "Project", nullptr));
    std::shared_ptr<CProject> project = rtti_pointer_cast<CProject>(made->GetSelf());
    CHierarchyObject* node = CHierarchyObject::From(
        file->CreateObject(CProject_Location::GetStaticTypeInfo(), name, project->GetObjectSelf()));
    std::shared_ptr<CProject_Location> location = rtti_pointer_cast<CProject_Location>(node->GetSelf());
    location->m_FileName = name + ".morlmap";
    project->m_StartUpHierarchy = location;
    file->Save(name + ".morlproject", folder);
    file->Finalize();
}

// The game folder: "cycle" (one zoom scene) and "query" (20), each a
// project whose one location is its map; written once.
struct SZbFolder {
    std::string root;
    std::shared_ptr<CConfig> config;
    std::shared_ptr<CFileSystem> fileSystem;

    SZbFolder() {
        char pattern[] = "/tmp/zarnel-zoom-bench-XXXXXX";
        root = mkdtemp(pattern);
        ZbWriteMap(root, "cycle.morlmap", 1);
        ZbWriteProject(root, "cycle");
        ZbWriteMap(root, "query.morlmap", kZbQueryScenes);
        ZbWriteProject(root, "query");
        config = std::make_shared<CConfig>("/nonexistent-zarnel-folder/none");
        config->SetString("FileSystem.RootPaths", root);
        config->SetString("FileSystem.NoPacks", "1");
        fileSystem = std::make_shared<CFileSystem>(config);
        fileSystem->Initialize(false, false);
    }
};

SZbFolder& ZbFolder() {
    static SZbFolder folder;
    return folder;
}

template <class T>
std::shared_ptr<T> ZbFind(CHierarchy& map, const std::string& name) {
    std::vector<HierarchyObjectPtr> all;
    map.GetAllObjects(all);
    for (const HierarchyObjectPtr& object : all)
        if (CHierarchyObject* held = CHierarchyObject::From(object); held && held->GetName() == name)
            return rtti_pointer_cast<T>(held->GetSelf());
    return nullptr;
}

int ZbCountSubtree(const CHierarchyObject& top) {
    int count = 1;
    for (const CHierarchyObject* child : top.GetChildren()) count += ZbCountSubtree(*child);
    return count;
}

// The project of one of the folder's games, entered into its location.
struct SZbGame {
    CMorl root;
    std::shared_ptr<CProject> project;
    std::shared_ptr<CHierarchy> map;
    std::shared_ptr<CZoomScene> zooms;
    std::shared_ptr<CZoomContent> content;
    std::shared_ptr<CWidget> source;
    std::shared_ptr<CZoomFrame> frameTemplate;
    std::shared_ptr<CHierarchyObject2D> display;

    explicit SZbGame(const std::string& name) {
        ZbFolder();
        SetDataServices(ZbFolder().config, ZbFolder().fileSystem);
        project = LoadProjectFile(name + ".morlproject", false, false);
        if (!project) return;
        project->LoadProject();
        project->FinishContentLoading(true);
        project->LoadStartUpHierarchy();
        for (int i = 0; i < 3; ++i) project->UpdateProject(1.0 / 60.0);
        map = std::dynamic_pointer_cast<CHierarchy>(project->GetCurrentHierarchy());
        if (!map) return;
        zooms = ZbFind<CZoomScene>(*map, "Zooms");
        content = ZbFind<CZoomContent>(*map, "Desk");
        source = ZbFind<CWidget>(*map, "DeskSpot");
        frameTemplate = ZbFind<CZoomFrame>(*map, "Zoom_Template");
        display = zooms ? zooms->m_ContentDisplayNode.lock() : nullptr;
    }
    ~SZbGame() {
        zooms.reset();
        content.reset();
        source.reset();
        frameTemplate.reset();
        display.reset();
        map.reset();
        if (project) project->Close(true);
        project.reset();
        SetDataServices(nullptr, nullptr);
    }
    bool Ready() const { return zooms && content && source && frameTemplate && display; }
    size_t Objects() const { return map->GetObjectCount(); }

    // One open and close from the content's own Show and Hide; true when
    // the zoom was open in between and nothing is left open or busy.
    bool Cycle() {
        content->Show(source);
        zooms->FinishTransition();
        const bool opened = CZoomScene::GetOpenedZoomContent() == content && !zooms->IsBusyShowing();
        content->Hide();
        zooms->FinishTransition();
        return opened && !zooms->GetCurrentContent() && !zooms->IsBusyShowing() && !content->IsVisible();
    }
};

// The game loaded with its template frame of 50 objects as authored. The
// first copy through a stream writes the tracks' keys into their compact
// key stores, which replace the 12 key objects in the template for good:
// the set-up makes that first cycle (or copy), so every timed one starts
// from the same template.
bool ZbCycleReady(benchmark::State& state, const SZbGame& game) {
    if (!BenchExpect(state, game.Ready(), "the zoom game did not load")) return false;
    return BenchExpect(state, ZbCountSubtree(*game.frameTemplate) == kZbFrameObjects,
                       "the template frame does not hold 50 objects");
}

void BM_ZoomCycle_ShowToAfterHide(benchmark::State& state) {
    SZbGame game("cycle");
    if (!ZbCycleReady(state, game)) return;
    if (!BenchExpect(state, game.Cycle(), "the first cycle did not open and close")) return;
    const size_t objects = game.Objects();
    const size_t scenes = CZoomScene::GetZoomScenes().size();
    int64_t good = 0;
    for (auto _ : state) good += game.Cycle() ? 1 : 0;
    BenchExpect(state, good == static_cast<int64_t>(state.iterations()), "a cycle did not open and close");
    BenchExpect(state, game.Objects() == objects && CZoomScene::GetZoomScenes().size() == scenes,
                "the cycles left objects or zoom scenes behind");
    state.counters["template objects"] = ZbCountSubtree(*game.frameTemplate);
}
BENCHMARK(BM_ZoomCycle_ShowToAfterHide)->Unit(benchmark::kMicrosecond);

// The baseline: the same template frame copied through a memory stream
// under the display node, and the copy destroyed.
void BM_ZoomCycle_CloneThroughStreamBaseline(benchmark::State& state) {
    SZbGame game("cycle");
    if (!ZbCycleReady(state, game)) return;
    auto copyAndDestroy = [&game] {
        std::shared_ptr<CZoomFrame> copy = CloneObjectThroughStream<CZoomFrame>(game.frameTemplate, game.display);
        if (!copy) return -1;
        const int held = ZbCountSubtree(*copy);
        game.map->DestroyObject(copy->GetObjectSelf());
        return held;
    };
    copyAndDestroy();
    const int templateObjects = ZbCountSubtree(*game.frameTemplate);
    const size_t objects = game.Objects();
    int64_t good = 0;
    for (auto _ : state) good += copyAndDestroy() == templateObjects ? 1 : 0;
    BenchExpect(state, good == static_cast<int64_t>(state.iterations()), "a copy did not hold the template's objects");
    BenchExpect(state, game.Objects() == objects, "the copies were not all destroyed");
    state.counters["template objects"] = templateObjects;
}
BENCHMARK(BM_ZoomCycle_CloneThroughStreamBaseline)->Unit(benchmark::kMicrosecond);

void BM_ZoomQuery_GetOpenedZoomContent(benchmark::State& state) {
    SZbGame game("query");
    if (!BenchExpect(state, game.Ready(), "the zoom game did not load")) return;
    game.zooms->ShowZoomContent(game.content, false);
    game.zooms->FinishTransition();
    const std::vector<std::shared_ptr<CZoomScene>> scenes = CZoomScene::GetZoomScenes();
    if (!BenchExpect(state, scenes.size() == kZbQueryScenes && scenes.back() == game.zooms,
                     "the 20 zoom scenes are not listed with Zooms last"))
        return;
    int64_t found = 0;
    for (auto _ : state) {
        std::shared_ptr<CZoomContent> opened = CZoomScene::GetOpenedZoomContent();
        benchmark::DoNotOptimize(opened);
        found += opened == game.content ? 1 : 0;
    }
    BenchExpect(state, found == static_cast<int64_t>(state.iterations()), "the open content was not found");
    state.counters["scenes"] = static_cast<double>(scenes.size());
}
BENCHMARK(BM_ZoomQuery_GetOpenedZoomContent);

struct SZbRawContent {
    bool active = false;
};

struct SZbRawScene {
    bool visible = false;
    SZbRawContent* content = nullptr;
};

SZbRawContent* ZbRawOpened(const std::vector<SZbRawScene*>& scenes) {
    for (SZbRawScene* scene : scenes)
        if (scene->visible) return scene->content && scene->content->active ? scene->content : nullptr;
    return nullptr;
}

// The baseline: 20 plain scenes, each its own allocation, the last visible
// with an active content.
void BM_ZoomQuery_RawVectorScanBaseline(benchmark::State& state) {
    std::vector<std::unique_ptr<SZbRawScene>> owned;
    std::vector<SZbRawScene*> scenes;
    SZbRawContent content{true};
    for (int i = 0; i < kZbQueryScenes; ++i) {
        owned.push_back(std::make_unique<SZbRawScene>());
        scenes.push_back(owned.back().get());
    }
    scenes.back()->visible = true;
    scenes.back()->content = &content;
    int64_t found = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(scenes);
        SZbRawContent* opened = ZbRawOpened(scenes);
        benchmark::DoNotOptimize(opened);
        found += opened == &content ? 1 : 0;
    }
    BenchExpect(state, found == static_cast<int64_t>(state.iterations()), "the open content was not found");
    state.counters["scenes"] = static_cast<double>(scenes.size());
}
BENCHMARK(BM_ZoomQuery_RawVectorScanBaseline);

// 10,000 cycles in a row, once, after the first: the zoom scene list and
// the map's object count before them and after the last.
void BM_ZoomCycle_TenThousandCyclesLeaveNothing(benchmark::State& state) {
    SZbGame game("cycle");
    if (!ZbCycleReady(state, game)) return;
    const size_t objectsAtLoad = game.Objects();
    if (!BenchExpect(state, game.Cycle(), "the first cycle did not open and close")) return;
    const size_t objectsBefore = game.Objects();
    const size_t scenesBefore = CZoomScene::GetZoomScenes().size();
    int64_t good = 0;
    for (auto _ : state)
        for (int i = 0; i < kZbCheckCycles; ++i) good += game.Cycle() ? 1 : 0;
    const size_t objectsAfter = game.Objects();
    const size_t scenesAfter = CZoomScene::GetZoomScenes().size();
    BenchExpect(state, good == kZbCheckCycles * static_cast<int64_t>(state.iterations()),
                "a cycle did not open and close");
    BenchExpect(state, objectsAfter == objectsBefore, "the cycles changed the map's object count");
    BenchExpect(state, scenesAfter == scenesBefore, "the cycles changed the list of zoom scenes");
    BenchExpect(state,
                game.zooms->GetFrameCounter() == 0 && game.zooms->GetZoomBackgrounds().empty() &&
                    game.display->GetChildCount() == 0,
                "a frame instance or background was left behind");
    state.counters["cycles"] = static_cast<double>(good);
    state.counters["objects at load"] = static_cast<double>(objectsAtLoad);
    state.counters["objects before"] = static_cast<double>(objectsBefore);
    state.counters["objects after"] = static_cast<double>(objectsAfter);
    state.counters["scenes before"] = static_cast<double>(scenesBefore);
    state.counters["scenes after"] = static_cast<double>(scenesAfter);
}
BENCHMARK(BM_ZoomCycle_TenThousandCyclesLeaveNothing)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

// Travel map costs, each against plain work in the same run:
//
// - CGameMap::UpdateReachability on a map of 500 locations and 1,000
//   connectors ("Travel Method" 1, every location revealed, the current one
//   visited): every location's flags and neighbours cleared, each connector
//   asked whether it can be travelled either way, the start (or end) asking
//   its scene's switchers whether one leads to the other end, the
//   breadth-first walk from "Last Visited", then every location's
//   appearance. Against a breadth-first search over std::vector adjacency
//   lists of the same directed graph.
// - One CGameMap::Update of a map of 200 locations with the default hint
//   budget (one refresh per frame): the children's frame, the hint refresh
//   that visits the location at the cursor and asks the loaded hint system
//   about its scene (the hint system's test search of that scene), and the
//   budget's top-up. Every location is dirty at the start of each frame (the
//   one refreshed is marked again after the frame); every fifth scene holds
//   a hint (a lever whose use shows a lamp). Against an empty loop over the
//   same list of locations. Both report their time per location and frame.
// - The worst frame of a map of 50 locations refreshing its hint states
//   under that budget: each iteration is a pass of 50 frames, each frame
//   refreshing one location, and its time is the pass's slowest frame.
//   Against one CHintSystem::HasHintIn call on a location's scene (the
//   scenes taken in turn), the work the budget allows a frame.
// - CAmbientSound::OnZoomChanged for 50 ambient sounds playing on the real
//   sound manager over SDL's dummy audio driver, a zoom opened and closed on
//   alternate iterations, against the 50 instances faded and panned
//   directly (FadeVolume and MovePan with the same values and time).
//
// The map is written by the engine's writer into a temporary file and loaded
// back, so its lists and the locations' set-up come from loading; each
// location's project location is a node of a project file kept in memory
// and its scene is a hierarchy of its own whose location switchers lead to
// the locations its connectors allow. The hint system is written and loaded
// the same way (a hint system registers itself when it loads). The map
// draws on the null back end.
//
// Release build (GCC 12, -O3), this machine (shared with other builds, load
// 3-7), pinned to one core, medians of seven in each of three runs: the
// reachability walk 338-345 us against 1.2-1.4 us for the plain search
// (240x-290x). About half of it is the neighbour test (each passable
// direction asks the start's switchers, each switcher's activity walking up
// its scene for visibility, two references locked per switcher), an eighth
// the connectors' passability (four references locked), a sixth the walk
// itself over shared pointers, 3% the locations' appearance: roughly 15,000
// reference locks in all, well within a frame, and run only when the
// current location changes or the map is refreshed. The map's frame
// 5.1-7.4 us (25-37 ns per location) against 63-72 ns for the empty loop
// (0.3-0.4 ns per location; 80x-100x): nearly all of it is the frame of the
// 200 location widgets and their pictures under the map; the hint refresh
// of the location at the cursor was about 2% while the hint system it
// asked answered without searching (figures of the frame with the real
// search, and of its worst frame, are still to be taken).
// The zoom change of 50 ambient sounds 1.9-2.3 us against 1.4 us for the
// direct fades (1.3x-1.6x; 0.8x-1.3x in earlier runs, the two being close
// to the machine's noise): both replace each instance's two modifiers (two
// allocations a sound); the ambient adds its weak handle's lock and the
// choice of values.

#include "Audio/Source/Audio2/AudioDevice.h"
#include "Benchmarks/Support/BenchGuard.h"
#include "Benchmarks/Support/BenchObjects.h"
#include "Benchmarks/Support/LooseGameFolder.h"
#include "Benchmarks/Support/NullRendererHost.h"
#include "Benchmarks/Support/SilentWave.h"
#include "Core/Source/Audio/SoundInstance.h"
#include "Core/Source/Audio/SoundManager.h"
#include "Core/Source/GameObjects/Actions/ShowAction.h"
#include "Core/Source/GameObjects/ActiveElement.h"
#include "Core/Source/GameObjects/HintSystem/HintSystem.h"
#include "Core/Source/GameObjects/Map/AmbientSound.h"
#include "Core/Source/GameObjects/Map/GameMap.h"
#include "Core/Source/GameObjects/Map/GameMapConnector.h"
#include "Core/Source/GameObjects/Map/GameMapLocation.h"
#include "Core/Source/GameObjects/Map/Location.h"
#include "Core/Source/GameObjects/Switchers/LocationSwitcher.h"
#include "Core/Source/GameObjects/Zoom/ZoomContent.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/HierarchyAndObjects/HierarchyObject.h"
#include "Core/Source/HierarchyAndObjects/HierarchyRoot.h"
#include "Core/Source/Morl.h"
#include "Core/Source/Objects/NonWideScene2D.h"
#include "Core/Source/ProjectObjects/ProjectNodes.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/RendererFactory.h"
#include "Core/Source/Services/Services.h"
#include "ZarnelKernel/Source/Platform/Host.h"

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace zk;
using benchguard::BenchExpect;
using benchguard::MakeObject;

constexpr int kMbReachLocations = 500;
constexpr int kMbReachConnectors = 1000;
constexpr int kMbUpdateLocations = 200;
constexpr int kMbHintLocations = 50;
// Every scene whose index is a multiple of this holds a hint.
constexpr int kMbHintEvery = 5;
constexpr int kMbAmbients = 50;
constexpr float kMbFrame = 1.0f / 60.0f;
constexpr float kMbFadeSeconds = 0.5f;

// One connector of the generated map: from its start to its end, and back
// unless it is one-way.
struct SMbRoad {
    int from = 0;
    int to = 0;
    bool oneWay = false;
};

// A chain of two-way roads through every location (so each can be reached
// from the first), then chords between locations that are not neighbours
// on the chain, picked by a fixed linear congruential sequence, every third
// one-way, until there are `roads` connectors.
std::vector<SMbRoad> MbRoads(int locations, int roads) {
    std::vector<SMbRoad> out;
    std::set<std::pair<int, int>> taken;
    for (int i = 0; i + 1 < locations && static_cast<int>(out.size()) < roads; ++i) {
        out.push_back({i, i + 1, false});
        taken.insert({i, i + 1});
    }
    uint32_t seed = 12345u;
    auto next = [&seed, locations] {
        seed = seed * 1664525u + 1013904223u;
        return static_cast<int>((seed >> 8) % static_cast<uint32_t>(locations));
    };
    while (static_cast<int>(out.size()) < roads) {
        const int a = next(), b = next();
        const std::pair<int, int> key = a < b ? std::make_pair(a, b) : std::make_pair(b, a);
        if (key.second - key.first < 2 || !taken.insert(key).second) continue;
        out.push_back({a, b, out.size() % 3 == 0});
    }
    return out;
}

// The locations each location's switchers lead to: the end of every road
// from it, and the start of every two-way road to it.
std::vector<std::vector<int>> MbAdjacency(int locations, const std::vector<SMbRoad>& roads) {
    std::vector<std::vector<int>> out(static_cast<size_t>(locations));
    for (const SMbRoad& road : roads) {
        out[static_cast<size_t>(road.from)].push_back(road.to);
        if (!road.oneWay) out[static_cast<size_t>(road.to)].push_back(road.from);
    }
    return out;
}

std::string MbLocationName(int index) { return "Loc" + std::to_string(index); }

bool MbSceneHasHint(int index) { return index % kMbHintEvery == 0; }

std::string MbTempFile(const std::string& what) {
    return (std::filesystem::temp_directory_path() /
            ("zarnel-map-bench-" + what + "-" + std::to_string(getpid()) + ".morlmap"))
        .string();
}

template <class T>
std::shared_ptr<T> MbFirst(CHierarchy& hierarchy) {
    std::vector<HierarchyObjectPtr> all;
    hierarchy.GetAllObjects(all);
    for (const HierarchyObjectPtr& object : all)
        if (CHierarchyObject* held = CHierarchyObject::From(object))
            if (std::shared_ptr<T> found = rtti_pointer_cast<T>(held->GetSelf())) return found;
    return nullptr;
}

std::shared_ptr<CNonWideScene2D> MbScene(CHierarchy& hierarchy, const std::string& name) {
    std::shared_ptr<CNonWideScene2D> scene = MakeObject<CNonWideScene2D>(hierarchy, name, nullptr);
    if (FieldPtr corner = scene ? scene->GetClassTypeInfo()->FindField("Visible rect.Bottom right") : nullptr)
        corner->FromString(scene.get(), "1024:768", 0);
    return scene;
}

// A travel map with its location scenes and project locations, on the null
// renderer.
struct SMbMapWorld {
    benchguard::CNullBenchHost host;
    CMorl root;
    std::vector<SMbRoad> roads;
    std::vector<std::vector<int>> adjacency;
    // The project file's location nodes, one per map location.
    std::shared_ptr<CHierarchy> nodesFile;
    std::vector<std::shared_ptr<CProject_Location>> nodes;
    // Each location's scene: its root and the switchers to its neighbours.
    std::vector<std::shared_ptr<CHierarchy>> scenes;
    std::vector<std::shared_ptr<CHierarchyRoot>> sceneRoots;
    std::shared_ptr<CHierarchy> mapFile;
    std::shared_ptr<CGameMap> map;
    // The loaded hint system's file, when asked for.
    std::shared_ptr<CHierarchy> hintsFile;
    std::shared_ptr<CHintSystem> hints;
    bool loaded = false;

    SMbMapWorld(int locations, int connectors, bool withHints = false) {
        SetRendererFactory(&benchguard::CreateNullBenchRenderer);
        CreateRenderer(&host, nullptr);
        roads = MbRoads(locations, connectors);
        adjacency = MbAdjacency(locations, roads);
        MakeNodesAndScenes(locations);
        loaded = WriteAndLoadMap(locations) && (!withHints || LoadHintSystem());
        if (loaded) PlaceInScenes();
    }
    ~SMbMapWorld() {
        hints.reset();
        if (hintsFile) hintsFile->Finalize();
        hintsFile.reset();
        map.reset();
        if (mapFile) mapFile->Finalize();
        mapFile.reset();
        sceneRoots.clear();
        for (const std::shared_ptr<CHierarchy>& scene : scenes) scene->Finalize();
        scenes.clear();
        nodes.clear();
        if (nodesFile) nodesFile->Finalize();
        nodesFile.reset();
        ReleaseRenderer();
    }

    void MakeNodesAndScenes(int locations) {
        nodesFile = root.CreateHierarchy(false, false);
        for (int i = 0; i < locations; ++i) {
            nodes.push_back(MakeObject<CProject_Location>(*nodesFile, MbLocationName(i), nullptr));
            if (nodes.back()) nodes.back()->m_FileName = MbLocationName(i) + ".morlmap";
        }
        for (int i = 0; i < locations; ++i) {
            std::shared_ptr<CHierarchy> scene = root.CreateHierarchy(false, false);
            std::shared_ptr<CNonWideScene2D> level = MbScene(*scene, "Level");
            float x = 10.0f;
            for (int to : adjacency[static_cast<size_t>(i)]) {
                std::shared_ptr<CLocationSwitcher> switcher =
                    MakeObject<CLocationSwitcher>(*scene, "To" + MbLocationName(to), level->GetObjectSelf());
                if (!switcher) continue;
                switcher->m_Target = nodes[static_cast<size_t>(to)];
                switcher->SetPosition(vec2{x, 700.0f});
                switcher->SetWidth(60.0f);
                switcher->SetHeight(60.0f);
                x += 70.0f;
            }
            if (MbSceneHasHint(i)) AddLever(*scene, *level);
            CHierarchyObject* top = CHierarchyObject::From(scene->GetRoot());
            sceneRoots.push_back(top ? rtti_pointer_cast<CHierarchyRoot>(top->GetSelf()) : nullptr);
            scenes.push_back(scene);
        }
    }

    // The scene's hint: a lever whose use shows a hidden lamp (a game
    // progression the hint search finds by fake-firing the lever's "OnUse").
    static void AddLever(CHierarchy& scene, CNonWideScene2D& level) {
        std::shared_ptr<CWidget> lamp = MakeObject<CWidget>(scene, "Lamp", level.GetObjectSelf());
        std::shared_ptr<CActiveElement> lever = MakeObject<CActiveElement>(scene, "Lever", level.GetObjectSelf());
        if (!lamp || !lever) return;
        lamp->SetVisible(false);
        lever->SetPosition(vec2{900.0f, 300.0f});
        lever->SetWidth(40.0f);
        lever->SetHeight(40.0f);
        if (std::shared_ptr<CShowAction> show = MakeObject<CShowAction>(scene, "OnUse_Lamp", lever->GetObjectSelf()))
            show->m_Target.emplace_back(lamp);
    }

    // A hierarchy holding the hint system, written and loaded back: the
    // loaded one is the hint system the map asks.
    bool LoadHintSystem() {
        const std::string file = MbTempFile("hints");
        std::shared_ptr<CHierarchy> built = root.CreateHierarchy(false, false);
        const bool made = MakeObject<CHintSystem>(*built, "HintSystem", nullptr) != nullptr;
        const bool saved = made && built->Save(file, "");
        built->Finalize();
        built.reset();
        hintsFile = root.CreateHierarchy(false, false);
        const bool read = saved && hintsFile->Load(file, true);
        std::error_code ignored;
        std::filesystem::remove(file, ignored);
        hints = read ? CHintSystem::GetInstance() : nullptr;
        return hints && hints->GetOwnerHierarchy() == hintsFile;
    }

    // The map as a designer lays it out: a scene, the map, its locations on
    // a grid standing for the project locations, and its connectors.
    bool WriteAndLoadMap(int locations) {
        const std::string file = MbTempFile("map");
        std::shared_ptr<CHierarchy> built = root.CreateHierarchy(false, false);
        std::shared_ptr<CNonWideScene2D> scene = MbScene(*built, "MapScene");
        std::shared_ptr<CGameMap> made = MakeObject<CGameMap>(*built, "Map", scene->GetObjectSelf());
        if (!made) return false;
        made->m_TravelMethod = CGameMap::kAlongConnections;
        std::vector<std::shared_ptr<CGameMapLocation>> spots;
        for (int i = 0; i < locations; ++i) {
            std::shared_ptr<CGameMapLocation> spot =
                MakeObject<CGameMapLocation>(*built, MbLocationName(i), made->GetObjectSelf());
            if (!spot) return false;
            spot->SetPosition(
                vec2{12.0f + 40.0f * static_cast<float>(i % 25), 12.0f + 36.0f * static_cast<float>(i / 25)});
            spot->SetWidth(32.0f);
            spot->SetHeight(32.0f);
            spot->m_LocationReference = nodes[static_cast<size_t>(i)];
            spots.push_back(spot);
        }
        for (size_t k = 0; k < roads.size(); ++k) {
            std::shared_ptr<CGameMapConnector> road =
                MakeObject<CGameMapConnector>(*built, "Road" + std::to_string(k), made->GetObjectSelf());
            if (!road) return false;
            road->m_StartLocation = spots[static_cast<size_t>(roads[k].from)];
            road->m_EndLocation = spots[static_cast<size_t>(roads[k].to)];
            road->m_OneWayConnection = roads[k].oneWay;
        }
        spots.clear();
        made.reset();
        scene.reset();
        const bool saved = built->Save(file, "");
        built->Finalize();
        built.reset();
        mapFile = root.CreateHierarchy(false, false);
        const bool read = saved && mapFile->Load(file, true);
        std::error_code ignored;
        std::filesystem::remove(file, ignored);
        map = read ? MbFirst<CGameMap>(*mapFile) : nullptr;
        return map != nullptr;
    }

    // The state a game reaches once the player stands in the first location
    // with every location revealed: each location's scene root (the map's
    // first entry connects it) with its switchers gathered, "Revealed" on
    // and shown, the first location visited and "Last Visited".
    void PlaceInScenes() {
        const std::vector<std::shared_ptr<CGameMapLocation>>& spots = map->GetLocations();
        for (size_t i = 0; i < spots.size() && i < sceneRoots.size(); ++i) {
            spots[i]->m_LocationRoot = sceneRoots[i];
            spots[i]->GatherSwitchers();
            spots[i]->m_Revealed = true;
            spots[i]->RefreshAppearance();
        }
        if (spots.empty()) return;
        spots.front()->m_Visited = true;
        spots.front()->m_Reachable = true;
        spots.front()->RefreshAppearance();
        map->m_LastVisited = spots.front();
    }

    // The map's lists hold the generated map in order, and every location
    // found its scene's switchers.
    bool Ready(int locations) const {
        if (!loaded || !map) return false;
        const std::vector<std::shared_ptr<CGameMapLocation>>& spots = map->GetLocations();
        if (static_cast<int>(spots.size()) != locations || map->GetConnectors().size() != roads.size()) return false;
        for (size_t i = 0; i < spots.size(); ++i)
            if (spots[i]->GetName() != MbLocationName(static_cast<int>(i)) ||
                spots[i]->GetSwitchers().size() != adjacency[i].size())
                return false;
        return true;
    }

    // Every location's kept hint answer is its scene's: a hint in every
    // fifth scene, none in the others.
    bool HintAnswersMatchScenes() const {
        const std::vector<std::shared_ptr<CGameMapLocation>>& spots = map->GetLocations();
        for (size_t i = 0; i < spots.size(); ++i)
            if (spots[i]->GetHintAnswer() != MbSceneHasHint(static_cast<int>(i))) return false;
        return !spots.empty();
    }

    int CountReachable() const {
        int count = 0;
        for (const std::shared_ptr<CGameMapLocation>& spot : map->GetLocations()) count += spot->m_Reachable ? 1 : 0;
        return count;
    }
};

void BM_MapUpdateReachability500(benchmark::State& state) {
    SMbMapWorld world(kMbReachLocations, kMbReachConnectors);
    if (!BenchExpect(state, world.Ready(kMbReachLocations), "the map did not load with its locations and switchers"))
        return;
    const std::shared_ptr<CGameMapLocation> farEnd = world.map->GetLocations().back();
    if (!BenchExpect(state, !farEnd->m_Reachable, "the far end was reachable before the walk")) return;
    world.map->UpdateReachability();
    if (!BenchExpect(state, farEnd->m_Reachable && world.CountReachable() == kMbReachLocations,
                     "the walk did not reach every location"))
        return;
    for (auto _ : state) world.map->UpdateReachability();
    BenchExpect(state, farEnd->m_Reachable && world.CountReachable() == kMbReachLocations,
                "the last walk did not reach every location");
    state.counters["locations"] = kMbReachLocations;
    state.counters["connectors"] = static_cast<double>(world.roads.size());
}
BENCHMARK(BM_MapUpdateReachability500)->Unit(benchmark::kMicrosecond);

// The baseline: a breadth-first search from the first location over the
// same directed graph held as adjacency lists.
void BM_MapPlainBreadthFirst500(benchmark::State& state) {
    const std::vector<SMbRoad> roads = MbRoads(kMbReachLocations, kMbReachConnectors);
    const std::vector<std::vector<int>> adjacency = MbAdjacency(kMbReachLocations, roads);
    std::vector<uint8_t> reached(adjacency.size());
    std::vector<int> queue;
    queue.reserve(adjacency.size());
    auto walk = [&] {
        std::fill(reached.begin(), reached.end(), uint8_t{0});
        queue.clear();
        queue.push_back(0);
        reached[0] = 1;
        for (size_t head = 0; head < queue.size(); ++head)
            for (int next : adjacency[static_cast<size_t>(queue[head])])
                if (!reached[static_cast<size_t>(next)]) {
                    reached[static_cast<size_t>(next)] = 1;
                    queue.push_back(next);
                }
        return static_cast<int>(queue.size());
    };
    int64_t good = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(adjacency.data());
        good += walk() == kMbReachLocations ? 1 : 0;
        benchmark::ClobberMemory();
    }
    BenchExpect(state, good == static_cast<int64_t>(state.iterations()), "a search did not reach every location");
    state.counters["locations"] = kMbReachLocations;
    state.counters["connectors"] = static_cast<double>(roads.size());
}
BENCHMARK(BM_MapPlainBreadthFirst500)->Unit(benchmark::kMicrosecond);

// The default rate of hint refreshes (one location a frame) for a
// benchmark's life.
struct SMbHintScope {
    SMbHintScope() { CGameMap::SetHintPerFrame(1.0f); }
};

// Time per location and frame, in seconds (printed with its prefix, "n" for
// nanoseconds).
benchmark::Counter MbPerLocation(int locations) {
    return benchmark::Counter(static_cast<double>(locations),
                              benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_MapUpdate200(benchmark::State& state) {
    SMbHintScope scope;
    SMbMapWorld world(kMbUpdateLocations, 0, true);
    if (!BenchExpect(state, world.Ready(kMbUpdateLocations) && world.hints,
                     "the map did not load with its locations and the hint system"))
        return;
    const std::vector<std::shared_ptr<CGameMapLocation>>& spots = world.map->GetLocations();
    for (const std::shared_ptr<CGameMapLocation>& spot : spots) spot->MarkHintStateDirty();
    // Each frame refreshes the location at the cursor, which walks the list
    // from the first; marking it again keeps every location dirty.
    int64_t frames = 0, refreshedInTurn = 0;
    for (auto _ : state) {
        world.map->Update(kMbFrame);
        const std::shared_ptr<CGameMapLocation>& refreshed = spots[static_cast<size_t>(frames % kMbUpdateLocations)];
        refreshedInTurn += refreshed->IsHintStateDirty() ? 0 : 1;
        refreshed->MarkHintStateDirty();
        ++frames;
    }
    BenchExpect(state, refreshedInTurn == frames, "a frame did not refresh the location at the cursor");
    BenchExpect(state, frames < kMbUpdateLocations || world.HintAnswersMatchScenes(),
                "the refreshed locations do not hold their scenes' hint answers");
    state.counters["locations"] = kMbUpdateLocations;
    state.counters["per location"] = MbPerLocation(kMbUpdateLocations);
}
BENCHMARK(BM_MapUpdate200)->Unit(benchmark::kMicrosecond);

// The baseline: an empty loop over the same list of locations.
void BM_MapUpdatePlainLoop200(benchmark::State& state) {
    SMbHintScope scope;
    SMbMapWorld world(kMbUpdateLocations, 0, true);
    if (!BenchExpect(state, world.Ready(kMbUpdateLocations), "the map did not load with its locations")) return;
    const std::vector<std::shared_ptr<CGameMapLocation>>& spots = world.map->GetLocations();
    for (auto _ : state) {
        for (const std::shared_ptr<CGameMapLocation>& spot : spots) benchmark::DoNotOptimize(spot.get());
        benchmark::ClobberMemory();
    }
    state.counters["locations"] = kMbUpdateLocations;
    state.counters["per location"] = MbPerLocation(kMbUpdateLocations);
}
BENCHMARK(BM_MapUpdatePlainLoop200)->Unit(benchmark::kMicrosecond);

// Each iteration: a pass of 50 frames over a map whose locations are all
// dirty, each frame refreshing the location at the cursor and marking it
// again; the iteration's time is the slowest frame of the pass.
void BM_MapWorstHintFrame50(benchmark::State& state) {
    SMbHintScope scope;
    SMbMapWorld world(kMbHintLocations, 0, true);
    if (!BenchExpect(state, world.Ready(kMbHintLocations) && world.hints,
                     "the map did not load with its locations and the hint system"))
        return;
    const std::vector<std::shared_ptr<CGameMapLocation>>& spots = world.map->GetLocations();
    for (const std::shared_ptr<CGameMapLocation>& spot : spots) spot->MarkHintStateDirty();
    int64_t frames = 0, refreshedInTurn = 0;
    double worstOfAll = 0.0;
    for (auto _ : state) {
        double worst = 0.0;
        for (int i = 0; i < kMbHintLocations; ++i) {
            const auto start = std::chrono::steady_clock::now();
            world.map->Update(kMbFrame);
            const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
            worst = std::max(worst, took.count());
            const std::shared_ptr<CGameMapLocation>& refreshed = spots[static_cast<size_t>(frames % kMbHintLocations)];
            refreshedInTurn += refreshed->IsHintStateDirty() ? 0 : 1;
            refreshed->MarkHintStateDirty();
            ++frames;
        }
        state.SetIterationTime(worst);
        worstOfAll = std::max(worstOfAll, worst);
    }
    BenchExpect(state, refreshedInTurn == frames, "a frame did not refresh exactly the location at the cursor");
    BenchExpect(state, world.HintAnswersMatchScenes(), "the locations do not hold their scenes' hint answers");
    state.counters["locations"] = kMbHintLocations;
    state.counters["worst of all (us)"] = worstOfAll * 1e6;
}
BENCHMARK(BM_MapWorstHintFrame50)->UseManualTime()->Unit(benchmark::kMicrosecond);

// The baseline: one HasHintIn call, on the locations' scenes in turn.
void BM_MapHasHintInOnce50(benchmark::State& state) {
    SMbMapWorld world(kMbHintLocations, 0, true);
    if (!BenchExpect(state, world.Ready(kMbHintLocations) && world.hints,
                     "the map did not load with its locations and the hint system"))
        return;
    int64_t calls = 0, right = 0;
    for (auto _ : state) {
        const size_t index = static_cast<size_t>(calls % kMbHintLocations);
        const bool found = world.hints->HasHintIn(world.sceneRoots[index]);
        benchmark::DoNotOptimize(found);
        right += found == MbSceneHasHint(static_cast<int>(index)) ? 1 : 0;
        ++calls;
    }
    BenchExpect(state, right == calls, "a search did not give its scene's answer");
    state.counters["locations"] = kMbHintLocations;
}
BENCHMARK(BM_MapHasHintInOnce50)->Unit(benchmark::kMicrosecond);

// One second of 16-bit mono silence at 22050 Hz as a RIFF/WAVE file.
std::string MbWave() { return benchguard::SilentWave(22050); }

std::string MbAmbientScript(int index) { return "ambient" + std::to_string(index) + ".snd"; }

// The host the audio device takes its window from while it opens.
class CMbWindowHost : public IHost {
public:
    explicit CMbWindowHost(void* window) : m_Window(window) {}
    void* GetWindowHandle() override { return m_Window; }

private:
    void* m_Window;
};

// A location with 50 ambient sounds, each its own looped sound script,
// started on the sound manager over SDL's audio device on the dummy driver,
// and the zoom content whose opening they follow.
struct SMbAmbientWorld {
    benchguard::CLooseGameFolder data{"zarnel-ambient-bench"};
    CMorl root;
    bool video = false;
    SDL_Window* window = nullptr;
    std::shared_ptr<IAudioDevice> device;
    std::shared_ptr<CSoundManager> sounds;
    std::shared_ptr<CHierarchy> hierarchy;
    std::vector<std::shared_ptr<CAmbientSound>> ambients;
    std::shared_ptr<CZoomContent> content;

    SMbAmbientWorld() {
        data.Write("ambient.wav", MbWave());
        for (int i = 0; i < kMbAmbients; ++i)
            data.Write(MbAmbientScript(i),
                       "<Sound Ambient=\"1\" Looped=\"1\"><CSample Looped=\"1\"><CSampleFile "
                       "FileName=\"ambient.wav\" Looped=\"1\"/></CSample></Sound>");
        data.Serve();
        OpenAudio();
        sounds = CSoundManager::CreateInstance(root.Link());
        MakeLocation();
    }
    ~SMbAmbientWorld() {
        for (const std::shared_ptr<CAmbientSound>& ambient : ambients) ambient->Stop();
        ambients.clear();
        content.reset();
        if (sounds) sounds->ForceEndAllSounds();
        if (hierarchy) hierarchy->Finalize();
        hierarchy.reset();
        sounds.reset();
        CSoundManager::DestroyInstance();
        if (device) {
            device->Finalize();
            SetAudioDevice(nullptr);
        }
        device.reset();
        if (window) SDL_DestroyWindow(window);
        if (video) SDL_QuitSubSystem(SDL_INIT_VIDEO);
        data.Release();
    }

    // SDL's audio device as the engine's start-up opens it, on the dummy
    // driver whatever the machine has, with the hidden window it asks for.
    void OpenAudio() {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return;
        video = true;
        window = SDL_CreateWindow("audio", 0, 0, 64, 64, SDL_WINDOW_HIDDEN);
        CMbWindowHost host(window);
        IHost* previous = GetHost();
        SetHost(&host);
        device = CreateAudioDevice(data.files, &root, 0);
        SetHost(previous);
        if (device) SetAudioDevice(device);
    }

    void MakeLocation() {
        hierarchy = root.CreateHierarchy(false, false);
        std::shared_ptr<CNonWideScene2D> scene = MbScene(*hierarchy, "Level");
        std::shared_ptr<CLocation> location = MakeObject<CLocation>(*hierarchy, "Location", scene->GetObjectSelf());
        content = MakeObject<CZoomContent>(*hierarchy, "Desk", scene->GetObjectSelf());
        if (!location || !content) return;
        content->SetVisible(false);
        for (int i = 0; i < kMbAmbients; ++i) {
            std::shared_ptr<CAmbientSound> ambient =
                MakeObject<CAmbientSound>(*hierarchy, "Ambient" + std::to_string(i), location->GetObjectSelf());
            if (!ambient) return;
            ambient->m_Sound = MbAmbientScript(i);
            ambient->m_Volume = 0.8f;
            ambient->m_ZoomVolume = 0.3f;
            ambient->m_Pan = -0.5f + static_cast<float>(i) / kMbAmbients;
            ambient->m_ZoomPan = 0.0f;
            ambient->SetBoolFields(ambient->GetBoolFields() & ~CAmbientSound::kCompatibilityBit);
            ambients.push_back(ambient);
        }
    }

    // Every ambient started on the device with an instance of its own.
    bool StartAll() {
        if (!device || !sounds || static_cast<int>(ambients.size()) != kMbAmbients) return false;
        for (const std::shared_ptr<CAmbientSound>& ambient : ambients)
            if (!ambient->Start(nullptr)) return false;
        return Playing() == kMbAmbients;
    }

    int Playing() const {
        std::set<CSoundInstance*> distinct;
        for (const std::shared_ptr<CAmbientSound>& ambient : ambients)
            if (std::shared_ptr<CSoundInstance> instance = ambient->GetInstance(); instance && instance->IsActive())
                distinct.insert(instance.get());
        return static_cast<int>(distinct.size());
    }
};

void BM_AmbientOnZoomChanged50(benchmark::State& state) {
    SMbAmbientWorld world;
    if (!BenchExpect(state, world.StartAll(), "the 50 ambient sounds did not start on the audio device")) return;
    bool open = false;
    for (auto _ : state) {
        open = !open;
        const std::shared_ptr<CZoomContent> opened = open ? world.content : nullptr;
        for (const std::shared_ptr<CAmbientSound>& ambient : world.ambients) ambient->OnZoomChanged(opened);
    }
    BenchExpect(state, world.Playing() == kMbAmbients, "an ambient sound stopped playing");
    state.counters["ambients"] = kMbAmbients;
}
BENCHMARK(BM_AmbientOnZoomChanged50)->Unit(benchmark::kMicrosecond);

// The baseline: the same instances faded and panned directly.
void BM_AmbientDirectFades50(benchmark::State& state) {
    SMbAmbientWorld world;
    if (!BenchExpect(state, world.StartAll(), "the 50 ambient sounds did not start on the audio device")) return;
    std::vector<std::shared_ptr<CSoundInstance>> instances;
    for (const std::shared_ptr<CAmbientSound>& ambient : world.ambients) instances.push_back(ambient->GetInstance());
    bool open = false;
    for (auto _ : state) {
        open = !open;
        for (size_t i = 0; i < instances.size(); ++i) {
            const CAmbientSound& ambient = *world.ambients[i];
            instances[i]->FadeVolume(open ? ambient.m_ZoomVolume : ambient.m_Volume, kMbFadeSeconds);
            instances[i]->MovePan(open ? ambient.m_ZoomPan : ambient.m_Pan, kMbFadeSeconds);
        }
    }
    instances.clear();
    BenchExpect(state, world.Playing() == kMbAmbients, "an ambient sound stopped playing");
    state.counters["ambients"] = kMbAmbients;
}
BENCHMARK(BM_AmbientDirectFades50)->Unit(benchmark::kMicrosecond);

}  // namespace

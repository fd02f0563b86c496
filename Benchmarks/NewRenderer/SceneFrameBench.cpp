// One frame of a 2D scene on the null back end, at 2,000, 20,000 and 100,000
// objects (groups of one object and 99 children, one drawable each): the
// update walk, the pre-render renumbering (which also adds the scene's render
// pass), and gathering the scene's drawables into a render list sorted by
// key; the frame ends by clearing its passes, as drawing them does. Reported
// per object, with the heap allocations per frame counted in an untimed pass
// after warm-up (none are expected).
// Baseline: the same three steps on plain structures of the same shape - a
// recursive virtual update, consecutive numbers over a flat list of
// drawables, and their keys gathered into a vector and sorted.
//
// Then loading and unloading the same scenes: making the objects with their
// drawables under the scene and loading their resources, against destroying
// the hierarchy again (every drawable leaves the scene). Unloading should
// cost no more than about twice the loading at any size.
//
// Each row makes its own hierarchy and scene and tears them down; a row whose
// scene did not hold the drawables it should fails with an error.
//
// Release build, one core of a shared 15-core machine busy with other builds,
// medians of 5 (the middle of three runs): frame 38 / 54 / 53 ns per object
// at the three sizes (plain 20 / 23 / 50 ns on the same runs); loading
// 4.2 / 49 / 256 ms, unloading 1.6 / 30 / 185 ms. In a steady frame the
// walks read two lines of each object (its table pointer's and its per-frame
// fields', the objects lying in order in the objects' arena) and nothing of
// its drawables; the gathering reads the scene's packed states.

#include "Benchmarks/NewRenderer/BenchEngine.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/HierarchyAndObjects/HierarchyObject2D.h"
#include "Core/Source/Objects/BaseScene2D.h"
#include "NewRenderer/Source/Interfaces/GfxRenderList.h"
#include "NewRenderer/Source/Interfaces/GfxScene.h"
#include "Tests/NewRenderer/Object2DDrawables/DrawableProbes.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace zk;

constexpr int kFrameChildrenPerGroup = 99;  // a group is 100 objects
constexpr float kFrameTimeStep = 1.0f / 60.0f;

int GroupsFor(int objects) { return objects / (kFrameChildrenPerGroup + 1); }

struct SScaledScene {
    explicit SScaledScene(int objects) : objectCount(objects) {
        renderer = benchengine::SharedRenderer();
        hierarchy = CMorl::Instance()->CreateHierarchy(false, false);
        hierarchy->SetName("Frame");
        auto scene = std::static_pointer_cast<CBaseScene2D>(
            std::static_pointer_cast<CRttiClass>(hierarchy->CreateObject("CBaseScene2D", "Scene", nullptr)));
        std::shared_ptr<IGfxScene2D> created = renderer->CreateScene2D();
        gfxScene = std::dynamic_pointer_cast<CGfxScene2D>(created);
        scene->SetGfxScene(created);
        for (int g = 0; g < GroupsFor(objects); ++g) {
            HierarchyObjectPtr group = hierarchy->CreateObject("CHierarchyObject2D", "G" + std::to_string(g), scene);
            AddDrawable(group);
            for (int c = 0; c < kFrameChildrenPerGroup; ++c)
                AddDrawable(hierarchy->CreateObject("CHierarchyObject2D", "C" + std::to_string(c), group));
        }
        hierarchy->LoadResources();
    }
    ~SScaledScene() { Unload(); }

    void Unload() {
        if (!hierarchy) return;
        hierarchy->Finalize();
        hierarchy.reset();
    }
    static void AddDrawable(const HierarchyObjectPtr& object) {
        CHierarchyObject::From(object)->GetObject2DLink()->CreateCustom2D();
    }
    size_t Listed() const { return gfxScene ? gfxScene->GetObjects().size() : 0; }
    bool Complete() const { return gfxScene && Listed() == static_cast<size_t>(objectCount); }

    void Frame() {
        hierarchy->Update(kFrameTimeStep);
        renderer->SetOrderNumber(1);
        hierarchy->PreRender();
        list.Clear();
        gfxScene->GatherObjects(list);
        list.Sort();
        benchmark::DoNotOptimize(list.GetEntries().data());
        // A frame's passes last until the renderer has drawn them.
        renderer->ClearRenderPasses();
    }

    int objectCount;
    std::shared_ptr<IGfxRenderer> renderer;
    std::shared_ptr<CHierarchy> hierarchy;
    std::shared_ptr<CGfxScene2D> gfxScene;
    CGfxRenderList list;
};

void ReportPerObject(benchmark::State& state, int objects) {
    state.counters["per_object"] =
        benchmark::Counter(objects, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_SceneFrame(benchmark::State& state) {
    benchengine::SEngineScope engine;
    const int objects = static_cast<int>(state.range(0));
    SScaledScene scene(objects);
    if (!scene.Complete()) {
        state.SkipWithError("the scene does not list one drawable per object");
        return;
    }
    for (int i = 0; i < 3; ++i) scene.Frame();  // warm-up: pools and lists reach their size
    const double allocations = benchengine::AllocationsPerRun([&] { scene.Frame(); });
    if (scene.list.GetEntries().size() != static_cast<size_t>(objects)) {
        state.SkipWithError("the frame did not gather every drawable");
        return;
    }
    for (auto _ : state) scene.Frame();
    state.counters["drawables"] = double(scene.list.GetEntries().size());
    state.counters["allocs_per_frame"] = allocations;
    ReportPerObject(state, objects);
}
BENCHMARK(BM_SceneFrame)->Arg(2000)->Arg(20000)->Arg(100000)->Unit(benchmark::kMicrosecond);

// The plain counterpart: nodes with a virtual update and one drawable each.
struct SPlainDrawable {
    uint32_t order = 0;
    uint32_t group = 5;
};

struct SPlainNode {
    virtual ~SPlainNode() = default;
    virtual void Update(float timeStep) {
        time += timeStep;
        for (const auto& child : children) child->Update(timeStep);
    }
    float time = 0.0f;
    SPlainDrawable drawable;
    std::vector<std::unique_ptr<SPlainNode>> children;
};

void BM_SceneFramePlainBaseline(benchmark::State& state) {
    const int objects = static_cast<int>(state.range(0));
    SPlainNode root;
    std::vector<SPlainDrawable*> drawables;
    for (int g = 0; g < GroupsFor(objects); ++g) {
        auto group = std::make_unique<SPlainNode>();
        drawables.push_back(&group->drawable);
        for (int c = 0; c < kFrameChildrenPerGroup; ++c) {
            group->children.push_back(std::make_unique<SPlainNode>());
            drawables.push_back(&group->children.back()->drawable);
        }
        root.children.push_back(std::move(group));
    }
    std::vector<std::pair<uint32_t, SPlainDrawable*>> list;
    list.reserve(drawables.size());
    auto frame = [&] {
        root.Update(kFrameTimeStep);
        uint32_t next = 1;
        for (SPlainDrawable* drawable : drawables) drawable->order = next++;
        list.clear();
        for (SPlainDrawable* drawable : drawables)
            list.emplace_back(MakeGfxOrderKey(drawable->order, drawable->group), drawable);
        std::sort(list.begin(), list.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        benchmark::DoNotOptimize(list.data());
    };
    frame();
    const double allocations = benchengine::AllocationsPerRun(frame);
    for (auto _ : state) frame();
    state.counters["drawables"] = double(list.size());
    state.counters["allocs_per_frame"] = allocations;
    ReportPerObject(state, objects);
}
BENCHMARK(BM_SceneFramePlainBaseline)->Arg(2000)->Arg(20000)->Arg(100000)->Unit(benchmark::kMicrosecond);

double SecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void BM_SceneLoad(benchmark::State& state) {
    benchengine::SEngineScope engine;
    const int objects = static_cast<int>(state.range(0));
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        SScaledScene scene(objects);
        state.SetIterationTime(SecondsSince(start));
        if (!scene.Complete()) {
            state.SkipWithError("the loaded scene does not list one drawable per object");
            break;
        }
    }
    ReportPerObject(state, objects);
}
BENCHMARK(BM_SceneLoad)->Arg(2000)->Arg(20000)->Arg(100000)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_SceneUnload(benchmark::State& state) {
    benchengine::SEngineScope engine;
    const int objects = static_cast<int>(state.range(0));
    for (auto _ : state) {
        SScaledScene scene(objects);
        if (!scene.Complete()) {
            state.SkipWithError("the loaded scene does not list one drawable per object");
            break;
        }
        const auto start = std::chrono::steady_clock::now();
        scene.Unload();
        state.SetIterationTime(SecondsSince(start));
        if (scene.Listed() != 0) {
            state.SkipWithError("drawables stayed in the scene after unloading");
            break;
        }
    }
    ReportPerObject(state, objects);
}
BENCHMARK(BM_SceneUnload)->Arg(2000)->Arg(20000)->Arg(100000)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

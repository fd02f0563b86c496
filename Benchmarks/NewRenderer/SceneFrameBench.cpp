// One frame of a 2D scene of 2,000 objects (20 groups of 99 children, one
// drawable each) on the null back end: the update walk, the pre-render
// renumbering (which also adds the scene's render pass), and gathering the
// scene's drawables into a render list sorted by key; the frame ends by
// clearing its passes, as drawing them does. Heap allocations per frame are
// counted in an untimed pass after warm-up (none are expected).
// Baseline: the same three steps on plain structures of the same shape - a
// recursive virtual update, consecutive numbers over a flat list of
// drawables, and their keys gathered into a vector and sorted.

#include "Benchmarks/NewRenderer/BenchEngine.h"
#include "Core/Source/Objects/BaseScene2D.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/HierarchyAndObjects/HierarchyObject2D.h"
#include "NewRenderer/Source/Interfaces/GfxRenderList.h"
#include "NewRenderer/Source/Interfaces/GfxScene.h"
#include "Tests/NewRenderer/Object2DDrawables/DrawableProbes.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace zk;

constexpr int kSceneGroups = 20;
constexpr int kSceneChildrenPerGroup = 99;  // 20 + 20 × 99 = 2,000 objects
constexpr int kSceneObjects = kSceneGroups + kSceneGroups * kSceneChildrenPerGroup;
constexpr float kTimeStep = 1.0f / 60.0f;

struct SceneFrame {
    SceneFrame() {
        renderer = benchengine::SharedRenderer();
        hierarchy = CMorl::Instance()->CreateHierarchy(false, false);
        hierarchy->SetName("Frame");
        auto scene = std::static_pointer_cast<CBaseScene2D>(
            std::static_pointer_cast<CRttiClass>(hierarchy->CreateObject("CBaseScene2D", "Scene", nullptr)));
        std::shared_ptr<IGfxScene2D> created = renderer->CreateScene2D();
        gfxScene = std::dynamic_pointer_cast<CGfxScene2D>(created);
        scene->SetGfxScene(created);
        for (int g = 0; g < kSceneGroups; ++g) {
            HierarchyObjectPtr group = hierarchy->CreateObject("CHierarchyObject2D", "G" + std::to_string(g), scene);
            AddDrawable(group);
            for (int c = 0; c < kSceneChildrenPerGroup; ++c)
                AddDrawable(hierarchy->CreateObject("CHierarchyObject2D", "C" + std::to_string(c), group));
        }
        hierarchy->LoadResources();
    }
    ~SceneFrame() { hierarchy->Finalize(); }

    static void AddDrawable(const HierarchyObjectPtr& object) {
        CHierarchyObject::From(object)->GetObject2DLink()->CreateCustom2D();
    }
    void Frame() {
        hierarchy->Update(kTimeStep);
        renderer->SetOrderNumber(1);
        hierarchy->PreRender();
        list.Clear();
        gfxScene->GatherObjects(list);
        list.Sort();
        benchmark::DoNotOptimize(list.GetEntries().data());
        // A frame's passes last until the renderer has drawn them.
        renderer->ClearRenderPasses();
    }

    std::shared_ptr<IGfxRenderer> renderer;
    std::shared_ptr<CHierarchy> hierarchy;
    std::shared_ptr<CGfxScene2D> gfxScene;
    CGfxRenderList list;
};

void BM_SceneFrame2000(benchmark::State& state) {
    SceneFrame scene;
    if (!scene.gfxScene) {
        state.SkipWithError("the null back end made no 2D scene");
        return;
    }
    for (int i = 0; i < 3; ++i) scene.Frame();  // warm-up: pools and lists reach their size
    const double allocations = benchengine::AllocationsPerRun([&] { scene.Frame(); });
    for (auto _ : state) scene.Frame();
    state.counters["drawables"] = double(scene.list.GetEntries().size());
    state.counters["allocs_per_frame"] = allocations;
    state.SetItemsProcessed(state.iterations() * kSceneObjects);
}
BENCHMARK(BM_SceneFrame2000)->Unit(benchmark::kMicrosecond);

// The plain counterpart: nodes with a virtual update and one drawable each.
struct PlainDrawable {
    uint32_t order = 0;
    uint32_t group = 5;
};

struct PlainNode {
    virtual ~PlainNode() = default;
    virtual void Update(float timeStep) {
        time += timeStep;
        for (const auto& child : children) child->Update(timeStep);
    }
    float time = 0.0f;
    PlainDrawable drawable;
    std::vector<std::unique_ptr<PlainNode>> children;
};

void BM_SceneFramePlainBaseline(benchmark::State& state) {
    PlainNode root;
    std::vector<PlainDrawable*> drawables;
    for (int g = 0; g < kSceneGroups; ++g) {
        auto group = std::make_unique<PlainNode>();
        drawables.push_back(&group->drawable);
        for (int c = 0; c < kSceneChildrenPerGroup; ++c) {
            group->children.push_back(std::make_unique<PlainNode>());
            drawables.push_back(&group->children.back()->drawable);
        }
        root.children.push_back(std::move(group));
    }
    std::vector<std::pair<uint32_t, PlainDrawable*>> list;
    list.reserve(drawables.size());
    auto frame = [&] {
        root.Update(kTimeStep);
        uint32_t next = 1;
        for (PlainDrawable* drawable : drawables) drawable->order = next++;
        list.clear();
        for (PlainDrawable* drawable : drawables)
            list.emplace_back(MakeGfxOrderKey(drawable->order, drawable->group), drawable);
        std::sort(list.begin(), list.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        benchmark::DoNotOptimize(list.data());
    };
    frame();
    const double allocations = benchengine::AllocationsPerRun(frame);
    for (auto _ : state) frame();
    state.counters["drawables"] = double(list.size());
    state.counters["allocs_per_frame"] = allocations;
    state.SetItemsProcessed(state.iterations() * kSceneObjects);
}
BENCHMARK(BM_SceneFramePlainBaseline)->Unit(benchmark::kMicrosecond);

}  // namespace

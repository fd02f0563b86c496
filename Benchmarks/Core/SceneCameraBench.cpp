// A 2D scene's view change reaching 5,000 2D descendants: the view offset
// set (which marks the scene's matrix and runs ApplyToTree over the
// subtree), alone and followed by every descendant refreshing its global
// matrix as the next draw would. The baseline is the arithmetic a refresh
// cannot avoid: 5,000 matrix4 products in a flat loop over an array.
//
// Figures (Release, g++, CPU time, one shared machine, medians of 3): the
// view change with ApplyToTree over the 5,000 descendants about 38 us, the
// change with every descendant's refresh about 147 us, against about 38 us
// for the 5,000 bare products. Marking the subtree costs what the products
// cost; the refresh is dominated by the objects' own composition (pivot,
// scale, rotation, position) and their drawable updates.

#include "Benchmarks/Support/BenchGuard.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/HierarchyAndObjects/HierarchyObject2D.h"
#include "Core/Source/HierarchyAndObjects/Transform2DMath.h"
#include "Core/Source/Morl.h"
#include "Core/Source/Objects/BaseScene2D.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace zk;

constexpr int kSceneCameraDescendants = 5000;

// 5,000 2D objects under a scene: 50 parents of 99 children each, so the
// subtree has depth as real scenes do.
struct SSceneCameraTree {
    SSceneCameraTree() {
        hierarchy = root.CreateHierarchy(false, false);
        hierarchy->SetName("SceneCameraBench");
        Build();
    }
    ~SSceneCameraTree() { hierarchy->Finalize(); }

    void Build() {
        HierarchyObjectPtr made = hierarchy->CreateObject("CBaseScene2D", "Scene", nullptr);
        scene = std::static_pointer_cast<CBaseScene2D>(std::static_pointer_cast<CRttiClass>(made));
        const ClassTypeInfoPtr type = CHierarchyObject2D::GetStaticTypeInfo();
        HierarchyObjectPtr parent;
        for (int i = 0; i < kSceneCameraDescendants; ++i) {
            const bool isParent = i % 100 == 0;
            HierarchyObjectPtr object =
                hierarchy->CreateObject(type, "O" + std::to_string(i), isParent ? made : parent);
            auto object2D = std::static_pointer_cast<CHierarchyObject2D>(std::static_pointer_cast<CRttiClass>(object));
            object2D->SetPosition(vec2{float(i % 37), float(i % 53)});
            if (isParent) parent = object;
            objects.push_back(object2D);
        }
        for (const auto& object : objects) object->GetTransformation();
    }

    CMorl root;  // the classes were registered at start-up
    std::shared_ptr<CHierarchy> hierarchy;
    std::shared_ptr<CBaseScene2D> scene;
    std::vector<std::shared_ptr<CHierarchyObject2D>> objects;
};

void BM_SceneViewChangeApplyToTree(benchmark::State& state) {
    SSceneCameraTree tree;
    const float deepestBefore = tree.objects.back()->GetTransformation().m[12];
    float x = 0.0f;
    for (auto _ : state) {
        x += 1.0f;
        tree.scene->SetViewOffset(vec2{x, 0.0f});
        benchmark::DoNotOptimize(tree.scene->GetTransformation().m[12]);
    }
    // Marked, the deepest descendant composes the moved view on its next refresh.
    benchguard::BenchExpect(state, tree.objects.back()->GetTransformation().m[12] != deepestBefore,
                            "the view change did not reach the descendants");
    state.SetItemsProcessed(state.iterations() * kSceneCameraDescendants);
}
BENCHMARK(BM_SceneViewChangeApplyToTree)->Unit(benchmark::kMicrosecond);

void BM_SceneViewChangeAndRefresh(benchmark::State& state) {
    SSceneCameraTree tree;
    const float deepestBefore = tree.objects.back()->GetTransformation().m[12];
    float x = 0.0f;
    for (auto _ : state) {
        x += 1.0f;
        tree.scene->SetViewOffset(vec2{x, 0.0f});
        for (const auto& object : tree.objects) benchmark::DoNotOptimize(object->GetTransformation().m[12]);
    }
    benchguard::BenchExpect(state, tree.objects.back()->GetTransformation().m[12] != deepestBefore,
                            "the refreshed descendants did not follow the view");
    state.SetItemsProcessed(state.iterations() * kSceneCameraDescendants);
}
BENCHMARK(BM_SceneViewChangeAndRefresh)->Unit(benchmark::kMicrosecond);

void BM_SceneCameraMatrixProductsBaseline(benchmark::State& state) {
    std::vector<matrix4> locals(kSceneCameraDescendants);
    std::vector<matrix4> globals(kSceneCameraDescendants);
    for (int i = 0; i < kSceneCameraDescendants; ++i)
        locals[i] = Matrix4::MakeTranslation(float(i % 37), float(i % 53), 0);
    matrix4 view;
    for (auto _ : state) {
        view.m[12] += 1.0f;
        for (int i = 0; i < kSceneCameraDescendants; ++i) globals[i] = locals[i] * view;
        benchmark::DoNotOptimize(globals.data());
        benchmark::ClobberMemory();
    }
    const matrix4 last = locals.back() * view;
    benchguard::BenchExpect(state,
                            view.m[12] == static_cast<float>(state.iterations()) &&
                                globals.back().m[12] == last.m[12] && globals.back().m[13] == last.m[13],
                            "the products were not computed");
    state.SetItemsProcessed(state.iterations() * kSceneCameraDescendants);
}
BENCHMARK(BM_SceneCameraMatrixProductsBaseline)->Unit(benchmark::kMicrosecond);

}  // namespace

// The hidden-object inventory's test whether a clicked object belongs to the
// running scene, in a 5,000-object scene: a leaf deep below the scene root
// (found by the descendant walk), and an object beside the root (the walk
// fails, then the zoom-ancestor walk runs). Baseline in the same run: the
// descendant walk alone (IsDescendantOf), which is the least the test does.

#include "Core/Source/GameObjects/HO/HOInstance.h"
#include "Core/Source/GameObjects/HO/HOInventory.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/HierarchyAndObjects/HierarchyObject.h"
#include "Core/Source/Morl.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace hoclickbench {

using namespace zk;

namespace {

// The root, 50 groups of 4 rows of 24 leaves: 1 + 50 * (1 + 4 * 25) = 5,051
// objects, the last leaf four levels below the root.
constexpr int kGroups = 50;
constexpr int kRows = 4;
constexpr int kLeaves = 24;

std::shared_ptr<CHierarchyObject> MakeHoBenchObject(CHierarchy& hierarchy, const char* className,
                                                    const std::string& name, const HierarchyObjectPtr& parent) {
    CHierarchyObject* made = CHierarchyObject::From(hierarchy.CreateObject(className, name, parent));
    return made ? rtti_pointer_cast<CHierarchyObject>(made->GetSelf()) : nullptr;
}

struct SHoClickScene {
    std::shared_ptr<CHierarchy> hierarchy;
    std::shared_ptr<CHOInventory> inventory;
    std::shared_ptr<CHierarchyObject> root;
    std::shared_ptr<CHierarchyObject> leaf;
    std::shared_ptr<CHierarchyObject> beside;

    SHoClickScene() : hierarchy(CMorl::Morl()->CreateHierarchy(false, false)) {
        const HierarchyObjectPtr top = hierarchy->GetRoot();
        root = MakeHoBenchObject(*hierarchy, "CPanel", "SceneRoot", top);
        for (int g = 0; g < kGroups; ++g) {
            auto group = MakeHoBenchObject(*hierarchy, "CPanel", "G" + std::to_string(g), root->GetObjectSelf());
            for (int r = 0; r < kRows; ++r) {
                auto row = MakeHoBenchObject(*hierarchy, "CPanel", "R" + std::to_string(r), group->GetObjectSelf());
                for (int i = 0; i < kLeaves; ++i)
                    leaf = MakeHoBenchObject(*hierarchy, "CPanel", "L" + std::to_string(i), row->GetObjectSelf());
            }
        }
        beside = MakeHoBenchObject(*hierarchy, "CPanel", "Beside", top);
        auto instance = rtti_pointer_cast<CHOInstance>(MakeHoBenchObject(*hierarchy, "CHOInstance", "Scene", top));
        inventory = rtti_pointer_cast<CHOInventory>(MakeHoBenchObject(*hierarchy, "CHOInventory", "Inventory", top));
        instance->m_HOSceneRoot = root;
        inventory->StartHoGame(instance);
    }
    ~SHoClickScene() { hierarchy->Finalize(); }
};

}  // namespace

static void BM_HoIsClickOnHoScene(benchmark::State& state) {
    CMorl morl;
    SHoClickScene scene;
    const std::shared_ptr<CHierarchyObject>& clicked = state.range(0) == 0 ? scene.leaf : scene.beside;
    bool onScene = false;
    for (auto _ : state) {
        onScene = scene.inventory->IsClickOnHoScene(clicked);
        benchmark::DoNotOptimize(onScene);
    }
    if (onScene != (state.range(0) == 0)) state.SkipWithError("wrong verdict");
}
BENCHMARK(BM_HoIsClickOnHoScene)->ArgName("leaf0_beside1")->Arg(0)->Arg(1);

static void BM_HoIsDescendantOfBaseline(benchmark::State& state) {
    CMorl morl;
    SHoClickScene scene;
    const std::shared_ptr<CHierarchyObject>& clicked = state.range(0) == 0 ? scene.leaf : scene.beside;
    const HierarchyObjectPtr root = scene.root->GetObjectSelf();
    bool below = false;
    for (auto _ : state) {
        below = clicked->IsDescendantOf(root);
        benchmark::DoNotOptimize(below);
    }
    if (below != (state.range(0) == 0)) state.SkipWithError("wrong verdict");
}
BENCHMARK(BM_HoIsDescendantOfBaseline)->ArgName("leaf0_beside1")->Arg(0)->Arg(1);

}  // namespace hoclickbench

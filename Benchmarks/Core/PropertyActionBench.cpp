// The vector position action over 10,000 2D objects against a direct
// SetPosition loop over the same objects: what the action adds is one
// reference lock per target and the value choice.
//
// Release build, this machine (shared with other builds), medians of three in
// one run: the action 713 us (71 ns a target) against 488 us for the direct
// loop.

#include "Core/Source/GameObjects/Actions/Properties/ChangeVectorPropertyActions.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/HierarchyAndObjects/HierarchyObject2D.h"
#include "Core/Source/Morl.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace zk;

constexpr int kTargets = 10000;

struct PropertyScene {
    PropertyScene() {
        hierarchy = root.CreateHierarchy(false, false);
        HierarchyObjectPtr top = hierarchy->CreateObject(CHierarchyObject::GetStaticTypeInfo(), "Top", nullptr);
        HierarchyObjectPtr made =
            hierarchy->CreateObject(CChangeVectorPropertyPositionAction::GetStaticTypeInfo(), "Move", top);
        CHierarchyObject* held = CHierarchyObject::From(made);
        action = held ? rtti_pointer_cast<CChangeVectorPropertyPositionAction>(held->GetSelf()) : nullptr;
        if (!action) return;
        for (int i = 0; i < kTargets; ++i) {
            CHierarchyObject* object = CHierarchyObject::From(
                hierarchy->CreateObject(CHierarchyObject2D::GetStaticTypeInfo(), "Object" + std::to_string(i), top));
            auto target = object ? rtti_pointer_cast<CHierarchyObject2D>(object->GetSelf()) : nullptr;
            if (!target) continue;
            targets.push_back(target);
            action->m_Targets.emplace_back(target);
        }
        action->m_Values = {vec2{10.0f, 20.0f}};
    }
    ~PropertyScene() {
        targets.clear();
        action.reset();
        hierarchy->Finalize();
    }
    CMorl root;
    std::shared_ptr<CHierarchy> hierarchy;
    std::shared_ptr<CChangeVectorPropertyPositionAction> action;
    std::vector<std::shared_ptr<CHierarchyObject2D>> targets;
};

void BM_VectorPositionActionFired10000(benchmark::State& state) {
    PropertyScene scene;
    if (!scene.action || scene.targets.size() != kTargets) {
        state.SkipWithError("the scene was not built");
        return;
    }
    float x = 0.0f;
    for (auto _ : state) {
        // A new value each round, so every SetPosition does its work.
        scene.action->m_Values[0].x = (x += 1.0f);
        benchmark::DoNotOptimize(scene.action->FireAction());
    }
    state.SetItemsProcessed(state.iterations() * kTargets);
}
BENCHMARK(BM_VectorPositionActionFired10000)->Unit(benchmark::kMicrosecond);

void BM_DirectSetPositionLoop10000(benchmark::State& state) {
    PropertyScene scene;
    if (scene.targets.size() != kTargets) {
        state.SkipWithError("the scene was not built");
        return;
    }
    float x = 0.0f;
    for (auto _ : state) {
        const vec2 value{x += 1.0f, 20.0f};
        for (const std::shared_ptr<CHierarchyObject2D>& target : scene.targets) target->SetPosition(value);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kTargets);
}
BENCHMARK(BM_DirectSetPositionLoop10000)->Unit(benchmark::kMicrosecond);

}  // namespace

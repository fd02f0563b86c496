// The hint search over a scene of 500 game objects (active elements, each
// with one use action) and 30 items given by item objects of the scene,
// with no step finding anything, so every step walks every candidate:
// against a raw loop in the same run that fake-fires each object's use
// actions once (what the search must do at least). The ratio shows the
// search's own cost per candidate (the item step tries every item on every
// object on top).

#include "Benchmarks/Support/BenchGuard.h"
#include "Core/Source/GameObjects/Actions/ActionLogic.h"
#include "Core/Source/GameObjects/ActiveElement.h"
#include "Core/Source/GameObjects/HintSystem/PAHintLogic.h"
#include "Core/Source/GameObjects/Inventory/Item.h"
#include "Core/Source/GameObjects/Inventory/ItemObject.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/Morl.h"
#include "Include/RTTI/ClassRegistration.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace benchclasses {

using namespace zk;

// A use action whose simulation is one count.
class CHsBenchAction : public CActionLogic {
    ZK_RTTI_CLASS(CHsBenchAction)
public:
    int64_t simulated = 0;

protected:
    bool DoFakeFireAction() override {
        ++simulated;
        return true;
    }
};

ZK_RTTI_IMPLEMENT_NO_FIELDS(CHsBenchAction, CActionLogic, 0)

}  // namespace benchclasses

namespace {

using namespace zk;
using benchclasses::CHsBenchAction;

constexpr int kObjects = 500;
constexpr int kItems = 30;

struct SHintScene {
    SHintScene() : hierarchy(root.CreateHierarchy(false, false)) {
        scene = CHierarchyObject::From(hierarchy->GetRoot());
        for (int i = 0; i < kObjects; ++i) {
            HierarchyObjectPtr element =
                hierarchy->CreateObject(CActiveElement::GetStaticTypeInfo(), "Element" + std::to_string(i), nullptr);
            elements.push_back(CHierarchyObject::From(element));
            HierarchyObjectPtr action =
                hierarchy->CreateObject(CHsBenchAction::GetStaticTypeInfo(), "OnUse_0", element);
            actions.push_back(static_cast<CHsBenchAction*>(CHierarchyObject::From(action)));
        }
        for (int i = 0; i < kItems; ++i) {
            auto item = rtti_pointer_cast<CItem>(
                CHierarchyObject::From(
                    hierarchy->CreateObject(CItem::GetStaticTypeInfo(), "Item" + std::to_string(i), nullptr))
                    ->GetSelf());
            item->m_Collectable = false;
            auto object = rtti_pointer_cast<CItemObject>(
                CHierarchyObject::From(hierarchy->CreateObject(CItemObject::GetStaticTypeInfo(),
                                                               "ItemObject" + std::to_string(i), nullptr))
                    ->GetSelf());
            object->m_Item = item;
        }
    }
    ~SHintScene() { hierarchy->Finalize(); }
    int64_t Simulated() const {
        int64_t simulated = 0;
        for (const CHsBenchAction* action : actions) simulated += action->simulated;
        return simulated;
    }

    CMorl root;
    std::shared_ptr<CHierarchy> hierarchy;
    CHierarchyObject* scene = nullptr;
    std::vector<CHierarchyObject*> elements;
    std::vector<CHsBenchAction*> actions;
};

void BM_HintSearch500x30(benchmark::State& state) {
    SHintScene world;
    CPAHintLogic logic;
    const std::shared_ptr<CHierarchyObject> scene = std::static_pointer_cast<CHierarchyObject>(world.scene->GetSelf());
    CPAHintLogic::HintList results;
    bool found = false;
    for (auto _ : state) found |= logic.SearchHint(scene, true, results, false, true, nullptr);
    state.SetItemsProcessed(state.iterations() * kObjects);
    benchguard::BenchExpect(state, !found, "the scene offers no hint");
    benchguard::BenchExpect(state, world.Simulated() >= state.iterations() * kObjects,
                            "every object's use was simulated");
    benchguard::BenchExpect(state, logic.GetSceneCollectionCount() == 1, "the scene was collected once");
}
BENCHMARK(BM_HintSearch500x30)->Unit(benchmark::kMillisecond);

// The baseline: each object's use actions fake-fired once.
void BM_FakeFireEach500(benchmark::State& state) {
    SHintScene world;
    int64_t answers = 0;
    for (auto _ : state) {
        CActionLogic::SetFakeFireMode(true);
        for (CHierarchyObject* element : world.elements) {
            CActionLogic::ResetFakeFireState();
            element->FireActions("OnUse");
            answers += CActionLogic::WasGameProgressionActionFired();
        }
        CActionLogic::SetFakeFireMode(false);
    }
    CActionLogic::ResetFakeFireState();
    state.SetItemsProcessed(state.iterations() * kObjects);
    benchguard::BenchExpect(state, answers == 0 && world.Simulated() == state.iterations() * kObjects,
                            "every object's use was simulated once");
}
BENCHMARK(BM_FakeFireEach500)->Unit(benchmark::kMillisecond);

}  // namespace

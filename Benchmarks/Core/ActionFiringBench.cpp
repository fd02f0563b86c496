// Action firing: FireActions of an event listing 16 actions, without
// conditions and with two conditions each, against a loop over a
// std::vector<std::function<bool()>> doing the same work; the share of a
// firing spent collecting the event's list is reported as "collect_share".
// And the hint system's question over 1,000 objects with five use actions
// each (the simulated firing), against firing the same objects for real
// (the bench actions log nothing).

#include "Core/Source/GameObjects/Actions/ActionLogic.h"
#include "Core/Source/GameObjects/Conditions/Condition.h"
#include "Core/Source/HierarchyAndObjects/ClassDropDownProviders.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/HierarchyAndObjects/HierarchyObjectCollection.h"
#include "Core/Source/Morl.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Include/RTTI/ClassRegistration.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace benchclasses {

using namespace zk;

// An object with the events the benchmarks fire.
class CAbBenchOwner : public CHierarchyObject {
    ZK_RTTI_CLASS(CAbBenchOwner)
};

// An action whose work is one count; "progression" answers the hint system.
class CAbBenchAction : public CActionLogic {
    ZK_RTTI_CLASS(CAbBenchAction)
public:
    bool IsGameProgressionAction() override { return progression; }
    bool progression = false;
    int64_t fired = 0;

protected:
    bool DoFireAction() override {
        ++fired;
        return true;
    }
};

class CAbBenchCondition : public CCondition {
    ZK_RTTI_CLASS(CAbBenchCondition)
public:
    bool CheckCondition() override { return true; }
};

ZK_RTTI_IMPLEMENT(CAbBenchOwner, CHierarchyObject, 0)
ZK_RTTI_IMPLEMENT_NO_FIELDS(CAbBenchAction, CActionLogic, 0)
ZK_RTTI_IMPLEMENT_NO_FIELDS(CAbBenchCondition, CCondition, kClassCondition)

bool CAbBenchOwner::DeclareFields(const ClassTypeInfoPtr& type) {
    FieldTable<CAbBenchOwner> fields(type);
    fields.Plain("Events", "OnClick", kFieldDropDown).DropDown(&ActionClassDropDownProvider);
    fields.Plain("Events", "OnUse", kFieldDropDown).DropDown(&ActionClassDropDownProvider);
    return true;
}

}  // namespace benchclasses

namespace {

using namespace zk;
using benchclasses::CAbBenchAction;
using benchclasses::CAbBenchCondition;
using benchclasses::CAbBenchOwner;

// Owners, each with its actions under one event, each action with its
// conditions.
struct ActionScene {
    ActionScene(int owners, int actionsPerOwner, int conditionsPerAction, const std::string& event)
        : hierarchy(root.CreateHierarchy(false, false)) {
        for (int o = 0; o < owners; ++o) {
            HierarchyObjectPtr owner =
                hierarchy->CreateObject(CAbBenchOwner::GetStaticTypeInfo(), "Owner" + std::to_string(o), nullptr);
            this->owners.push_back(CHierarchyObject::From(owner));
            for (int a = 0; a < actionsPerOwner; ++a) {
                HierarchyObjectPtr action = hierarchy->CreateObject(CAbBenchAction::GetStaticTypeInfo(),
                                                                    event + "_" + std::to_string(a), owner);
                actions.push_back(static_cast<CAbBenchAction*>(CHierarchyObject::From(action)));
                for (int c = 0; c < conditionsPerAction; ++c)
                    hierarchy->CreateObject(CAbBenchCondition::GetStaticTypeInfo(), "Conditions_" + std::to_string(c),
                                            action);
            }
        }
    }
    ~ActionScene() { hierarchy->Finalize(); }
    int64_t Fired() const {
        int64_t fired = 0;
        for (const CAbBenchAction* action : actions) fired += action->fired;
        return fired;
    }

    CMorl root;
    std::shared_ptr<CHierarchy> hierarchy;
    std::vector<CHierarchyObject*> owners;
    std::vector<CAbBenchAction*> actions;
};

template <class F>
double SecondsFor(int rounds, F&& work) {
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < rounds; ++i) work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void BM_FireActions16(benchmark::State& state) {
    const int conditions = static_cast<int>(state.range(0));
    ActionScene scene(1, 16, conditions, "OnClick");
    CHierarchyObject* owner = scene.owners.front();
    for (auto _ : state) benchmark::DoNotOptimize(owner->FireActions("OnClick"));
    state.SetItemsProcessed(state.iterations() * 16);
    // The share of a firing spent collecting its list, timed apart.
    const FieldPtr field = owner->GetClassTypeInfo()->FindField("Events.OnClick");
    const HierarchyObjectPtr self = owner->GetObjectSelf();
    const int rounds = 20000;
    const double collect = SecondsFor(rounds, [&] { benchmark::DoNotOptimize(CollectFieldObjects(self, field)); });
    const double fire = SecondsFor(rounds, [&] { benchmark::DoNotOptimize(owner->FireActions("OnClick")); });
    state.counters["collect_share"] = collect / fire;
    if (scene.Fired() == 0) state.SkipWithError("nothing fired");
}
BENCHMARK(BM_FireActions16)->Arg(0)->Arg(2)->Unit(benchmark::kMicrosecond);

// The baseline: 16 entries doing the same count, each behind as many
// condition calls.
void BM_FunctionVector16(benchmark::State& state) {
    const int conditions = static_cast<int>(state.range(0));
    std::vector<std::function<bool()>> checks(static_cast<size_t>(conditions), [] { return true; });
    std::vector<int64_t> counts(16, 0);
    std::vector<std::function<bool()>> actions;
    for (int64_t& count : counts)
        actions.emplace_back([&count, &checks] {
            for (const auto& check : checks)
                if (!check()) return false;
            ++count;
            return true;
        });
    for (auto _ : state) {
        bool fired = false;
        for (const auto& action : actions) fired |= action();
        benchmark::DoNotOptimize(fired);
    }
    state.SetItemsProcessed(state.iterations() * 16);
}
BENCHMARK(BM_FunctionVector16)->Arg(0)->Arg(2)->Unit(benchmark::kMicrosecond);

// The last of each object's five use actions is a progression action, so
// every question walks four simulated actions before its answer.
void MarkLastProgression(ActionScene& scene) {
    for (size_t i = 4; i < scene.actions.size(); i += 5) scene.actions[i]->progression = true;
}

void BM_SimulatedUse1000x5(benchmark::State& state) {
    ActionScene scene(1000, 5, 0, "OnUse");
    MarkLastProgression(scene);
    int64_t answers = 0;
    for (auto _ : state) {
        for (CHierarchyObject* owner : scene.owners) {
            CActionLogic::SetFakeFireMode(true);
            CActionLogic::ResetFakeFireState();
            owner->FireActions("OnUse");
            answers += CActionLogic::WasGameProgressionActionFired();
            CActionLogic::SetFakeFireMode(false);
        }
    }
    state.SetItemsProcessed(state.iterations() * 1000);
    if (answers != state.iterations() * 1000) state.SkipWithError("a question went unanswered");
}
BENCHMARK(BM_SimulatedUse1000x5)->Unit(benchmark::kMicrosecond);

void BM_RealUse1000x5(benchmark::State& state) {
    ActionScene scene(1000, 5, 0, "OnUse");
    MarkLastProgression(scene);
    for (auto _ : state)
        for (CHierarchyObject* owner : scene.owners) benchmark::DoNotOptimize(owner->FireActions("OnUse"));
    CActionLogic::ResetFakeFireState();
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_RealUse1000x5)->Unit(benchmark::kMicrosecond);

}  // namespace

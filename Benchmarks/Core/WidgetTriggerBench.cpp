// Widget events: a widget's "OnMouseEnter" firing 1, 8 and 64 connections to
// widgets' reflected methods against the same calls through a vector of
// std::function; "OnClick" with its position; and how a connection finds its
// target: the engine root's identity look-up (made twice per called
// connection, for the validity test and for the call) against one look-up
// in a std::unordered_map by identity, alone and inside a firing whose
// targets must all be found again (the registry changed since the last one).

#include "Core/Source/Morl.h"
#include "Core/Source/RTTI/TriggerFire.h"
#include "Core/Source/RTTI/TriggerImpl.h"
#include "Core/Source/Services/RegistryGeneration.h"
#include "Core/Source/Widgets/Widget.h"
#include "Include/RTTI/ClassRegistration.h"
#include "Include/RTTI/FunctionDefImpl.h"

#include <benchmark/benchmark.h>

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace benchclasses {

using namespace zk;

// A widget whose reflected method counts its calls.
class CWidgetBenchTarget : public CWidget {
    ZK_RTTI_CLASS(CWidgetBenchTarget)
public:
    void Hit() { ++hits; }
    void HitAt(vec2 position) {
        ++hits;
        x += position.x;
    }
    int64_t hits = 0;
    float x = 0.0f;
};

ZK_RTTI_IMPLEMENT(CWidgetBenchTarget, CWidget, 0)

bool CWidgetBenchTarget::DeclareFields(const ClassTypeInfoPtr& type) {
    DeclareFunction(type, "Hit", &CWidgetBenchTarget::Hit);
    DeclareFunction(type, "HitAt", &CWidgetBenchTarget::HitAt);
    return true;
}

}  // namespace benchclasses

namespace {

using namespace zk;
using benchclasses::CWidgetBenchTarget;

// A root whose registry holds a sending widget and the target widgets, each
// connected once to the sender's event.
struct WidgetScene {
    WidgetScene(int targetCount, const char* event, const char* method) {
        std::shared_ptr<CRttiClass> object;
        CWidget::GetStaticTypeInfo()->CreateInstance(object, NewGuid(), "sender");
        sender = object;
        root.RegisterObject(object);
        for (int i = 0; i < targetCount; ++i) {
            CWidgetBenchTarget::GetStaticTypeInfo()->CreateInstance(object, NewGuid(), "target" + std::to_string(i));
            root.RegisterObject(object);
            targets.push_back(std::static_pointer_cast<CWidgetBenchTarget>(object));
            sender->ConnectTriggerTo(event, object, method);
        }
        trigger = sender->FindTrigger(event);
    }
    int64_t Hits() const {
        int64_t hits = 0;
        for (const auto& target : targets) hits += target->hits;
        return hits;
    }
    CMorl root;
    std::shared_ptr<CRttiClass> sender;
    std::vector<std::shared_ptr<CWidgetBenchTarget>> targets;
    std::shared_ptr<CTrigger> trigger;
};

void CheckHits(benchmark::State& state, const WidgetScene& scene, int64_t perIteration) {
    if (scene.Hits() != static_cast<int64_t>(state.iterations()) * perIteration) state.SkipWithError("missed calls");
}

void BM_WidgetEventFire(benchmark::State& state) {
    WidgetScene scene(static_cast<int>(state.range(0)), "OnMouseEnter", "Hit");
    SEventCallInfo info{scene.sender};
    void* table[] = {&info};
    for (auto _ : state) benchmark::DoNotOptimize(scene.trigger->Fire(1, table));
    CheckHits(state, scene, state.range(0));
}
BENCHMARK(BM_WidgetEventFire)->Arg(1)->Arg(8)->Arg(64);

// Baseline: the same methods through a vector of std::function.
void BM_WidgetEventStdFunctionLoop(benchmark::State& state) {
    WidgetScene scene(static_cast<int>(state.range(0)), "OnMouseEnter", "Hit");
    std::vector<std::function<void()>> handlers;
    for (const auto& target : scene.targets) handlers.emplace_back([raw = target.get()] { raw->Hit(); });
    for (auto _ : state) {
        for (const auto& handler : handlers) handler();
        benchmark::ClobberMemory();
    }
    CheckHits(state, scene, state.range(0));
}
BENCHMARK(BM_WidgetEventStdFunctionLoop)->Arg(1)->Arg(8)->Arg(64);

// "OnClick": the position travels to every connection.
void BM_WidgetClickFire(benchmark::State& state) {
    WidgetScene scene(static_cast<int>(state.range(0)), "OnClick", "HitAt");
    vec2 position{1.0f, 2.0f};
    SEventCallInfo info{scene.sender};
    void* table[] = {&info, &position};
    for (auto _ : state) benchmark::DoNotOptimize(scene.trigger->Fire(2, table));
    CheckHits(state, scene, state.range(0));
}
BENCHMARK(BM_WidgetClickFire)->Arg(8);

void BM_WidgetClickStdFunctionLoop(benchmark::State& state) {
    WidgetScene scene(static_cast<int>(state.range(0)), "OnClick", "HitAt");
    std::vector<std::function<void(vec2)>> handlers;
    for (const auto& target : scene.targets)
        handlers.emplace_back([raw = target.get()](vec2 position) { raw->HitAt(position); });
    const vec2 position{1.0f, 2.0f};
    for (auto _ : state) {
        for (const auto& handler : handlers) handler(position);
        benchmark::ClobberMemory();
    }
    CheckHits(state, scene, state.range(0));
}
BENCHMARK(BM_WidgetClickStdFunctionLoop)->Arg(8);

// The two look-ups of one called connection: the root's registry by
// identity, each checked against the method's class.
void BM_RootLookupTwice(benchmark::State& state) {
    WidgetScene scene(64, "OnMouseEnter", "Hit");
    const CClassTypeInfo* scope = CWidgetBenchTarget::GetStaticTypeInfo().get();
    std::vector<MORL_GUID> identities;
    for (const auto& target : scene.targets) identities.push_back(*target->GetGuid());
    size_t next = 0;
    for (auto _ : state) {
        const MORL_GUID& identity = identities[next++ & 63];
        for (int i = 0; i < 2; ++i) {
            std::shared_ptr<CRttiClass> found = scene.root.FindObjectById(identity);
            if (found && !found->IsKindOf(scope)) found.reset();
            benchmark::DoNotOptimize(found);
        }
    }
}
BENCHMARK(BM_RootLookupTwice);

// Baseline: one look-up in a std::unordered_map by identity.
void BM_UnorderedMapLookupOnce(benchmark::State& state) {
    WidgetScene scene(64, "OnMouseEnter", "Hit");
    std::unordered_map<MORL_GUID, std::weak_ptr<CRttiClass>, GuidHasher> byIdentity;
    std::vector<MORL_GUID> identities;
    for (const auto& target : scene.targets) {
        byIdentity[*target->GetGuid()] = target;
        identities.push_back(*target->GetGuid());
    }
    size_t next = 0;
    for (auto _ : state) {
        const auto found = byIdentity.find(identities[next++ & 63]);
        std::shared_ptr<CRttiClass> held = found == byIdentity.end() ? nullptr : found->second.lock();
        benchmark::DoNotOptimize(held);
    }
}
BENCHMARK(BM_UnorderedMapLookupOnce);

// A firing after the registry changed: every connection finds its target
// through the root again.
void BM_WidgetEventFireFindingTargets(benchmark::State& state) {
    WidgetScene scene(static_cast<int>(state.range(0)), "OnMouseEnter", "Hit");
    SEventCallInfo info{scene.sender};
    void* table[] = {&info};
    for (auto _ : state) {
        AdvanceRegistryGeneration();
        benchmark::DoNotOptimize(scene.trigger->Fire(1, table));
    }
    CheckHits(state, scene, state.range(0));
}
BENCHMARK(BM_WidgetEventFireFindingTargets)->Arg(8);

// Baseline: each std::function finds its target in a std::unordered_map by
// identity and holds it for the call.
void BM_WidgetEventStdFunctionFindingTargets(benchmark::State& state) {
    WidgetScene scene(static_cast<int>(state.range(0)), "OnMouseEnter", "Hit");
    std::unordered_map<MORL_GUID, std::weak_ptr<CWidgetBenchTarget>, GuidHasher> byIdentity;
    for (const auto& target : scene.targets) byIdentity[*target->GetGuid()] = target;
    std::vector<std::function<void()>> handlers;
    for (const auto& target : scene.targets)
        handlers.emplace_back([&byIdentity, identity = *target->GetGuid()] {
            const auto found = byIdentity.find(identity);
            if (found == byIdentity.end()) return;
            if (const std::shared_ptr<CWidgetBenchTarget> held = found->second.lock()) held->Hit();
        });
    for (auto _ : state) {
        AdvanceRegistryGeneration();
        for (const auto& handler : handlers) handler();
        benchmark::ClobberMemory();
    }
    CheckHits(state, scene, state.range(0));
}
BENCHMARK(BM_WidgetEventStdFunctionFindingTargets)->Arg(8);

}  // namespace

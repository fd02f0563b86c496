// Firing a trigger against calling the same methods through a plain list of
// std::function: the trigger walks its connection list (copied only when a
// handler changes it during the firing) and calls each target remembered from
// the engine root's registry while the registry generation is unchanged; a
// target released during the firing is deleted when the firing ends. Also one
// stored-callable call against one std::function, the simple-touch event
// (its gesture travels with it) against std::function of the same argument,
// and firings that find every target again by identity (the registry changed
// since the last one) against std::function finding its target in a
// std::map by identity.

#include "Core/Source/Input/GestureRecognition.h"
#include "Core/Source/Morl.h"
#include "Core/Source/RTTI/TriggerImpl.h"
#include "Core/Source/Services/RegistryGeneration.h"
#include "Include/RTTI/ClassRegistration.h"
#include "Include/RTTI/FunctionDefImpl.h"
#include "Include/RTTI/FunctionObject.h"

#include <benchmark/benchmark.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace benchclasses {

using namespace zk;

class CBenchReceiver : public CRttiClass {
    ZK_RTTI_CLASS(CBenchReceiver)
public:
    void Hit() { ++hits; }
    void Touch(SGestureEventInfo* gesture) {
        ++hits;
        x += gesture->Position.x;
    }
    int64_t hits = 0;
    float x = 0.0f;
};

class CBenchSender : public CRttiClass {
    ZK_RTTI_CLASS(CBenchSender)
};

ZK_RTTI_IMPLEMENT(CBenchReceiver, CRttiClass, 0)
ZK_RTTI_IMPLEMENT(CBenchSender, CRttiClass, 0)

bool CBenchReceiver::DeclareFields(const ClassTypeInfoPtr& type) {
    DeclareFunction(type, "Hit", &CBenchReceiver::Hit);
    DeclareFunction(type, "Touch", &CBenchReceiver::Touch);
    return true;
}

bool CBenchSender::DeclareFields(const ClassTypeInfoPtr& type) {
    DeclareTrigger<void (*)()>(type, "OnFire");
    DeclareTrigger<void (*)(SGestureEventInfo*)>(type, "OnSimpleTouchStart");
    return true;
}

}  // namespace benchclasses

namespace {

using namespace zk;
using benchclasses::CBenchReceiver;
using benchclasses::CBenchSender;

// A root whose registry holds the receivers, for the length of one benchmark.
struct Scene {
    explicit Scene(int receiverCount, const char* triggerName = "OnFire", const char* method = "Hit") {
        std::shared_ptr<CRttiClass> object;
        CBenchSender::GetStaticTypeInfo()->CreateInstance(object, NewGuid(), "sender");
        sender = object;
        for (int i = 0; i < receiverCount; ++i) {
            CBenchReceiver::GetStaticTypeInfo()->CreateInstance(object, NewGuid(), "receiver" + std::to_string(i));
            root.RegisterObject(object);
            receivers.push_back(std::static_pointer_cast<CBenchReceiver>(object));
            sender->ConnectTriggerTo(triggerName, object, method);
        }
        trigger = sender->FindTrigger(triggerName);
    }
    int64_t Hits() const {
        int64_t hits = 0;
        for (const auto& receiver : receivers) hits += receiver->hits;
        return hits;
    }
    CMorl root;
    std::shared_ptr<CRttiClass> sender;
    std::vector<std::shared_ptr<CBenchReceiver>> receivers;
    std::shared_ptr<CTrigger> trigger;
};

void BM_TriggerFire(benchmark::State& state) {
    Scene scene(static_cast<int>(state.range(0)));
    SEventCallInfo info{scene.sender};
    void* table[] = {&info};
    for (auto _ : state) benchmark::DoNotOptimize(scene.trigger->Fire(1, table));
    if (scene.Hits() != static_cast<int64_t>(state.iterations()) * state.range(0)) state.SkipWithError("missed calls");
}
BENCHMARK(BM_TriggerFire)->Arg(1)->Arg(10)->Arg(100);

// Baseline: the same methods through a vector of std::function.
void BM_StdFunctionLoop(benchmark::State& state) {
    Scene scene(static_cast<int>(state.range(0)));
    std::vector<std::function<void()>> handlers;
    for (const auto& receiver : scene.receivers) handlers.emplace_back([target = receiver.get()] { target->Hit(); });
    for (auto _ : state) {
        for (const auto& handler : handlers) handler();
        benchmark::ClobberMemory();
    }
    if (scene.Hits() != static_cast<int64_t>(state.iterations()) * state.range(0)) state.SkipWithError("missed calls");
}
BENCHMARK(BM_StdFunctionLoop)->Arg(1)->Arg(10)->Arg(100);

// For comparison: the same loop, each call holding its target through a weak
// reference for the length of the call (what a firing did before targets
// released during it were put off to its end).
void BM_StdFunctionLoopHoldingTargets(benchmark::State& state) {
    Scene scene(static_cast<int>(state.range(0)));
    std::vector<std::function<void()>> handlers;
    for (const auto& receiver : scene.receivers)
        handlers.emplace_back([target = std::weak_ptr<CBenchReceiver>(receiver)] {
            if (const std::shared_ptr<CBenchReceiver> held = target.lock()) held->Hit();
        });
    for (auto _ : state) {
        for (const auto& handler : handlers) handler();
        benchmark::ClobberMemory();
    }
    if (scene.Hits() != static_cast<int64_t>(state.iterations()) * state.range(0)) state.SkipWithError("missed calls");
}
BENCHMARK(BM_StdFunctionLoopHoldingTargets)->Arg(1)->Arg(10)->Arg(100);

// The simple-touch event: the table's second entry is the gesture.
void BM_TriggerFireTouch(benchmark::State& state) {
    Scene scene(static_cast<int>(state.range(0)), "OnSimpleTouchStart", "Touch");
    SGestureEventInfo gesture;
    gesture.Position = {1.0f, 2.0f};
    SGestureEventInfo* argument = &gesture;
    SEventCallInfo info{scene.sender};
    void* table[] = {&info, &argument};
    for (auto _ : state) benchmark::DoNotOptimize(scene.trigger->Fire(2, table));
    if (scene.Hits() != static_cast<int64_t>(state.iterations()) * state.range(0)) state.SkipWithError("missed calls");
}
BENCHMARK(BM_TriggerFireTouch)->Arg(10);

void BM_StdFunctionLoopTouch(benchmark::State& state) {
    Scene scene(static_cast<int>(state.range(0)));
    std::vector<std::function<void(SGestureEventInfo*)>> handlers;
    for (const auto& receiver : scene.receivers)
        handlers.emplace_back([target = receiver.get()](SGestureEventInfo* gesture) { target->Touch(gesture); });
    SGestureEventInfo gesture;
    gesture.Position = {1.0f, 2.0f};
    for (auto _ : state) {
        for (const auto& handler : handlers) handler(&gesture);
        benchmark::ClobberMemory();
    }
    if (scene.Hits() != static_cast<int64_t>(state.iterations()) * state.range(0)) state.SkipWithError("missed calls");
}
BENCHMARK(BM_StdFunctionLoopTouch)->Arg(10);

// The registry changes before every firing (as when objects are created or
// released between two firings): each connection finds its target again
// through the engine root by identity, and checks its class.
void BM_TriggerFireFindingTargets(benchmark::State& state) {
    Scene scene(static_cast<int>(state.range(0)));
    SEventCallInfo info{scene.sender};
    void* table[] = {&info};
    for (auto _ : state) {
        AdvanceRegistryGeneration();
        benchmark::DoNotOptimize(scene.trigger->Fire(1, table));
    }
    if (scene.Hits() != static_cast<int64_t>(state.iterations()) * state.range(0)) state.SkipWithError("missed calls");
}
BENCHMARK(BM_TriggerFireFindingTargets)->Arg(10);

// Baseline: each std::function finds its target in a std::map by identity
// and holds it for the call.
void BM_StdFunctionLoopFindingTargets(benchmark::State& state) {
    Scene scene(static_cast<int>(state.range(0)));
    std::map<MORL_GUID, std::weak_ptr<CBenchReceiver>> byIdentity;
    for (const auto& receiver : scene.receivers) byIdentity[*receiver->GetGuid()] = receiver;
    std::vector<std::function<void()>> handlers;
    for (const auto& receiver : scene.receivers)
        handlers.emplace_back([&byIdentity, guid = *receiver->GetGuid()] {
            const auto found = byIdentity.find(guid);
            if (found == byIdentity.end()) return;
            if (const std::shared_ptr<CBenchReceiver> target = found->second.lock()) target->Hit();
        });
    for (auto _ : state) {
        AdvanceRegistryGeneration();
        for (const auto& handler : handlers) handler();
        benchmark::ClobberMemory();
    }
    if (scene.Hits() != static_cast<int64_t>(state.iterations()) * state.range(0)) state.SkipWithError("missed calls");
}
BENCHMARK(BM_StdFunctionLoopFindingTargets)->Arg(10);

void BM_StoredCallableCall(benchmark::State& state) {
    Scene scene(1);
    Function<void (*)()> callable;
    scene.receivers[0]->BindFunction("Hit", &callable);
    for (auto _ : state) callable();
    if (scene.Hits() != static_cast<int64_t>(state.iterations())) state.SkipWithError("missed calls");
}
BENCHMARK(BM_StoredCallableCall);

void BM_StdFunctionCall(benchmark::State& state) {
    Scene scene(1);
    std::function<void()> handler = [target = scene.receivers[0].get()] { target->Hit(); };
    for (auto _ : state) {
        handler();
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_StdFunctionCall);

}  // namespace

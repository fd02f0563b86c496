// A call through a function object (the caller finds its target again by
// identity on every call) against a direct virtual call of the same method,
// for a method without a result and one whose float result the function
// object hands back.

#include "Core/Source/Morl.h"
#include "Include/RTTI/ClassRegistration.h"
#include "Include/RTTI/FunctionDefImpl.h"
#include "Include/RTTI/FunctionObject.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace benchclasses {

using namespace zk;

class KitCallBenchTarget : public CRttiClass {
    ZK_RTTI_CLASS(KitCallBenchTarget)
public:
    virtual void SetActive(bool active) {
        m_Active = active;
        ++m_Calls;
    }
    virtual float GetOpenProgress() const { return m_Progress; }

    bool m_Active = false;
    int64_t m_Calls = 0;
    float m_Progress = 0.5f;
};

ZK_RTTI_IMPLEMENT(KitCallBenchTarget, CRttiClass, 0)

bool KitCallBenchTarget::DeclareFields(const ClassTypeInfoPtr& type) {
    DeclareFunction(type, "SetActive", &KitCallBenchTarget::SetActive);
    DeclareFunction(type, "GetOpenProgress", &KitCallBenchTarget::GetOpenProgress);
    return true;
}

}  // namespace benchclasses

namespace {

using namespace zk;
using benchclasses::KitCallBenchTarget;

// A root whose registry holds the target for the length of one benchmark.
struct MethodCallScene {
    MethodCallScene() {
        std::shared_ptr<CRttiClass> object;
        KitCallBenchTarget::GetStaticTypeInfo()->CreateInstance(object, NewGuid(), "target");
        root.RegisterObject(object);
        target = std::static_pointer_cast<KitCallBenchTarget>(object);
    }
    CMorl root;
    std::shared_ptr<KitCallBenchTarget> target;
};

void BM_MethodCallFunctionObject(benchmark::State& state) {
    MethodCallScene scene;
    Function<void (*)(bool)> setActive;
    if (!scene.target->BindFunction("SetActive", &setActive)) state.SkipWithError("not bound");
    bool on = false;
    for (auto _ : state) {
        on = !on;
        setActive(on);
    }
    if (scene.target->m_Calls != static_cast<int64_t>(state.iterations())) state.SkipWithError("missed calls");
}
BENCHMARK(BM_MethodCallFunctionObject);

// Baseline: the same virtual method through a pointer the compiler cannot
// see through.
void BM_MethodCallDirectVirtual(benchmark::State& state) {
    MethodCallScene scene;
    KitCallBenchTarget* target = scene.target.get();
    bool on = false;
    for (auto _ : state) {
        benchmark::DoNotOptimize(target);
        on = !on;
        target->SetActive(on);
    }
    if (scene.target->m_Calls != static_cast<int64_t>(state.iterations())) state.SkipWithError("missed calls");
}
BENCHMARK(BM_MethodCallDirectVirtual);

void BM_MethodCallFunctionObjectResult(benchmark::State& state) {
    MethodCallScene scene;
    Function<float (*)()> progress;
    if (!scene.target->BindFunction("GetOpenProgress", &progress)) state.SkipWithError("not bound");
    float sum = 0.0f;
    for (auto _ : state) {
        sum += progress();
        benchmark::DoNotOptimize(sum);
    }
    if (sum <= 0.0f && state.iterations() > 0) state.SkipWithError("no results");
}
BENCHMARK(BM_MethodCallFunctionObjectResult);

void BM_MethodCallDirectVirtualResult(benchmark::State& state) {
    MethodCallScene scene;
    const KitCallBenchTarget* target = scene.target.get();
    float sum = 0.0f;
    for (auto _ : state) {
        benchmark::DoNotOptimize(target);
        sum += target->GetOpenProgress();
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_MethodCallDirectVirtualResult);

}  // namespace

// Timers counting against plain C++: 10,000 running timers updated in one
// frame by the hierarchy's own update (the frame a game runs), the same
// timers with a listener on their progress trigger, against a loop
// decrementing 10,000 floats with the same test for the end.
//
// Release build, this machine (shared with other builds, so absolute times
// vary by two or three), medians of three in one run: a frame of 10,000
// timers through the hierarchy 184 us (18 ns a timer: the child walk, a
// virtual Update, the editor test, the countdown and the progress step that
// finds no listener), the same timers each heard by a listener 987 us (the
// trigger's lookup and call with the progress), against 2.1 us for the
// 10,000 float decrements; the delay actions' frame measured 119 us in the
// same run.

#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/Morl.h"
#include "Core/Source/Objects/Timer.h"
#include "Include/RTTI/ClassRegistration.h"
#include "Include/RTTI/FunctionDefImpl.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace timerbench {

using namespace zk;

constexpr int kTimers = 10000;
// Small enough that no timer runs out while the benchmark runs.
constexpr float kTimerFrameStep = 1e-6f;

// Counts the progress reports it hears.
class CTimerBenchListener : public CHierarchyObject {
    ZK_RTTI_CLASS(CTimerBenchListener)

public:
    void Heard(float progress) {
        ++heard;
        last = progress;
    }
    long heard = 0;
    float last = 0.0f;
};

ZK_RTTI_IMPLEMENT(CTimerBenchListener, CHierarchyObject, 0)

bool CTimerBenchListener::DeclareFields(const ClassTypeInfoPtr& type) {
    DeclareFunction(type, "Heard", &CTimerBenchListener::Heard);
    return true;
}

struct TimerScene {
    explicit TimerScene(bool listened) {
        hierarchy = root.CreateHierarchy(false, false);
        HierarchyObjectPtr top = hierarchy->CreateObject(CHierarchyObject::GetStaticTypeInfo(), "Top", nullptr);
        HierarchyObjectPtr ear = hierarchy->CreateObject(CTimerBenchListener::GetStaticTypeInfo(), "Ear", nullptr);
        CHierarchyObject* earObject = CHierarchyObject::From(ear);
        listener = earObject ? rtti_pointer_cast<CTimerBenchListener>(earObject->GetSelf()) : nullptr;
        for (int i = 0; i < kTimers; ++i) {
            HierarchyObjectPtr made =
                hierarchy->CreateObject(CTimer::GetStaticTypeInfo(), "Timer" + std::to_string(i), top);
            CHierarchyObject* object = CHierarchyObject::From(made);
            auto timer = object ? rtti_pointer_cast<CTimer>(object->GetSelf()) : nullptr;
            if (!timer) continue;
            timer->SetInterval(1000000.0f);
            timer->StartTimer();
            if (listened && (!listener || !timer->ConnectTriggerTo("OnUpdated", listener->GetSelf(), "Heard")))
                continue;
            if (timer->IsActive()) timers.push_back(timer);
        }
    }
    ~TimerScene() {
        timers.clear();
        listener.reset();
        hierarchy->Finalize();
    }
    CMorl root;
    std::shared_ptr<CHierarchy> hierarchy;
    std::shared_ptr<CTimerBenchListener> listener;
    std::vector<std::shared_ptr<CTimer>> timers;
};

void BM_TimersFrameThroughTheHierarchy10000(benchmark::State& state) {
    TimerScene scene(false);
    if (scene.timers.size() != kTimers) {
        state.SkipWithError("the timers were not built");
        return;
    }
    for (auto _ : state) scene.hierarchy->Update(kTimerFrameStep);
    state.SetItemsProcessed(state.iterations() * kTimers);
}
BENCHMARK(BM_TimersFrameThroughTheHierarchy10000)->Unit(benchmark::kMicrosecond);

void BM_ListenedTimersFrameThroughTheHierarchy10000(benchmark::State& state) {
    TimerScene scene(true);
    if (scene.timers.size() != kTimers) {
        state.SkipWithError("the timers were not built");
        return;
    }
    for (auto _ : state) scene.hierarchy->Update(kTimerFrameStep);
    if (scene.listener->heard < state.iterations() * kTimers) state.SkipWithError("progress reports were lost");
    state.SetItemsProcessed(state.iterations() * kTimers);
}
BENCHMARK(BM_ListenedTimersFrameThroughTheHierarchy10000)->Unit(benchmark::kMicrosecond);

// The baseline: 10,000 floats counted down, with the same test for the end.
void BM_TimerBaselineFloatDecrements10000(benchmark::State& state) {
    std::vector<float> left(kTimers, 1000000.0f);
    int expired = 0;
    for (auto _ : state) {
        for (float& value : left) {
            value -= kTimerFrameStep;
            expired += value <= 0.0f;
        }
        benchmark::DoNotOptimize(left.data());
        benchmark::ClobberMemory();
    }
    benchmark::DoNotOptimize(expired);
    state.SetItemsProcessed(state.iterations() * kTimers);
}
BENCHMARK(BM_TimerBaselineFloatDecrements10000)->Unit(benchmark::kMicrosecond);

}  // namespace timerbench

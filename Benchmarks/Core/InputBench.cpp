// Input: the low-level queue fed from a second thread against a mutex and a
// vector swapped out; the frame's processing of 1,000 touch moves in one
// sequence with 12 recognisers against the same records with none; the hit
// test with a 100-entry active-widgets filter against the unfiltered one.
//
// Release build, this machine (shared, load about 23): the queue 2.5 M
// records/s (wall 90 ms per 100,000) against the mutex-and-vector baseline's
// 5.9 M/s (50 ms): the queue's list node and the coalescing look-up per
// record cost about twice the plain push. 1,002 touch records in one
// sequence: 155 us with 12 recognisers, 85 us with none. Hit test on 1,000
// widgets: 47 us with a 100-entry filter (every candidate scans the entries
// and the class chain), 26 us unfiltered.

#include "Benchmarks/Support/BenchGuard.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/Input/ActiveWidgetsFilter.h"
#include "Core/Source/Input/LowLevelInput.h"
#include "Core/Source/Input/NewInput.h"
#include "Core/Source/Input/WidgetsInputManager.h"
#include "Core/Source/Morl.h"
#include "Core/Source/Widgets/Widget.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <list>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

namespace {

using namespace zk;

constexpr int kRecords = 100000;

void BM_InputQueueTwoThreads(benchmark::State& state) {
    size_t lastTaken = 0;
    for (auto _ : state) {
        CLowLevelInput queue;
        std::atomic<bool> done{false};
        std::thread producer([&] {
            for (int i = 0; i < kRecords; ++i) queue.Char(i);
            done = true;
        });
        size_t taken = 0;
        std::list<SLowLevelEvent> records;
        while (!done || taken < size_t(kRecords)) {
            queue.TakeEvents(records);
            taken += records.size();
            if (done && records.empty()) break;
        }
        producer.join();
        queue.TakeEvents(records);
        taken += records.size();
        benchmark::DoNotOptimize(taken);
        lastTaken = taken;
    }
    benchguard::BenchExpect(state, lastTaken == size_t(kRecords), "the consumer did not take the 100,000 records");
    state.SetItemsProcessed(state.iterations() * kRecords);
}
BENCHMARK(BM_InputQueueTwoThreads)->Unit(benchmark::kMillisecond);

// Baseline: the same records pushed into a vector under a mutex, the
// consumer swapping the vector out.
void BM_MutexVectorTwoThreads(benchmark::State& state) {
    size_t lastTaken = 0;
    for (auto _ : state) {
        std::mutex lock;
        std::vector<SLowLevelEvent> shared;
        std::atomic<bool> done{false};
        std::thread producer([&] {
            for (int i = 0; i < kRecords; ++i) {
                SLowLevelEvent r;
                r.type = EventChar;
                r.character = i;
                std::lock_guard<std::mutex> guard(lock);
                shared.push_back(r);
            }
            done = true;
        });
        size_t taken = 0;
        std::vector<SLowLevelEvent> local;
        while (true) {
            const bool finished = done;
            {
                std::lock_guard<std::mutex> guard(lock);
                local.clear();
                local.swap(shared);
            }
            taken += local.size();
            if (finished && local.empty()) break;
        }
        producer.join();
        benchmark::DoNotOptimize(taken);
        lastTaken = taken;
    }
    benchguard::BenchExpect(state, lastTaken == size_t(kRecords), "the consumer did not take the 100,000 records");
    state.SetItemsProcessed(state.iterations() * kRecords);
}
BENCHMARK(BM_MutexVectorTwoThreads)->Unit(benchmark::kMillisecond);

class GestureKindsManager : public CWidgetsInputManager {
public:
    void GetOwnerGestures(int, std::set<int>& out) override { out = kinds; }
    std::set<int> kinds;
};

std::list<SLowLevelEvent> TouchStroke() {
    std::list<SLowLevelEvent> records;
    auto add = [&](int phase, float x, uint32_t t) {
        SLowLevelEvent r;
        r.type = EventTouch;
        r.pointerEvent.id = 1;
        r.pointerEvent.phase = phase;
        r.pointerEvent.position = {x, 100.0f};
        r.pointerEvent.time = t;
        records.push_back(r);
    };
    add(PointerBegan, 0.0f, 1000);
    for (int i = 1; i <= 1000; ++i) add(PointerMoved, static_cast<float>(i) * 0.5f, 1000 + static_cast<uint32_t>(i));
    add(PointerEnded, 500.0f, 2001);
    return records;
}

void RunStroke(benchmark::State& state, const std::set<int>& kinds) {
    auto manager = std::make_shared<GestureKindsManager>();
    manager->kinds = kinds;
    std::shared_ptr<CNewInput> input = CNewInput::Create(manager);
    SetInput(input);
    const std::list<SLowLevelEvent> stroke = TouchStroke();
    for (auto _ : state) {
        state.PauseTiming();
        std::list<SLowLevelEvent> records = stroke;
        state.ResumeTiming();
        input->GetInputState().ProcessInputChanges(records, manager);
    }
    // The stroke ended at (500, 100): the state followed it to its end.
    const vec2 last = input->GetInputState().GetLastInputPosition();
    benchguard::BenchExpect(state, last.x == 500.0f && last.y == 100.0f && !input->GetInputState().HasActiveTouches(),
                            "the touch stroke was not processed to its end");
    state.counters["records"] = static_cast<double>(stroke.size());
    SetInput(nullptr);
}

// Tap 0 to four-finger tap 10, with the second drag the grab brings: 12.
void BM_ProcessStroke12Recognizers(benchmark::State& state) { RunStroke(state, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}); }
BENCHMARK(BM_ProcessStroke12Recognizers)->Unit(benchmark::kMicrosecond);

// Baseline: the same records, the sequence without recognisers.
void BM_ProcessStrokeNoRecognizers(benchmark::State& state) { RunStroke(state, {}); }
BENCHMARK(BM_ProcessStrokeNoRecognizers)->Unit(benchmark::kMicrosecond);

std::shared_ptr<CWidget> MakeWidget(CHierarchy& hierarchy, const HierarchyObjectPtr& parent, float x, float y) {
    auto widget = rtti_pointer_cast<CWidget>(
        std::static_pointer_cast<CRttiClass>(hierarchy.CreateObject(CWidget::GetStaticTypeInfo(), "W", parent)));
    widget->SetPosition(vec2{x, y});
    widget->SetWidth(20.0f);
    widget->SetHeight(20.0f);
    return widget;
}

void RunHitTest(benchmark::State& state, bool filtered) {
    CMorl root;
    std::shared_ptr<CHierarchy> hierarchy = root.CreateHierarchy(false, false);
    std::vector<std::shared_ptr<CWidget>> widgets;
    for (int i = 0; i < 1000; ++i)
        widgets.push_back(MakeWidget(*hierarchy, hierarchy->GetRoot(), float(i % 40) * 25.0f, float(i / 40) * 25.0f));
    std::shared_ptr<CNewInput> input = CNewInput::Create();
    if (filtered) {
        SetInput(input);
        IActiveWidgetsFilter* filter = input->GetWidgetsInputManager()->GetActiveWidgetsFilter();
        filter->AddBlockedClass("CWidget", FilterTutorial);
        for (int i = 0; i < 100; ++i) filter->AddActiveWidget(widgets[size_t(i) * 10], FilterTutorial);
    }
    std::vector<vec2> points;
    for (int i = 0; i < 256; ++i) points.push_back(vec2{float((i * 397) % 1000), float((i * 211) % 625)});
    size_t next = 0;
    int found = 0;
    for (auto _ : state) {
        HierarchyObjectPtr widget = hierarchy->GetWidgetAt(points[next], false);
        found += widget ? 1 : 0;
        next = (next + 1) % points.size();
        benchmark::DoNotOptimize(widget);
    }
    // Each look-up found what the same point finds: the points were visited in
    // turn, so the hits are whole rounds of the points plus the first few.
    std::vector<int> hitsUpTo(points.size() + 1, 0);
    for (size_t i = 0; i < points.size(); ++i)
        hitsUpTo[i + 1] = hitsUpTo[i] + (hierarchy->GetWidgetAt(points[i], false) ? 1 : 0);
    const int64_t rounds = state.iterations() / static_cast<int64_t>(points.size());
    const int64_t expected = rounds * hitsUpTo.back() + hitsUpTo[state.iterations() % points.size()];
    benchguard::BenchExpect(state, hitsUpTo.back() > 0 && found == expected,
                            "the hit test did not find the widgets under the points");
    state.counters["hit share"] = static_cast<double>(found) / static_cast<double>(state.iterations());
    SetInput(nullptr);
    hierarchy->Finalize();
}

void BM_HitTestWith100FilterEntries(benchmark::State& state) { RunHitTest(state, true); }
BENCHMARK(BM_HitTestWith100FilterEntries)->Unit(benchmark::kNanosecond);

// Baseline: the same hit test without an input object (no filter asked).
void BM_HitTestUnfiltered(benchmark::State& state) { RunHitTest(state, false); }
BENCHMARK(BM_HitTestUnfiltered)->Unit(benchmark::kNanosecond);

}  // namespace

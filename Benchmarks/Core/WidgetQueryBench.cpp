// The widget-at-point query on a 1,000-widget screen: 10 panels of 99
// buttons each on a 1024 x 768 screen, queried at points spread over the
// screen (hits, misses and points over panel gaps).
//
// Release build, this machine (shared, load about 11): the query 24.8 us
// per point with a hit share of 0.96; the flat bounds scan below, the
// baseline, 32.5 us (the query skips the buttons of panels the point
// misses).

#include "Benchmarks/Support/BenchGuard.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/Morl.h"
#include "Core/Source/Widgets/Widget.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace zk;

std::shared_ptr<CWidget> MakeWidget(CHierarchy& hierarchy, const std::string& name, const HierarchyObjectPtr& parent,
                                    float x, float y, float width, float height) {
    auto widget = rtti_pointer_cast<CWidget>(
        std::static_pointer_cast<CRttiClass>(hierarchy.CreateObject(CWidget::GetStaticTypeInfo(), name, parent)));
    widget->SetPosition(vec2{x, y});
    widget->SetWidth(width);
    widget->SetHeight(height);
    return widget;
}

// The hits a run of `queries` queries over the points must count, given
// which of the points lie on a widget.
int ExpectedFound(const std::vector<bool>& pointHit, int64_t queries) {
    int total = 0;
    for (int64_t i = 0; i < queries; ++i) total += pointHit[static_cast<size_t>(i) % pointHit.size()] ? 1 : 0;
    return total;
}

void BM_WidgetAtPoint1000(benchmark::State& state) {
    CMorl root;  // the classes were registered at start-up
    std::shared_ptr<CHierarchy> hierarchy = root.CreateHierarchy(false, false);
    HierarchyObjectPtr screen = hierarchy->GetRoot();
    // Panels in two rows of five, each with a 9 x 11 grid of buttons.
    for (int p = 0; p < 10; ++p) {
        const float px = static_cast<float>(p % 5) * 204.0f;
        const float py = static_cast<float>(p / 5) * 384.0f;
        auto panel = MakeWidget(*hierarchy, "Panel" + std::to_string(p), screen, px, py, 200.0f, 380.0f);
        for (int b = 0; b < 99; ++b)
            MakeWidget(*hierarchy, "Button" + std::to_string(b), panel, static_cast<float>(b % 9) * 22.0f,
                       static_cast<float>(b / 9) * 34.0f, 20.0f, 30.0f);
    }
    std::vector<vec2> points;
    for (int i = 0; i < 256; ++i)
        points.push_back(vec2{static_cast<float>((i * 397) % 1024), static_cast<float>((i * 211) % 768)});
    size_t next = 0;
    int found = 0;
    for (auto _ : state) {
        HierarchyObjectPtr widget = hierarchy->GetWidgetAt(points[next], false);
        found += widget ? 1 : 0;
        next = (next + 1) % points.size();
        benchmark::DoNotOptimize(widget);
    }
    // Nearly every point lies on a button: the run must have found one for
    // each query at such a point.
    std::vector<bool> pointHit;
    for (const vec2& point : points) pointHit.push_back(hierarchy->GetWidgetAt(point, false) != nullptr);
    const int onWidgets = static_cast<int>(std::count(pointHit.begin(), pointHit.end(), true));
    benchguard::BenchExpect(state, onWidgets > 200 && found == ExpectedFound(pointHit, state.iterations()),
                            "the query found " + std::to_string(found) + " widgets (" + std::to_string(onWidgets) +
                                " of the 256 points lie on one)");
    state.counters["hit share"] = static_cast<double>(found) / static_cast<double>(state.iterations());
    hierarchy->Finalize();
}
BENCHMARK(BM_WidgetAtPoint1000)->Unit(benchmark::kNanosecond);

// Baseline: the same points tested against every widget of a flat list, the
// last hit winning; no tree walk, no visibility or dialog rules.
void BM_WidgetBoundsScan1000(benchmark::State& state) {
    CMorl root;
    std::shared_ptr<CHierarchy> hierarchy = root.CreateHierarchy(false, false);
    HierarchyObjectPtr screen = hierarchy->GetRoot();
    std::vector<std::shared_ptr<CWidget>> widgets;
    for (int p = 0; p < 10; ++p) {
        const float px = static_cast<float>(p % 5) * 204.0f;
        const float py = static_cast<float>(p / 5) * 384.0f;
        auto panel = MakeWidget(*hierarchy, "Panel" + std::to_string(p), screen, px, py, 200.0f, 380.0f);
        widgets.push_back(panel);
        for (int b = 0; b < 99; ++b)
            widgets.push_back(MakeWidget(*hierarchy, "Button" + std::to_string(b), panel,
                                         static_cast<float>(b % 9) * 22.0f, static_cast<float>(b / 9) * 34.0f, 20.0f,
                                         30.0f));
    }
    std::vector<vec2> points;
    for (int i = 0; i < 256; ++i)
        points.push_back(vec2{static_cast<float>((i * 397) % 1024), static_cast<float>((i * 211) % 768)});
    size_t next = 0;
    int found = 0;
    for (auto _ : state) {
        const vec2& point = points[next];
        CWidget* hit = nullptr;
        for (const auto& widget : widgets)
            if (widget->HitTest(point)) hit = widget.get();
        found += hit ? 1 : 0;
        next = (next + 1) % points.size();
        benchmark::DoNotOptimize(hit);
    }
    std::vector<bool> pointHit;
    for (const vec2& point : points) {
        bool hit = false;
        for (const auto& widget : widgets) hit = hit || widget->HitTest(point);
        pointHit.push_back(hit);
    }
    const int onWidgets = static_cast<int>(std::count(pointHit.begin(), pointHit.end(), true));
    benchguard::BenchExpect(
        state, widgets.size() == 1000 && onWidgets > 200 && found == ExpectedFound(pointHit, state.iterations()),
        "the scan hit " + std::to_string(found) + " widgets (" + std::to_string(onWidgets) +
            " of the 256 points lie on one)");
    state.counters["hit share"] = static_cast<double>(found) / static_cast<double>(state.iterations());
    hierarchy->Finalize();
}
BENCHMARK(BM_WidgetBoundsScan1000)->Unit(benchmark::kNanosecond);

}  // namespace

// Widget fades and highlights per frame: the updates of 2,000 widgets in a 2D
// scene that all fade, and of 2,000 that all glow (growing, pulsing and
// wobbling; no renderer, so no images), against the updates of the same
// 2,000 widgets standing still, and against the bare arithmetic of a fade
// step over 2,000 alphas.
//
// Release build, this machine (shared, load about 19), per frame of 2,000
// widgets: fading 226 us, glowing 182 us, standing still 13.2 us; the bare
// fade arithmetic 1.26 us. A fade step is one colour write through the 2D
// object's setter (change report and colour marking); a glow step writes
// scale and rotation the same way and two image colours.

#include "Benchmarks/Support/BenchGuard.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/Morl.h"
#include "Core/Source/Widgets/Widget.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace zk;

constexpr int kWidgets = 2000;
constexpr float kFrame = 1.0f / 60.0f;

enum class EActivity { Idle, Fading, Glowing };

struct SWidgetScreen {
    explicit SWidgetScreen(EActivity activity) {
        hierarchy = root.CreateHierarchy(false, false);
        HierarchyObjectPtr scene = hierarchy->CreateObject("CBaseScene2D", "Scene", nullptr);
        const ClassTypeInfoPtr type = CWidget::GetStaticTypeInfo();
        for (int i = 0; i < kWidgets; ++i) {
            auto widget = rtti_pointer_cast<CWidget>(
                std::static_pointer_cast<CRttiClass>(hierarchy->CreateObject(type, "W" + std::to_string(i), scene)));
            widget->SetPosition(vec2{static_cast<float>(i % 40) * 25.0f, static_cast<float>(i / 40) * 15.0f});
            widget->SetWidth(24.0f);
            widget->SetHeight(14.0f);
            widget->SetAlpha(0.0f);
            // Long enough never to end while measured.
            if (activity == EActivity::Fading) widget->FadeIn(1.0e7f);
            if (activity == EActivity::Glowing) widget->StartHighlighter(true);
            widgets.push_back(widget);
        }
    }
    ~SWidgetScreen() { hierarchy->Finalize(); }

    void Frame() {
        for (const auto& widget : widgets) widget->Update(kFrame);
    }

    CMorl root;  // the classes were registered at start-up
    std::shared_ptr<CHierarchy> hierarchy;
    std::vector<std::shared_ptr<CWidget>> widgets;
};

void RunFrames(benchmark::State& state, EActivity activity) {
    SWidgetScreen screen(activity);
    for (int i = 0; i < 30; ++i) screen.Frame();  // warm-up: the glow is fully grown
    CWidget& last = *screen.widgets.back();
    const float alphaBefore = last.GetColor().a;
    const float rotationBefore = last.GetRotation();
    const vec2 scaleBefore = last.GetScale();
    for (auto _ : state) screen.Frame();
    // A fade raises the alpha each frame; a glow wobbles rotation and scale;
    // a widget standing still keeps all three.
    const bool faded = last.GetColor().a > alphaBefore;
    const bool glowed = last.GetRotation() != rotationBefore || last.GetScale().x != scaleBefore.x ||
                        last.GetScale().y != scaleBefore.y;
    switch (activity) {
        case EActivity::Fading:
            benchguard::BenchExpect(state, last.IsFading() && faded, "the widgets did not fade in");
            break;
        case EActivity::Glowing:
            benchguard::BenchExpect(state, last.HasHighlighter() && glowed, "the widgets did not glow");
            break;
        case EActivity::Idle:
            benchguard::BenchExpect(state, !last.IsFading() && !last.HasHighlighter() && !faded && !glowed,
                                    "the widgets standing still changed");
            break;
    }
    state.SetItemsProcessed(state.iterations() * kWidgets);
}

void BM_WidgetUpdateFading2000(benchmark::State& state) { RunFrames(state, EActivity::Fading); }
BENCHMARK(BM_WidgetUpdateFading2000)->Unit(benchmark::kMicrosecond);

void BM_WidgetUpdateGlowing2000(benchmark::State& state) { RunFrames(state, EActivity::Glowing); }
BENCHMARK(BM_WidgetUpdateGlowing2000)->Unit(benchmark::kMicrosecond);

// Baseline: the same widgets, neither fading nor glowing.
void BM_WidgetUpdateIdle2000(benchmark::State& state) { RunFrames(state, EActivity::Idle); }
BENCHMARK(BM_WidgetUpdateIdle2000)->Unit(benchmark::kMicrosecond);

// Baseline: a fade step's arithmetic alone over 2,000 alphas (end check,
// step, clamp), with nothing stored in objects.
void BM_RawAlphaStep2000(benchmark::State& state) {
    std::vector<float> alphas(kWidgets, 0.0f);
    const float speed = 1.0e-7f;
    for (auto _ : state) {
        for (float& alpha : alphas) {
            if (alpha >= 1.0f) continue;
            alpha = std::clamp(alpha + speed * kFrame, 0.0f, 1.0f);
        }
        benchmark::DoNotOptimize(alphas.data());
        benchmark::ClobberMemory();
    }
    // Summed step by step in floats, the alpha drifts from the product: a
    // quarter either way still tells every frame's step from none.
    const float expected = static_cast<float>(state.iterations()) * speed * kFrame;
    benchguard::BenchExpect(state, alphas.back() > 0.0f && std::fabs(alphas.back() - expected) <= 0.25f * expected,
                            "the alphas did not step every frame");
    state.SetItemsProcessed(state.iterations() * kWidgets);
}
BENCHMARK(BM_RawAlphaStep2000)->Unit(benchmark::kMicrosecond);

}  // namespace

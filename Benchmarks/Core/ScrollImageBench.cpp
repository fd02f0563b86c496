// Scroll images updated once per frame: 2,000 strips of three pages, idle
// and turning (the easing and the two-page layout every frame), against an
// empty virtual call over 2,000 objects. The benchmark program has no
// renderer, so the strips hold no drawables: this is the widget's own cost.
//
// Release build, this machine (shared, load about 15), medians of three:
// idle 21.4 us per frame of 2,000 strips (the widget's and 2D object's
// update), turning 70.6 us, the empty virtual update 0.68 us.

#include "Benchmarks/Support/BenchGuard.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/Morl.h"
#include "Core/Source/RTTI/Property.h"
#include "Core/Source/Widgets/ScrollImage.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace zk;

constexpr int kScrollImageBenchCount = 2000;

std::vector<std::shared_ptr<CScrollImage>> MakeScrollImageBenchStrips(CHierarchy& hierarchy, bool turning) {
    std::vector<std::shared_ptr<CScrollImage>> strips;
    for (int i = 0; i < kScrollImageBenchCount; ++i) {
        auto strip = rtti_pointer_cast<CScrollImage>(std::static_pointer_cast<CRttiClass>(hierarchy.CreateObject(
            CScrollImage::GetStaticTypeInfo(), "Strip" + std::to_string(i), hierarchy.GetRoot())));
        std::shared_ptr<IProperty> images = strip->FindProperty("Images", "");
        images->Resize(3);
        for (size_t k = 0; k < 3; ++k) images->SetItemFromString(k, "page" + std::to_string(k) + ".png");
        if (turning) {
            // Turns that start at once and last long: every frame eases.
            strip->FindProperty("Auto Scroll Time", "")->SetFloat(0.0f);
            strip->FindProperty("Auto Scroll Animation Time", "")->SetFloat(1.0e6f);
            strip->SetAutoScroll(true);
            // The countdown takes "Auto Scroll Time" only on load, which
            // these strips never get: without the turn started here the
            // first 2 s of frames (125) would be idle ones.
            strip->TurnToNext();
            strip->Update(0.016f);
        }
        strips.push_back(strip);
    }
    return strips;
}

void BM_ScrollImageUpdate2000(benchmark::State& state) {
    CMorl root;  // the classes were registered at start-up
    std::shared_ptr<CHierarchy> hierarchy = root.CreateHierarchy(false, false);
    const bool turning = state.range(0) != 0;
    std::vector<std::shared_ptr<CScrollImage>> strips = MakeScrollImageBenchStrips(*hierarchy, turning);
    const float positionBefore = strips.front()->GetScrollPosition();
    for (auto _ : state)
        for (const auto& strip : strips) strip->Update(0.016f);
    // A turning strip eases its position every frame; an idle one stays put.
    const bool moved = strips.front()->GetScrollPosition() != positionBefore;
    benchguard::BenchExpect(state,
                            strips.size() == kScrollImageBenchCount && strips.front()->GetPageCount() == 3 &&
                                strips.front()->IsTurning() == turning && moved == turning,
                            std::string(turning ? "the strips did not turn" : "the idle strips moved or turned") +
                                " (position " + std::to_string(positionBefore) + " to " +
                                std::to_string(strips.front()->GetScrollPosition()) + ", turning " +
                                std::to_string(strips.front()->IsTurning()) + ")");
    state.counters["turning"] = strips.front()->IsTurning() ? 1.0 : 0.0;
    state.SetItemsProcessed(state.iterations() * kScrollImageBenchCount);
    strips.clear();
    hierarchy->Finalize();
}
BENCHMARK(BM_ScrollImageUpdate2000)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// Baseline: an empty virtual update over 2,000 heap objects.
struct SScrollImageBenchPlain {
    virtual ~SScrollImageBenchPlain() = default;
    virtual void Update(float) {}
};

void BM_ScrollImageBaselineVirtualUpdate2000(benchmark::State& state) {
    std::vector<std::unique_ptr<SScrollImageBenchPlain>> objects;
    for (int i = 0; i < kScrollImageBenchCount; ++i) objects.push_back(std::make_unique<SScrollImageBenchPlain>());
    for (auto _ : state) {
        for (const auto& object : objects) {
            // Hidden from the optimiser, so that the call stays virtual.
            SScrollImageBenchPlain* plain = object.get();
            benchmark::DoNotOptimize(plain);
            plain->Update(0.016f);
        }
    }
    benchguard::BenchExpect(state, objects.size() == kScrollImageBenchCount && objects.back() != nullptr,
                            "the 2,000 plain objects were not made");
    state.SetItemsProcessed(state.iterations() * kScrollImageBenchCount);
}
BENCHMARK(BM_ScrollImageBaselineVirtualUpdate2000)->Unit(benchmark::kMicrosecond);

}  // namespace

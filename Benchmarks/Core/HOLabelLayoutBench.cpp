// The column layout of a hidden-object inventory's labels against its raw
// part, measured in the same run: SetHoItemLabelPositions for 60 labels in
// DejaVu Sans (the new search: width sort, column search, placement),
// against the 60 MeasureText calls that measure the same captions alone.
//
// Release build, this machine (shared with other builds), medians of five in
// one run: the layout of 60 labels 9.6 us (5.7 us of CPU) against 23.5 us for
// the 60 MeasureText calls alone; the layout reads the widths the labels
// keep, so it costs less than measuring their captions once.

#include "Benchmarks/Support/BenchGuard.h"
#include "Benchmarks/Support/BenchObjects.h"
#include "Benchmarks/Support/FontSceneWorld.h"
#include "Core/Source/GameObjects/HO/HOEffects.h"
#include "Core/Source/GameObjects/HO/HOInventory.h"
#include "Core/Source/Widgets/Label.h"
#include "Core/Source/Widgets/Panel.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace zk;

constexpr int kHOLayoutLabels = 60;

using benchguard::MakeObject;

// A game folder with DejaVu Sans in a font script, the null renderer making
// the root's fonts, and an inventory whose 1000 x 300 labels area holds 60
// item names of 6 to 13 characters, fitted to their text.
struct SHOLayoutWorld {
    SHOLayoutWorld() {
        if (!base.Ready()) return;
        CHierarchy& hierarchy = *base.hierarchy;
        inventory = MakeObject<CHOInventory>(hierarchy, "Inv", base.scene);
        if (!inventory) return;
        auto area = MakeObject<CPanel>(hierarchy, "Labels", inventory->GetObjectSelf());
        area->SetWidth(1000.0f);
        area->SetHeight(300.0f);
        inventory->m_LabelsArea = area;
        inventory->m_UseOldLogic = false;
        if (!inventory->GetEffects()) inventory->CreateComponents();
        effects = std::dynamic_pointer_cast<CHOStdEffects>(inventory->GetEffects());
        std::vector<CHOStdEffects::SPlacedLabel> placed;
        for (int i = 0; i < kHOLayoutLabels; ++i) {
            auto label = MakeObject<CLabel>(hierarchy, "Label" + std::to_string(i), area->GetObjectSelf());
            if (!label) continue;
            const std::string caption = "Item " + std::string(static_cast<size_t>(i % 8), 'w') + std::to_string(i);
            label->SetFont("Default");
            label->SetTranslatedCaption(caption);
            label->AdjustWidthToText();
            captions.push_back(caption);
            placed.push_back({label, 0});
        }
        if (effects) effects->SetPlacedLabels(placed);
    }
    bool Ready() const {
        return base.Ready() && effects && effects->GetPlacedLabels().size() == size_t(kHOLayoutLabels) &&
               effects->GetPlacedLabels().front().label->GetWidth() > 0.0f;
    }

    benchguard::CFontSceneWorld base{"zarnel-ho-layout-bench", "Default"};
    std::shared_ptr<CHOInventory> inventory;
    std::shared_ptr<CHOStdEffects> effects;
    std::vector<std::string> captions;
};

void BM_HOSetLabelPositions60(benchmark::State& state) {
    SHOLayoutWorld world;
    if (!benchguard::BenchExpect(state, world.Ready(), "no font, effects or labels")) return;
    const std::shared_ptr<CLabel>& first = world.effects->GetPlacedLabels().front().label;
    first->SetPosition(vec2{-1.0f, -1.0f});
    for (auto _ : state) {
        world.effects->SetHoItemLabelPositions();
        benchmark::DoNotOptimize(first->GetPosition());
    }
    const vec2 at = first->GetPosition();
    benchguard::BenchExpect(state, at.x >= 0.0f && at.y >= 0.0f, "the labels were not placed inside the area");
    state.counters["labels"] = kHOLayoutLabels;
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_HOSetLabelPositions60)->Unit(benchmark::kMicrosecond);

// The baseline: the same 60 captions measured in the font.
void BM_HOLabelRawMeasureText60(benchmark::State& state) {
    SHOLayoutWorld world;
    if (!benchguard::BenchExpect(state, world.Ready(), "no font, effects or labels")) return;
    float sum = 0.0f;
    for (auto _ : state) {
        for (const std::string& caption : world.captions) {
            float top = 0.0f, bottom = 0.0f;
            sum += world.base.font->MeasureText(caption, top, bottom);
        }
        benchmark::DoNotOptimize(sum);
    }
    benchguard::BenchExpect(state, sum > 0.0f, "nothing was measured");
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_HOLabelRawMeasureText60)->Unit(benchmark::kMicrosecond);

}  // namespace

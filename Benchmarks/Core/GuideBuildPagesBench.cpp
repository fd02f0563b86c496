// The strategy guide's page build for one chapter of 500 steps in DejaVu
// Sans at size 20 (a 400 x 250 content label; 207 pages): BuildPages, whose
// fit test lays out the growing page text in the real label once per joined
// step, against one layout of the whole joined text (1,341 lines) in the
// same label.
//
// Release build, this machine (shared with other builds), medians of five in
// one run: BuildPages 7.1 ms (6.3 ms of CPU) against 1.6 ms for the one
// layout: the per-step fit test costs about four and a half whole layouts,
// once, on the first entry into the guide's location.

#include "Benchmarks/Support/BenchGuard.h"
#include "Benchmarks/Support/BenchObjects.h"
#include "Benchmarks/Support/FontSceneWorld.h"
#include "Core/Source/GameObjects/StrategyGuide/StrategyGuide.h"
#include "Core/Source/GameObjects/StrategyGuide/StrategyGuideChapter.h"
#include "Core/Source/GameObjects/StrategyGuide/StrategyGuidePage.h"
#include "Core/Source/Widgets/DynamicLabel.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace zk;

constexpr int kGuideBenchSteps = 500;

using benchguard::MakeObject;

// Without a dictionary a step's text is its key.
std::string GuideBenchStep(int i) {
    return "Step " + std::to_string(i) + ": walk to the " + std::string(static_cast<size_t>(i % 7 + 3), 'o') +
           "ld gate and use the key.";
}

struct SGuideBenchWorld {
    SGuideBenchWorld() {
        if (!base.Ready()) return;
        CHierarchy& hierarchy = *base.hierarchy;
        guide = MakeObject<CStrategyGuide>(hierarchy, "Guide", base.scene);
        if (!guide) return;
        auto page = MakeObject<CStrategyGuidePage>(hierarchy, "Template", guide->GetObjectSelf());
        content = MakeObject<CDynamicLabel>(hierarchy, "Content", page->GetObjectSelf());
        content->SetFont("Default");
        content->SetLineSpacing(0.0f);
        content->SetWidth(400.0f);
        content->SetHeight(250.0f);
        content->SetVerticalAlign(EVerticalAlign::Top);
        page->m_ContentLabel = content;
        guide->m_TemplatePage = page;
        auto chapter = MakeObject<CStrategyGuideChapter>(hierarchy, "Chapter", guide->GetObjectSelf());
        for (int i = 0; i < kGuideBenchSteps; ++i) {
            chapter->m_ChapterSteps.push_back(GuideBenchStep(i));
            joined += (i == 0 ? "" : "\\n") + chapter->m_ChapterSteps.back();
        }
    }
    bool Ready() const { return base.Ready() && guide && content; }

    benchguard::CFontSceneWorld base{"zarnel-guide-pages-bench", "Default"};
    std::shared_ptr<CStrategyGuide> guide;
    std::shared_ptr<CDynamicLabel> content;
    std::string joined;
};

void BM_GuideBuildPages500(benchmark::State& state) {
    SGuideBenchWorld world;
    if (!benchguard::BenchExpect(state, world.Ready(), "no font, guide or label")) return;
    for (auto _ : state) {
        world.guide->BuildPages();
        benchmark::DoNotOptimize(world.guide->GetPages().data());
    }
    const size_t pages = world.guide->GetPages().size();
    benchguard::BenchExpect(state, pages > 1 && pages < kGuideBenchSteps, "the steps were not laid out into pages");
    state.counters["pages"] = static_cast<double>(pages);
    state.SetItemsProcessed(state.iterations() * kGuideBenchSteps);
}
BENCHMARK(BM_GuideBuildPages500)->Unit(benchmark::kMillisecond);

// The baseline: the 500 joined steps laid out once in the same label.
void BM_GuideOneLayoutOfTheJoinedText(benchmark::State& state) {
    SGuideBenchWorld world;
    if (!benchguard::BenchExpect(state, world.Ready(), "no font, guide or label")) return;
    unsigned lines = 0;
    for (auto _ : state) {
        world.content->SetTranslatedCaption(world.joined);
        lines = world.content->GetLineCount();
        world.content->Clear();
        benchmark::DoNotOptimize(lines);
    }
    benchguard::BenchExpect(state, lines >= kGuideBenchSteps, "the text was not laid out");
    state.counters["lines"] = static_cast<double>(lines);
    state.SetItemsProcessed(state.iterations() * kGuideBenchSteps);
}
BENCHMARK(BM_GuideOneLayoutOfTheJoinedText)->Unit(benchmark::kMillisecond);

}  // namespace

// The credits roll's costs, each against plain work in the same run:
//
// - Reading a credits text of 10,000 CR LF lines (styles H1, H2, P, IMG and
//   COPY in turn, short names and titles) into its records with
//   CCredits::ParseLines: the key cut at the semicolon, normalised and
//   looked up in the style table, the text cut at the carriage return.
//   Against splitting the same bytes on "\r\n" into a vector of strings.
// - Rebuilding a roll of 1,000 paragraph lines with CCredits::Show: the
//   1,000 old clones deleted, the template (a widget holding one label in
//   DejaVu Sans) copied 1,000 times through its hierarchy, each label given
//   its text and laid out for its line count, each clone sized and placed.
//   Against deleting 1,000 copies of the same template and making 1,000
//   new ones with zk::CloneObject alone, which is the least the rebuild
//   has to do.
//
// The roll's file lies in a game folder read through the engine's file
// system; labels are laid out in the root's font on the null back end.
//
// Release build (clang 14, -O3), this machine (shared with other builds,
// load 6-14), pinned to one core, medians of five and of seven: reading the
// 10,000 lines 0.95-1.04 ms against 0.44-0.50 ms for the plain split
// (about 2x: besides the same copies of the texts, each key is normalised
// and looked up among the five styles); the rebuild of 1,000 clones
// 54-57 ms against 50-52 ms for the deletions and copies alone (1.05x-1.15x:
// the copies through XML nodes are nearly all of it; the labels' texts,
// layouts and the stacking add about a tenth).

#include "Benchmarks/Support/BenchGuard.h"
#include "Benchmarks/Support/BenchObjects.h"
#include "Benchmarks/Support/FontGameFolder.h"
#include "Benchmarks/Support/NullRendererHost.h"
#include "Core/Source/GameObjects/Credits.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/HierarchyAndObjects/HierarchyClone.h"
#include "Core/Source/HierarchyAndObjects/HierarchyObject.h"
#include "Core/Source/Localization/LocaleSystem.h"
#include "Core/Source/Morl.h"
#include "Core/Source/RendererFactory.h"
#include "Core/Source/Widgets/BaseLabel.h"
#include "Core/Source/Widgets/Label.h"
#include "Core/Source/Widgets/TextAlignment.h"
#include "Tests/Support/Renderer/NullRenderer.h"

#include <benchmark/benchmark.h>

#include <cstddef>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace creditsbench {
namespace {

using namespace zk;
using benchguard::BenchExpect;
using benchguard::MakeObject;

constexpr int kCbParsedLines = 10000;
constexpr int kCbRolledLines = 1000;

// Ten thousand lines, the five styles in turn.
std::string CbCreditsText(int lines, const char* onlyStyle = nullptr) {
    static const char* const kStyles[] = {"H1", "H2", "P", "IMG", "COPY"};
    std::string text;
    for (int i = 0; i < lines; ++i) {
        const char* style = onlyStyle ? onlyStyle : kStyles[i % 5];
        text += style;
        text += std::string(style) == "IMG" ? ";credits/picture_" : ";Contributor number ";
        text += std::to_string(i);
        text += std::string(style) == "IMG" ? ".png\r\n" : "\r\n";
    }
    return text;
}

std::vector<std::string> CbSplitLines(const std::string& text) {
    std::vector<std::string> lines;
    size_t position = 0;
    while (position < text.size()) {
        size_t end = text.find("\r\n", position);
        if (end == std::string::npos) end = text.size();
        lines.push_back(text.substr(position, end - position));
        position = end + 2;
    }
    return lines;
}

void BM_CreditsParse10000(benchmark::State& state) {
    const std::string text = CbCreditsText(kCbParsedLines);
    CCredits parser;
    if (!BenchExpect(state, parser.ParseLines(text).size() == static_cast<size_t>(kCbParsedLines),
                     "the text did not give one record a line"))
        return;
    for (auto _ : state) {
        std::vector<CCredits::SLine> lines = parser.ParseLines(text);
        benchmark::DoNotOptimize(lines.data());
    }
    state.counters["lines"] = kCbParsedLines;
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_CreditsParse10000)->Unit(benchmark::kMicrosecond);

void BM_CreditsSplitOnLineEnds10000(benchmark::State& state) {
    const std::string text = CbCreditsText(kCbParsedLines);
    if (!BenchExpect(state, CbSplitLines(text).size() == static_cast<size_t>(kCbParsedLines),
                     "the split did not give one piece a line"))
        return;
    for (auto _ : state) {
        std::vector<std::string> lines = CbSplitLines(text);
        benchmark::DoNotOptimize(lines.data());
    }
    state.counters["lines"] = kCbParsedLines;
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_CreditsSplitOnLineEnds10000)->Unit(benchmark::kMicrosecond);

// A roll of 1,000 paragraphs over a template of one label, its file in a
// game folder, on the null back end with the root's font.
struct SCbRollWorld {
    benchguard::CFontGameFolder folder{"zarnel-credits-bench", "Default"};
    benchguard::CNullBenchHost host;
    CMorl root;
    // Texts show as written (none is a dictionary key).
    std::shared_ptr<ILocaleSystem> locale;
    std::shared_ptr<CHierarchy> hierarchy;
    std::shared_ptr<CWidget> line;
    std::shared_ptr<CCredits> credits;
    std::shared_ptr<CWidget> target;
    bool ready = false;

    SCbRollWorld() {
        if (!folder.Ready()) return;
        std::ofstream(folder.folder + "/credits.txt", std::ios::binary) << CbCreditsText(kCbRolledLines, "P");
        folder.files->Rescan(nullptr);
        locale = CreateLocaleSystem();
        SetLocaleSystem(locale);
        if (!root.LoadFontScriptFile("fonts.morlfont", "en", 1.0f, false, false)) return;
        SetRendererFactory(&ZarnelTest::CreateNullRendererOverEngineFiles);
        if (!CreateRenderer(&host, &root)) return;
        hierarchy = root.CreateHierarchy(false, false);
        line = MakeObject<CWidget>(*hierarchy, "Line", nullptr);
        std::shared_ptr<CLabel> label = line ? MakeObject<CLabel>(*hierarchy, "Text", line->GetObjectSelf()) : nullptr;
        credits = MakeObject<CCredits>(*hierarchy, "Credits", nullptr);
        target = MakeObject<CWidget>(*hierarchy, "Target", nullptr);
        if (!label || !credits || !target) return;
        line->SetHeight(40.0f);
        label->SetFont("Default");
        label->SetVerticalAlign(EVerticalAlign::Top);
        label->SetWidth(400.0f);
        label->SetHeight(20.0f);
        credits->m_Styles[CCredits::kP] = std::static_pointer_cast<CRttiClass>(line);
        credits->m_FileName = "credits.txt";
        ready = credits->Load() && credits->GetLines().size() == static_cast<size_t>(kCbRolledLines);
    }
    ~SCbRollWorld() {
        credits.reset();
        line.reset();
        target.reset();
        if (hierarchy) hierarchy->Finalize();
        hierarchy.reset();
        ReleaseRenderer();
        SetLocaleSystem(nullptr);
        locale.reset();
        folder.Release();
    }
    SCbRollWorld(const SCbRollWorld&) = delete;
    SCbRollWorld& operator=(const SCbRollWorld&) = delete;
};

void BM_CreditsRebuild1000(benchmark::State& state) {
    SCbRollWorld world;
    if (!BenchExpect(state, world.ready, "the roll's file or template is missing")) return;
    world.credits->Show();
    if (!BenchExpect(state, world.credits->GetChildCount() == static_cast<uint32_t>(kCbRolledLines),
                     "the rebuild did not make one clone a line"))
        return;
    for (auto _ : state) world.credits->Show();
    BenchExpect(state,
                world.credits->GetChildCount() == static_cast<uint32_t>(kCbRolledLines) &&
                    world.credits->GetHeight() > 40.0f * kCbRolledLines,
                "the last rebuild did not stack every clone");
    state.counters["clones"] = kCbRolledLines;
}
BENCHMARK(BM_CreditsRebuild1000)->Unit(benchmark::kMillisecond);

// Baseline: the old copies deleted and the template copied as often.
void BM_CreditsCloneTemplate1000(benchmark::State& state) {
    SCbRollWorld world;
    if (!BenchExpect(state, world.ready, "the roll's file or template is missing")) return;
    for (auto _ : state) {
        while (world.target->GetChildCount() > 0) world.hierarchy->DestroyObject(world.target->GetChild(0));
        for (int i = 0; i < kCbRolledLines; ++i)
            benchmark::DoNotOptimize(CloneObject<CWidget>(world.line, world.target));
    }
    BenchExpect(state, world.target->GetChildCount() == static_cast<uint32_t>(kCbRolledLines),
                "the copies did not all arrive");
    state.counters["clones"] = kCbRolledLines;
}
BENCHMARK(BM_CreditsCloneTemplate1000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace creditsbench

// Label layout against its raw parts, measured in the same run:
// BreakTextIntoLines on 1 MB of mixed UTF-8 (Latin, Cyrillic, Greek, CJK,
// Arabic, emoji) at width 400 in DejaVu Sans, against libunibreak's
// set_linebreaks_utf8 alone on the same bytes; and the relayout of 500
// labels whose dynamic dictionary key changed in one frame, against the same
// number of MeasureText calls on the same text.
//
// Release build, this machine (shared with other builds), medians of three in
// one run: BreakTextIntoLines 37 ms for the megabyte (27 MB/s, 28,587 lines)
// against 13 ms for set_linebreaks_utf8 alone (75 MB/s): 2.8 times, the rest
// being the font's pen positions of every byte and the wrapping; 500 labels
// relaid after their key changed 0.67 ms (1.3 us a label: the dictionary
// look-up, the hash, the line breaking, the drawable's text and placing)
// against 0.30 ms for 500 MeasureText calls.

#include "Benchmarks/Support/BenchGuard.h"
#include "Benchmarks/Support/FontGameFolder.h"
#include "Benchmarks/Support/NullRendererHost.h"
#include "Tests/Support/Renderer/NullRenderer.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/Localization/LocaleSystem.h"
#include "Core/Source/Morl.h"
#include "Core/Source/Objects/NonWideScene2D.h"
#include "Core/Source/RendererFactory.h"
#include "Core/Source/Services/Services.h"
#include "Core/Source/Widgets/BaseLabel.h"
#include "Core/Source/Widgets/LineBreaking.h"
#include "NewRenderer/Source/Interfaces/2D/GfxDrawables2D.h"
#include "NewRenderer/Source/Interfaces/Resources/GfxFontInterface.h"

#include <benchmark/benchmark.h>
#include <linebreak.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace zk;

constexpr int kLabels = 500;
constexpr float kWrapWidth = 400.0f;
constexpr size_t kTextBytes = 1 << 20;

// 1 MB of paragraphs in several scripts, each a few hundred bytes.
std::string MixedText() {
    const char* const pieces[] = {
        "The quick brown fox jumps over the lazy dog while the label wraps it. ",
        "\xD0\xA1\xD1\x8A\xD0\xB5\xD1\x88\xD1\x8C \xD0\xB6\xD0\xB5 \xD0\xB5\xD1\x89\xD1\x91 "
        "\xD1\x8D\xD1\x82\xD0\xB8\xD1\x85 \xD0\xBC\xD1\x8F\xD0\xB3\xD0\xBA\xD0\xB8\xD1\x85 ",
        "\xCE\xA4\xCE\xB1\xCF\x87\xCE\xAF\xCF\x83\xCF\x84\xCE\xB7 \xCE\xB1\xCE\xBB\xCF\x8E\xCF\x80\xCE\xB7\xCE\xBE ",
        "\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E\xE3\x81\xAE\xE6\x96\x87\xE7\xAB\xA0\xE3\x81\xAF\xE7\xA9\xBA\xE7\x99\xBD"
        "\xE3\x81\x8C\xE3\x81\xAA\xE3\x81\x84\xE3\x80\x82",
        "\xD8\xA7\xD9\x84\xD8\xB9\xD8\xB1\xD8\xA8\xD9\x8A\xD8\xA9 \xD9\x84\xD8\xBA\xD8\xA9 ",
        "\xF0\x9F\x98\x80 \xF0\x9F\x8E\x89 ",
    };
    std::string text;
    text.reserve(kTextBytes + 512);
    for (size_t i = 0; text.size() < kTextBytes; ++i) {
        text += pieces[i % std::size(pieces)];
        if (i % 7 == 6) text += '\n';
    }
    text.resize(kTextBytes);
    // Not cut inside a character.
    while (!text.empty() && (static_cast<unsigned char>(text.back()) & 0xC0) == 0x80) text.pop_back();
    if (!text.empty() && static_cast<unsigned char>(text.back()) >= 0xC0) text.pop_back();
    return text;
}

// A game folder with DejaVu Sans in a font script, the file system and a
// locale system over it, the null renderer and a hierarchy with a scene.
struct LabelBenchWorld {
    LabelBenchWorld() {
        if (!game.Ready()) return;
        locale = CreateLocaleSystem();
        locale->GetEditor()->ReplaceDictionary({{"POINTS", "0"}, {"SCORE", "Score: $(POINTS) points"}});
        SetLocaleSystem(locale);
        root.LoadFontScriptFile("fonts.morlfont", "en", 1.0f, false, false);
        SetRendererFactory(&ZarnelTest::CreateNullRendererOverEngineFiles);
        CreateRenderer(&host, &root);
        font = root.GetFont("Sans");
        hierarchy = root.CreateHierarchy(false, false);
        scene = hierarchy->CreateObject(CNonWideScene2D::GetStaticTypeInfo(), "Scene", hierarchy->GetRoot());
    }
    ~LabelBenchWorld() {
        labels.clear();
        if (hierarchy) hierarchy->Finalize();
        hierarchy.reset();
        font.reset();
        ReleaseRenderer();
        SetLocaleSystem(nullptr);
        game.Release();
    }
    void AddDynamicLabels(int count) {
        for (int i = 0; i < count; ++i) {
            CHierarchyObject* made = CHierarchyObject::From(
                hierarchy->CreateObject(CBaseLabel::GetStaticTypeInfo(), "Label" + std::to_string(i), scene));
            auto label = made ? rtti_pointer_cast<CBaseLabel>(made->GetSelf()) : nullptr;
            if (!label) continue;
            label->SetFont("Sans");
            label->SetWidth(kWrapWidth);
            label->SetVerticalAlign(EVerticalAlign::Top);
            label->SetCaption("SCORE");
            label->Update(0.0f);
            labels.push_back(label.get());
        }
    }

    benchguard::CNullBenchHost host;
    benchguard::CFontGameFolder game{"zarnel-label-bench", "Sans"};
    std::shared_ptr<ILocaleSystem> locale;
    CMorl root;
    std::shared_ptr<IGfxFont> font;
    std::shared_ptr<CHierarchy> hierarchy;
    HierarchyObjectPtr scene;
    std::vector<CBaseLabel*> labels;
};

void BM_BreakTextIntoLines1MB(benchmark::State& state) {
    LabelBenchWorld world;
    const std::string text = MixedText();
    std::vector<std::string> lines;
    std::vector<uint32_t> starts;
    if (!benchguard::BenchExpect(state, world.font != nullptr, "the font Sans was not made")) return;
    for (auto _ : state) {
        BreakTextIntoLines(text, kWrapWidth, world.font.get(), true, lines, starts);
        benchmark::DoNotOptimize(lines.data());
    }
    // A megabyte wrapped at 400 units makes tens of thousands of lines.
    benchguard::BenchExpect(state, lines.size() > 10000 && starts.size() == lines.size(),
                            "the megabyte was not broken into its lines");
    state.counters["lines"] = static_cast<double>(lines.size());
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_BreakTextIntoLines1MB)->Unit(benchmark::kMillisecond);

void BM_SetLinebreaksUtf8Alone1MB(benchmark::State& state) {
    init_linebreak();
    const std::string text = MixedText();
    std::vector<char> classes(text.size());
    for (auto _ : state) {
        set_linebreaks_utf8(reinterpret_cast<const utf8_t*>(text.data()), text.size(), "en", classes.data());
        benchmark::DoNotOptimize(classes.data());
    }
    // The vector starts as all "must break"; the text has break chances and
    // multi-byte characters.
    size_t allowed = 0, inside = 0;
    for (const char c : classes) {
        allowed += c == LINEBREAK_ALLOWBREAK ? 1 : 0;
        inside += c == LINEBREAK_INSIDEACHAR ? 1 : 0;
    }
    benchguard::BenchExpect(state, allowed > 10000 && inside > 10000,
                            "the line-break classes of the megabyte were not written");
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_SetLinebreaksUtf8Alone1MB)->Unit(benchmark::kMillisecond);

void BM_Relayout500LabelsAfterADynamicKeyChanged(benchmark::State& state) {
    LabelBenchWorld world;
    world.AddDynamicLabels(kLabels);
    int value = 0;
    int64_t relaid = 0;
    for (auto _ : state) {
        world.locale->GetEditor()->SetKey("POINTS", std::to_string(++value));
        for (CBaseLabel* label : world.labels) label->Update(1.0f / 60.0f);
    }
    // Each label took the new text.
    const std::string expected = "Score: " + std::to_string(value) + " points";
    for (CBaseLabel* label : world.labels)
        if (!label->GetLines().empty() && label->GetLines()[0]->GetText() == expected) ++relaid;
    benchguard::BenchExpect(state, world.labels.size() == kLabels && relaid == kLabels,
                            "not every one of the 500 labels took the changed text");
    state.counters["labels_with_new_text"] = static_cast<double>(relaid);
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(world.labels.size()));
}
BENCHMARK(BM_Relayout500LabelsAfterADynamicKeyChanged)->Unit(benchmark::kMicrosecond);

void BM_MeasureText500(benchmark::State& state) {
    LabelBenchWorld world;
    if (!benchguard::BenchExpect(state, world.font != nullptr, "the font Sans was not made")) return;
    int value = 0;
    float width = 0.0f;
    for (auto _ : state) {
        const std::string text = "Score: " + std::to_string(++value) + " points";
        for (int i = 0; i < kLabels; ++i) {
            float top = 0.0f, bottom = 0.0f;
            benchmark::DoNotOptimize(width = world.font->MeasureText(text, top, bottom));
        }
    }
    benchguard::BenchExpect(state, width > 0.0f, "the measured text has no width");
    state.SetItemsProcessed(state.iterations() * kLabels);
}
BENCHMARK(BM_MeasureText500)->Unit(benchmark::kMicrosecond);

}  // namespace

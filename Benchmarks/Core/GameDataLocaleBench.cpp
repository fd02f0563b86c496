// Text lookups of the locale system on a 20,000-key dictionary: plain texts
// and texts with "$(...)" references (expanded once, then served from the
// expansion), and the first lookup after a change (which expands again).
// Baseline: std::map<std::string, std::string>::find of the same keys.

#include "Benchmarks/Support/BenchGuard.h"
#include "Core/Source/Localization/LocaleSystem.h"

#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

namespace {

constexpr int kKeyCount = 20000;

std::string Key(int i) { return "TEXT_KEY_" + std::to_string(i); }

// Every tenth key refers to two others.
zk::LocaleTextMap MakeTexts() {
    zk::LocaleTextMap texts;
    for (int i = 0; i < kKeyCount; ++i) {
        if (i % 10 == 0 && i + 2 < kKeyCount)
            texts[Key(i)] = "Use $(" + Key(i + 1) + ") with $(" + Key(i + 2) + ") now";
        else
            texts[Key(i)] = "Plain text number " + std::to_string(i) + " of the dictionary";
    }
    return texts;
}

struct Dictionary {
    Dictionary() {
        system = zk::CreateLocaleSystem();
        system->GetEditor()->ReplaceDictionary(MakeTexts());
        for (int i = 0; i < kKeyCount; ++i) {
            (i % 10 == 0 && i + 2 < kKeyCount ? referenceKeys : plainKeys).push_back(Key(i));
        }
        // Expand everything once, as a running game has.
        std::unordered_set<uint32_t> used;
        system->GetUsedCharacters(used);
    }
    std::shared_ptr<zk::ILocaleSystem> system;
    std::vector<std::string> plainKeys;
    std::vector<std::string> referenceKeys;
};

Dictionary& Shared() {
    static Dictionary dictionary;
    return dictionary;
}

std::string PlainText(int i) { return "Plain text number " + std::to_string(i) + " of the dictionary"; }

// The text a key of the dictionary translates to, its references expanded.
std::string ExpectedText(const std::string& key) {
    const int i = std::stoi(key.substr(Key(0).size() - 1));
    if (i % 10 == 0 && i + 2 < kKeyCount) return "Use " + PlainText(i + 1) + " with " + PlainText(i + 2) + " now";
    return PlainText(i);
}

void BM_LocaleTranslatePlain(benchmark::State& state) {
    Dictionary& d = Shared();
    std::string out;
    size_t i = 0;
    for (auto _ : state) {
        d.system->Translate(d.plainKeys[i++ % d.plainKeys.size()], out);
        benchmark::DoNotOptimize(out.data());
    }
    benchguard::BenchExpect(state, i > 0 && out == ExpectedText(d.plainKeys[(i - 1) % d.plainKeys.size()]),
                            "the last plain key did not translate to its text");
}
BENCHMARK(BM_LocaleTranslatePlain);

void BM_LocaleTranslateWithReferences(benchmark::State& state) {
    Dictionary& d = Shared();
    std::string out;
    size_t i = 0;
    for (auto _ : state) {
        d.system->Translate(d.referenceKeys[i++ % d.referenceKeys.size()], out);
        benchmark::DoNotOptimize(out.data());
    }
    benchguard::BenchExpect(state, i > 0 && out == ExpectedText(d.referenceKeys[(i - 1) % d.referenceKeys.size()]),
                            "the last key with references did not translate to its expanded text");
}
BENCHMARK(BM_LocaleTranslateWithReferences);

// After a change every text with references is expanded again on its next
// lookup: the cost a dictionary edit puts on the following frames.
void BM_LocaleExpandAfterChange(benchmark::State& state) {
    Dictionary& d = Shared();
    std::string out;
    for (auto _ : state) {
        state.PauseTiming();
        d.system->GetEditor()->SetKey("EDITED", "x");
        state.ResumeTiming();
        for (const std::string& key : d.referenceKeys) d.system->Translate(key, out);
        benchmark::DoNotOptimize(out.data());
    }
    benchguard::BenchExpect(state, !d.referenceKeys.empty() && out == ExpectedText(d.referenceKeys.back()),
                            "the texts with references were not expanded again after the change");
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(d.referenceKeys.size()));
}
BENCHMARK(BM_LocaleExpandAfterChange)->Unit(benchmark::kMicrosecond);

void BM_LocaleExpandTextInline(benchmark::State& state) {
    Dictionary& d = Shared();
    const std::string text = "Hello $(" + Key(5) + ") and $(json:absent)";
    std::string expanded;
    for (auto _ : state) {
        expanded = d.system->ExpandText(text);
        benchmark::DoNotOptimize(expanded.data());
    }
    const std::string known = "Hello " + PlainText(5) + " and ";
    benchguard::BenchExpect(state, expanded.size() > known.size() && expanded.compare(0, known.size(), known) == 0,
                            "the inline text did not expand its dictionary reference");
}
BENCHMARK(BM_LocaleExpandTextInline);

// Baseline: a plain ordered map of the same texts.
void BM_StdMapFindBaseline(benchmark::State& state) {
    const zk::LocaleTextMap texts = MakeTexts();
    Dictionary& d = Shared();
    std::string out;
    size_t i = 0;
    for (auto _ : state) {
        auto found = texts.find(d.plainKeys[i++ % d.plainKeys.size()]);
        out = found->second;
        benchmark::DoNotOptimize(out.data());
    }
    benchguard::BenchExpect(state, i > 0 && out == ExpectedText(d.plainKeys[(i - 1) % d.plainKeys.size()]),
                            "the map did not find the last key's text");
}
BENCHMARK(BM_StdMapFindBaseline);

}  // namespace

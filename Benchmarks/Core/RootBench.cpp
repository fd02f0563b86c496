// The engine root's hot services against the raw library doing the same
// work: identity look-ups in the object registry against an unordered_map of
// identities to weak pointers; a regular expression compiled per call (the
// service's contract) against a precompiled PCRE2 match; the engine's
// formatting against snprintf; matrix-from-text against a strtof loop.

#include "Benchmarks/Support/BenchGuard.h"
#include "Core/Source/Morl.h"
#include "Core/Source/RTTI/RttiClass.h"
#include "Core/Source/Services/Regex.h"
#include "ZarnelKernel/Source/Utilities/ValueFormat.h"
#include "ZarnelKernel/Source/Utilities/ValueParse.h"

#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <unordered_map>
#include <vector>

namespace {

using namespace zk;

constexpr uint32_t kObjects = 100000;

class CBenchObject : public CRttiClass {
public:
    explicit CBenchObject(const MORL_GUID& id) { m_Guid = id; }
};

std::vector<MORL_GUID> MakeIds() {
    std::vector<MORL_GUID> ids;
    for (uint32_t i = 0; i < kObjects; ++i) ids.push_back(NewGuid());
    return ids;
}

void BM_FindObjectById(benchmark::State& state) {
    CMorl root;
    const std::vector<MORL_GUID> ids = MakeIds();
    std::vector<std::shared_ptr<CRttiClass>> objects;
    for (const MORL_GUID& id : ids) {
        objects.push_back(std::make_shared<CBenchObject>(id));
        root.RegisterObject(objects.back());
    }
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(root.FindObjectById(ids[i]));
        i = (i + 7919) % kObjects;
    }
    benchguard::BenchExpect(state,
                            root.FindObjectById(ids[i]) == objects[i] && root.FindObjectById(ids[0]) == objects[0],
                            "the registry did not find the registered objects");
}
BENCHMARK(BM_FindObjectById);

// Baseline: the same identities in a plain hash map, without the lock.
void BM_UnorderedMapWeakLookup(benchmark::State& state) {
    const std::vector<MORL_GUID> ids = MakeIds();
    std::vector<std::shared_ptr<CRttiClass>> objects;
    std::unordered_map<MORL_GUID, std::weak_ptr<CRttiClass>, GuidHasher> map;
    for (const MORL_GUID& id : ids) {
        objects.push_back(std::make_shared<CBenchObject>(id));
        map[id] = objects.back();
    }
    size_t i = 0;
    for (auto _ : state) {
        auto it = map.find(ids[i]);
        benchmark::DoNotOptimize(it == map.end() ? std::shared_ptr<CRttiClass>() : it->second.lock());
        i = (i + 7919) % kObjects;
    }
    auto found = map.find(ids[i]);
    benchguard::BenchExpect(state, found != map.end() && found->second.lock() == objects[i],
                            "the map did not find the objects");
}
BENCHMARK(BM_UnorderedMapWeakLookup);

const char kPattern[] = "[Ff][Oo][Nn][Tt]_.*\\.vozi";
const char kSubject[] = "data/fonts/font_arial_regular_768.vozi";

void BM_RegexMatchCompiledPerCall(benchmark::State& state) {
    const std::string pattern = kPattern;
    const std::string text = kSubject;
    for (auto _ : state) benchmark::DoNotOptimize(RegexMatch(pattern, text));
    benchguard::BenchExpect(state, RegexMatch(pattern, text), "the pattern did not match the font file name");
}
BENCHMARK(BM_RegexMatchCompiledPerCall);

// Baseline: the pattern compiled once, only the match per iteration.
void BM_Pcre2PrecompiledMatch(benchmark::State& state) {
    int error = 0;
    PCRE2_SIZE offset = 0;
    pcre2_code* code =
        pcre2_compile(reinterpret_cast<PCRE2_SPTR>(kPattern), PCRE2_ZERO_TERMINATED, 0, &error, &offset, nullptr);
    pcre2_match_data* data = pcre2_match_data_create_from_pattern(code, nullptr);
    const std::string text = kSubject;
    for (auto _ : state)
        benchmark::DoNotOptimize(
            pcre2_match(code, reinterpret_cast<PCRE2_SPTR>(text.data()), text.size(), 0, 0, data, nullptr) > 0);
    benchguard::BenchExpect(
        state,
        code && pcre2_match(code, reinterpret_cast<PCRE2_SPTR>(text.data()), text.size(), 0, 0, data, nullptr) > 0,
        "the precompiled pattern did not match the font file name");
    pcre2_match_data_free(data);
    pcre2_code_free(code);
}
BENCHMARK(BM_Pcre2PrecompiledMatch);

void BM_EngineFormat(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(Format("%s %d: %g:%g", "Game event", 42, 1.5, -2.25));
    benchguard::BenchExpect(state, Format("%s %d: %g:%g", "Game event", 42, 1.5, -2.25) == "Game event 42: 1.5:-2.25",
                            "the engine's formatting did not give the expected text");
}
BENCHMARK(BM_EngineFormat);

// Baseline: snprintf into a stack buffer and one string made from it.
void BM_Snprintf(benchmark::State& state) {
    for (auto _ : state) {
        char buffer[1024];
        const int length = std::snprintf(buffer, sizeof(buffer), "%s %d: %g:%g", "Game event", 42, 1.5, -2.25);
        benchmark::DoNotOptimize(std::string(buffer, static_cast<size_t>(length)));
    }
    char buffer[1024];
    const int length = std::snprintf(buffer, sizeof(buffer), "%s %d: %g:%g", "Game event", 42, 1.5, -2.25);
    benchguard::BenchExpect(state, std::string(buffer, static_cast<size_t>(length)) == "Game event 42: 1.5:-2.25",
                            "snprintf did not give the expected text");
}
BENCHMARK(BM_Snprintf);

matrix4 MatrixValues() {
    matrix4 m;
    for (int i = 0; i < 16; ++i) m.m[i] = float(i) * 0.37f - 2.5f;
    return m;
}

std::string MatrixText() { return Matrix4ToString(MatrixValues()); }

// Whether a parsed matrix gives back the written values (to the text's precision).
bool MatrixReadBack(const matrix4& parsed) {
    const matrix4 written = MatrixValues();
    for (int i = 0; i < 16; ++i)
        if (std::fabs(parsed.m[i] - written.m[i]) > 1e-4f) return false;
    return true;
}

// Sixteen strtof calls stepping over the separators.
matrix4 ParseWithStrtof(const std::string& text) {
    matrix4 m;
    const char* cursor = text.c_str();
    for (int i = 0; i < 16; ++i) {
        char* end = nullptr;
        m.m[i] = std::strtof(cursor, &end);
        cursor = *end == ':' ? end + 1 : end;
    }
    return m;
}

void BM_StringToMatrix4(benchmark::State& state) {
    const std::string text = MatrixText();
    for (auto _ : state) benchmark::DoNotOptimize(StringToMatrix4(text));
    benchguard::BenchExpect(state, MatrixReadBack(StringToMatrix4(text)),
                            "the matrix read back differs from the written one");
}
BENCHMARK(BM_StringToMatrix4);

// Baseline: sixteen strtof calls stepping over the separators.
void BM_StrtofLoop(benchmark::State& state) {
    const std::string text = MatrixText();
    for (auto _ : state) {
        matrix4 m = ParseWithStrtof(text);
        benchmark::DoNotOptimize(m);
    }
    benchguard::BenchExpect(state, MatrixReadBack(ParseWithStrtof(text)),
                            "the matrix read back differs from the written one");
}
BENCHMARK(BM_StrtofLoop);

}  // namespace

#include "Benchmarks/Support/BenchGuard.h"
#include "ZarnelKernel/Source/Utilities/TextHash.h"
#include "ZarnelKernel/Source/Utilities/TextUtils.h"

#include <benchmark/benchmark.h>
#include <xxhash.h>

#include <cctype>
#include <functional>
#include <string>
#include <string_view>

static std::string MakeAsciiText(size_t size) {
    static const char kWords[] = "Data/Scenes/Level_03/Props/OldLantern.png ";
    std::string text;
    while (text.size() < size) text += kWords;
    text.resize(size);
    return text;
}

// Plain 32-bit FNV-1a; on ASCII text the sign extension of the engine's form
// changes nothing.
static uint32_t PlainFnv1a(const std::string& text) {
    uint32_t hash = 0x811C9DC5u;
    for (unsigned char c : text) hash = (hash ^ c) * 0x01000193u;
    return hash;
}

// The accented text of the case-mapping benchmark, in capitals or in small
// letters.
static std::string AccentedText(bool lower) {
    std::string text;
    while (text.size() < 1024)
        text += lower ? "\xC5\xBElu\xC5\xA5ou\xC4\x8Dk\xC3\xBD k\xC5\xAF\xC5\x88 "
                      : "\xC5\xBDLU\xC5\xA4OU\xC4\x8CK\xC3\x9D K\xC5\xAE\xC5\x87 ";
    return text;
}

// String hash of look-up keys: FNV-1a against the standard library's hash.
static void BM_HashString(benchmark::State& state) {
    const std::string text = MakeAsciiText(static_cast<size_t>(state.range(0)));
    uint32_t hash = 0;
    for (auto _ : state) {
        hash = zk::HashString(text.c_str());
        benchmark::DoNotOptimize(hash);
    }
    benchguard::BenchExpect(state, hash == PlainFnv1a(text), "the hash is not the text's FNV-1a");
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * state.range(0));
}
BENCHMARK(BM_HashString)->Arg(16)->Arg(64)->Arg(1024);

static void BM_StdHashStringView(benchmark::State& state) {
    const std::string text = MakeAsciiText(static_cast<size_t>(state.range(0)));
    const std::hash<std::string_view> hasher;
    size_t hash = 0;
    for (auto _ : state) {
        hash = hasher(std::string_view(text));
        benchmark::DoNotOptimize(hash);
    }
    benchguard::BenchExpect(state, hash == std::hash<std::string>()(text) && hash != hasher(std::string_view("x")),
                            "the hash is not the text's");
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * state.range(0));
}
BENCHMARK(BM_StdHashStringView)->Arg(16)->Arg(64)->Arg(1024);

// Streaming text hash against the library's one-shot call.
static void BM_TextHash(benchmark::State& state) {
    const std::string text = MakeAsciiText(static_cast<size_t>(state.range(0)));
    uint32_t result = 0;
    for (auto _ : state) {
        zk::TextHash hash;
        hash.Update(text.data(), text.size());
        result = hash.Finish();
        benchmark::DoNotOptimize(result);
    }
    benchguard::BenchExpect(state, result == XXH32(text.data(), text.size(), zk::TextHash::kSeed),
                            "the streaming hash differs from the library's one-shot hash");
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * state.range(0));
}
BENCHMARK(BM_TextHash)->Arg(16)->Arg(256)->Arg(4096);

static void BM_Xxh32OneShot(benchmark::State& state) {
    const std::string text = MakeAsciiText(static_cast<size_t>(state.range(0)));
    uint32_t result = 0;
    for (auto _ : state) {
        result = XXH32(text.data(), text.size(), zk::TextHash::kSeed);
        benchmark::DoNotOptimize(result);
    }
    zk::TextHash streaming;
    streaming.Update(text.data(), text.size());
    benchguard::BenchExpect(state, result == streaming.Finish(), "the library's hash differs from the streaming hash");
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * state.range(0));
}
BENCHMARK(BM_Xxh32OneShot)->Arg(16)->Arg(256)->Arg(4096);

// UTF-8 case mapping against a plain ASCII loop, on ASCII text and on text
// with accented letters.
static void BM_ToLowerUtf8(benchmark::State& state) {
    const std::string text = MakeAsciiText(1024);
    std::string lower;
    for (auto _ : state) {
        lower = zk::ToLower(text);
        benchmark::DoNotOptimize(lower);
    }
    std::string expected = text;
    for (char& c : expected) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    benchguard::BenchExpect(state, lower == expected && lower != text, "the text was not put in small letters");
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * 1024);
}
BENCHMARK(BM_ToLowerUtf8);

static void BM_ToLowerAsciiLoop(benchmark::State& state) {
    const std::string text = MakeAsciiText(1024);
    std::string last;
    for (auto _ : state) {
        std::string lower(text.size(), '\0');
        for (size_t i = 0; i < text.size(); ++i) {
            lower[i] = static_cast<char>(std::tolower(static_cast<unsigned char>(text[i])));
        }
        benchmark::DoNotOptimize(lower);
        last.swap(lower);
    }
    benchguard::BenchExpect(state, last == zk::ToLower(text) && last != text, "the text was not put in small letters");
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * 1024);
}
BENCHMARK(BM_ToLowerAsciiLoop);

static void BM_ToLowerUtf8Accented(benchmark::State& state) {
    const std::string text = AccentedText(false);
    std::string lower;
    for (auto _ : state) {
        lower = zk::ToLower(text);
        benchmark::DoNotOptimize(lower);
    }
    benchguard::BenchExpect(state, lower == AccentedText(true) && lower != text,
                            "the accented text was not put in small letters");
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_ToLowerUtf8Accented);

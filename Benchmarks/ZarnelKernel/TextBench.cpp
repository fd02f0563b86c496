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

// String hash of look-up keys: FNV-1a against the standard library's hash.
static void BM_HashString(benchmark::State& state) {
    const std::string text = MakeAsciiText(static_cast<size_t>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(zk::HashString(text.c_str()));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * state.range(0));
}
BENCHMARK(BM_HashString)->Arg(16)->Arg(64)->Arg(1024);

static void BM_StdHashStringView(benchmark::State& state) {
    const std::string text = MakeAsciiText(static_cast<size_t>(state.range(0)));
    const std::hash<std::string_view> hasher;
    for (auto _ : state) benchmark::DoNotOptimize(hasher(std::string_view(text)));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * state.range(0));
}
BENCHMARK(BM_StdHashStringView)->Arg(16)->Arg(64)->Arg(1024);

// Streaming text hash against the library's one-shot call.
static void BM_TextHash(benchmark::State& state) {
    const std::string text = MakeAsciiText(static_cast<size_t>(state.range(0)));
    for (auto _ : state) {
        zk::TextHash hash;
        hash.Update(text.data(), text.size());
        benchmark::DoNotOptimize(hash.Finish());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * state.range(0));
}
BENCHMARK(BM_TextHash)->Arg(16)->Arg(256)->Arg(4096);

static void BM_Xxh32OneShot(benchmark::State& state) {
    const std::string text = MakeAsciiText(static_cast<size_t>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(XXH32(text.data(), text.size(), zk::TextHash::kSeed));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * state.range(0));
}
BENCHMARK(BM_Xxh32OneShot)->Arg(16)->Arg(256)->Arg(4096);

// UTF-8 case mapping against a plain ASCII loop, on ASCII text and on text
// with accented letters.
static void BM_ToLowerUtf8(benchmark::State& state) {
    const std::string text = MakeAsciiText(1024);
    for (auto _ : state) benchmark::DoNotOptimize(zk::ToLower(text));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * 1024);
}
BENCHMARK(BM_ToLowerUtf8);

static void BM_ToLowerAsciiLoop(benchmark::State& state) {
    const std::string text = MakeAsciiText(1024);
    for (auto _ : state) {
        std::string lower(text.size(), '\0');
        for (size_t i = 0; i < text.size(); ++i) {
            lower[i] = static_cast<char>(std::tolower(static_cast<unsigned char>(text[i])));
        }
        benchmark::DoNotOptimize(lower);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * 1024);
}
BENCHMARK(BM_ToLowerAsciiLoop);

static void BM_ToLowerUtf8Accented(benchmark::State& state) {
    std::string text;
    while (text.size() < 1024) text += "\xC5\xBDLU\xC5\xA4OU\xC4\x8CK\xC3\x9D K\xC5\xAE\xC5\x87 ";
    for (auto _ : state) benchmark::DoNotOptimize(zk::ToLower(text));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_ToLowerUtf8Accented);

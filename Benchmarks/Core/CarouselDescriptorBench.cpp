// The carousel's remote descriptor read: size and nesting caps, parse,
// structural checks, the salted checksum over the re-serialised content and
// the element records, in MB/s of document text; against a raw picojson
// parse plus a raw SHA-1 of the same bytes, in the same run.

#include "Core/Source/JSON/PicoJson.h"
#include "Core/Source/Widgets/Rotor2Descriptor.h"
#include "ZarnelKernel/Source/Utilities/Sha1.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

const std::string kCdbSalt = "{11111111-2222-3333-4444-555555555555}";

// A signed remote document of the given number of elements.
std::string CdbDocument(int elements) {
    std::string content = "{\"elements\":[";
    for (int i = 0; i < elements; ++i) {
        if (i) content += ",";
        const std::string n = std::to_string(i);
        content += "{\"excludedMarkets\":[\"jp\"],\"id\":\"game" + n + "\",\"link\":\"https://example.org/g" + n +
                   "\",\"locale\":{\"de\":{\"subtitle\":\"Untertitel " + n + "\",\"title\":\"Spiel " + n +
                   "\"},\"en\":{\"subtitle\":\"Subtitle " + n + "\",\"title\":\"Game " + n +
                   "\"}},\"priceDrop\":\"30\",\"tags\":[\"sale\",\"new\"]}";
    }
    content += "],\"maxVisible\":8}";
    picojson::value parsed;
    picojson::parse(parsed, content);
    return "{\"checksum\":\"" + zk::ComputeRotor2Checksum(parsed, kCdbSalt) + "\",\"content\":" + content + "}";
}

void BM_CarouselDescriptorParseAndChecksum(benchmark::State& state) {
    const std::string text = CdbDocument(static_cast<int>(state.range(0)));
    zk::SRotor2ParseContext context;
    context.path = "/Bench/Carousel";
    context.salt = kCdbSalt;
    for (auto _ : state) {
        zk::SRotor2ParseResult result;
        const bool ok = zk::ParseRotor2Descriptor(text, true, context, result);
        if (!ok || result.records.size() != static_cast<size_t>(state.range(0))) state.SkipWithError("not parsed");
        benchmark::DoNotOptimize(result);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_CarouselDescriptorParseAndChecksum)->Arg(16)->Arg(256);

void BM_CarouselDescriptorRawPicojsonAndSha1(benchmark::State& state) {
    const std::string text = CdbDocument(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        picojson::value root;
        const std::string error = picojson::parse(root, text);
        zk::Sha1 digest;
        digest.Update(text.data(), text.size());
        digest.Final();
        benchmark::DoNotOptimize(root);
        benchmark::DoNotOptimize(digest.Digest());
        if (!error.empty()) state.SkipWithError("not parsed");
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_CarouselDescriptorRawPicojsonAndSha1)->Arg(16)->Arg(256);

}  // namespace

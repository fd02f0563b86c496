// The file system's name look-up and packaged reads against their plain
// baselines:
// - look-up of 20,000 registered names in the file map, with the name in its
//   registered letter case and in another case, against a
//   std::unordered_map keyed by lower-cased names (which must lower-case
//   the query the same way);
// - reading a 1 MB file from a package (plain and scrambled) against fread
//   of the same bytes from a loose file.

#include "Core/Source/Config/Config.h"
#include "Core/Source/FileSystem/FileMap.h"
#include "Core/Source/FileSystem/FileSystem.h"
#include "Core/Source/FileSystem/PackageCreator.h"
#include "ZarnelKernel/Source/IO/MemoryStream.h"

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <unordered_map>
#include <vector>

namespace {

constexpr int kFileCount = 20000;
constexpr uint32_t kReadSize = 1u << 20;

std::string FileName(int i) { return "Texture_" + std::to_string(i * 7919 % 100003) + "_Frame.PNG"; }

std::string LowerAscii(std::string text) {
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return text;
}

std::string UpperAscii(std::string text) {
    for (char& c : text)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return text;
}

// Query lists: every registered name in a shuffled order, as registered or
// in upper case.
std::vector<std::string> Queries(bool otherCase) {
    std::vector<std::string> names;
    for (int i = 0; i < kFileCount; ++i) {
        const std::string name = FileName(i * 4111 % kFileCount);
        names.push_back(otherCase ? UpperAscii(name) : name);
    }
    return names;
}

const zk::CFileMap& SharedMap() {
    static zk::CFileMap* map = [] {
        auto* made = new zk::CFileMap();
        for (int i = 0; i < kFileCount; ++i) made->Add("Data/Sub/" + FileName(i), i, nullptr, 0);
        return made;
    }();
    return *map;
}

void BM_FileMapLookup(benchmark::State& state) {
    const zk::CFileMap& map = SharedMap();
    const std::vector<std::string> queries = Queries(state.range(0) != 0);
    size_t found = 0;
    for (auto _ : state)
        for (const std::string& name : queries) found += map.Find(name) != nullptr;
    if (found != queries.size() * state.iterations()) state.SkipWithError("a name was not found");
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * queries.size()));
}
BENCHMARK(BM_FileMapLookup)->ArgName("otherCase")->Arg(0)->Arg(1);

// Baseline: the standard hash map keyed by lower-cased names.
void BM_UnorderedMapLookup(benchmark::State& state) {
    std::unordered_map<std::string, uint32_t> map;
    for (int i = 0; i < kFileCount; ++i) map.emplace(LowerAscii(FileName(i)), i);
    const std::vector<std::string> queries = Queries(state.range(0) != 0);
    size_t found = 0;
    for (auto _ : state)
        for (const std::string& name : queries) found += map.count(LowerAscii(name));
    if (found != queries.size() * state.iterations()) state.SkipWithError("a name was not found");
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * queries.size()));
}
BENCHMARK(BM_UnorderedMapLookup)->ArgName("otherCase")->Arg(0)->Arg(1);

struct ReadFixture {
    std::string folder;
    std::string bytes;
    ReadFixture() {
        folder = (std::filesystem::temp_directory_path() / ("zarnel-fs-bench-" + std::to_string(getpid()))).string();
        std::filesystem::create_directories(folder);
        bytes.resize(kReadSize);
        uint32_t state = 12345;
        for (char& c : bytes) c = static_cast<char>((state = state * 1664525u + 1013904223u) >> 24);
        std::FILE* loose = std::fopen((folder + "/loose.bin").c_str(), "wb");
        std::fwrite(bytes.data(), 1, bytes.size(), loose);
        std::fclose(loose);
        for (const bool scrambled : {false, true}) {
            zk::CPackageCreator creator(folder + (scrambled ? "/scrambled" : "/plain"), "", scrambled, true);
            creator.AddFile(zk::MemoryStream::Create(bytes.data(), kReadSize, false, false, "big.bin"));
            creator.SavePackage();
        }
    }
    ~ReadFixture() {
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
};

ReadFixture& Fixture() {
    static ReadFixture fixture;
    return fixture;
}

void BM_PackagedRead1MB(benchmark::State& state) {
    ReadFixture& fixture = Fixture();
    zk::CFileSystem fs(std::make_shared<zk::CConfig>("/nonexistent-zarnel-folder/none"));
    if (!fs.LoadPackage(fixture.folder + (state.range(0) ? "/scrambled" : "/plain"), false)) {
        state.SkipWithError("package did not mount");
        return;
    }
    std::vector<char> buffer(kReadSize);
    for (auto _ : state) {
        std::shared_ptr<zk::IStreamReader> reader = fs.ReadStream("big.bin");
        if (reader->GetStream()->Read(buffer.data(), kReadSize) != kReadSize) state.SkipWithError("short read");
        benchmark::DoNotOptimize(buffer.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * kReadSize);
}
BENCHMARK(BM_PackagedRead1MB)->ArgName("scrambled")->Arg(0)->Arg(1);

// Baseline: fopen and fread of the same bytes as a loose file.
void BM_LooseFread1MB(benchmark::State& state) {
    ReadFixture& fixture = Fixture();
    const std::string path = fixture.folder + "/loose.bin";
    std::vector<char> buffer(kReadSize);
    for (auto _ : state) {
        std::FILE* file = std::fopen(path.c_str(), "rb");
        if (!file || std::fread(buffer.data(), 1, kReadSize, file) != kReadSize) state.SkipWithError("short read");
        if (file) std::fclose(file);
        benchmark::DoNotOptimize(buffer.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * kReadSize);
}
BENCHMARK(BM_LooseFread1MB);

}  // namespace

// Loading a lip-sync pair (a character of twelve mouths and a line of 120
// phonemes) through the file system, from its binary twins and from its text
// forms (the character's list and the line's XML), against fopen and fread
// of the two twins' bytes.

#include "Core/Source/Config/Config.h"
#include "Core/Source/FileSystem/FileSystem.h"
#include "Core/Source/Services/Services.h"
#include "Core/Source/Widgets/Lipsync.h"

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace {

constexpr const char* kLipsyncBenchMouths[] = {"A", "E", "I", "O", "U", "MBP", "FV", "L", "WQ", "etc", "rest", "x"};
constexpr int kLipsyncBenchPhonemes = 120;

std::string LipsyncBenchCharacter() {
    std::string text = "#bitmaps of the benchmark's character\n";
    for (const char* mouth : kLipsyncBenchMouths)
        text += std::string(mouth) + " 0 characters/speaker/mouth_" + mouth + ".png 0\n";
    return text;
}

std::string LipsyncBenchLine() {
    std::string text = "<?xml version=\"1.0\"?>\n<lipsync>\n";
    for (int i = 0; i < kLipsyncBenchPhonemes; ++i) {
        const int start = i * 85, end = start + 85;
        text += "  <phn msStart=\"" + std::to_string(start) + "\" msSEnd=\"" + std::to_string(end) + "\">" +
                kLipsyncBenchMouths[i % 11] + "</phn>\n";
    }
    return text + "</lipsync>\n";
}

void WriteLipsyncBenchFile(const std::string& path, const std::string& text) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return;
    std::fwrite(text.data(), 1, text.size(), file);
    std::fclose(file);
}

// One game folder with the text forms only and one with their twins too,
// the twins written by the widget's own converters.
struct SLipsyncBenchFolders {
    std::string texts;
    std::string twins;
    SLipsyncBenchFolders() {
        const std::string base =
            (std::filesystem::temp_directory_path() / ("zarnel-lipsync-bench-" + std::to_string(getpid()))).string();
        texts = base + "/texts";
        twins = base + "/twins";
        for (const std::string& folder : {texts, twins}) {
            std::filesystem::create_directories(folder);
            WriteLipsyncBenchFile(folder + "/speaker.lipchar", LipsyncBenchCharacter());
            WriteLipsyncBenchFile(folder + "/line.liptext", LipsyncBenchLine());
        }
        std::shared_ptr<zk::CConfig> config;
        std::shared_ptr<zk::CFileSystem> files = Mount(twins, config);
        zk::CLipsync::ConvertCharacterToBinary("speaker.lipchar", twins);
        zk::CLipsync::ConvertLipsyncToBinary("line.liptext", twins);
        zk::SetDataServices(nullptr, nullptr);
    }
    ~SLipsyncBenchFolders() {
        std::error_code ignored;
        std::filesystem::remove_all(std::filesystem::path(texts).parent_path(), ignored);
    }
    // The engine's file system over the folder, made the process's one.
    static std::shared_ptr<zk::CFileSystem> Mount(const std::string& folder, std::shared_ptr<zk::CConfig>& config) {
        config = std::make_shared<zk::CConfig>("/nonexistent-zarnel-folder/none");
        config->SetString("FileSystem.RootPaths", folder);
        config->SetString("FileSystem.NoPacks", "1");
        auto files = std::make_shared<zk::CFileSystem>(config);
        files->Initialize(false, false);
        zk::SetDataServices(config, files);
        return files;
    }
};

SLipsyncBenchFolders& LipsyncBenchFolders() {
    static SLipsyncBenchFolders folders;
    return folders;
}

void LoadLipsyncBenchPair(benchmark::State& state, const std::string& folder, bool twinsExpected) {
    std::shared_ptr<zk::CConfig> config;
    std::shared_ptr<zk::CFileSystem> files = SLipsyncBenchFolders::Mount(folder, config);
    if (files->HasFile("line.lipbtex") != twinsExpected) state.SkipWithError("the twins are not as expected");
    zk::LipsyncMouthTable table;
    zk::LipsyncTimeline timeline;
    for (auto _ : state) {
        const bool read = zk::CLipsync::LoadCharacterFile("speaker.lipchar", table) &&
                          zk::CLipsync::LoadLipsyncFile("line", timeline);
        if (!read || table.size() != 12 || timeline.size() != kLipsyncBenchPhonemes + 1)
            state.SkipWithError("the pair did not read");
        benchmark::DoNotOptimize(table);
        benchmark::DoNotOptimize(timeline);
    }
    state.SetItemsProcessed(int64_t(state.iterations()));
    zk::SetDataServices(nullptr, nullptr);
}

void BM_LipsyncPairFromTwins(benchmark::State& state) {
    LoadLipsyncBenchPair(state, LipsyncBenchFolders().twins, true);
}
BENCHMARK(BM_LipsyncPairFromTwins);

void BM_LipsyncPairFromTexts(benchmark::State& state) {
    LoadLipsyncBenchPair(state, LipsyncBenchFolders().texts, false);
}
BENCHMARK(BM_LipsyncPairFromTexts);

// Baseline: fopen and fread of the two twins' bytes, nothing decoded.
void BM_LipsyncPairBaselineFreadTwins(benchmark::State& state) {
    const std::string folder = LipsyncBenchFolders().twins;
    const std::string paths[] = {folder + "/speaker.lipbcha", folder + "/line.lipbtex"};
    std::vector<char> buffer(1 << 16);
    size_t total = 0;
    for (auto _ : state) {
        total = 0;
        for (const std::string& path : paths) {
            std::FILE* file = std::fopen(path.c_str(), "rb");
            if (!file) {
                state.SkipWithError("a twin is missing");
                break;
            }
            total += std::fread(buffer.data(), 1, buffer.size(), file);
            std::fclose(file);
        }
        benchmark::DoNotOptimize(buffer.data());
    }
    if (total == 0) state.SkipWithError("nothing read");
    state.SetItemsProcessed(int64_t(state.iterations()));
    state.counters["bytes"] = double(total);
}
BENCHMARK(BM_LipsyncPairBaselineFreadTwins);

}  // namespace

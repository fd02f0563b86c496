// SetCursor served from the cursor cache against the first load of the same
// file (read, decode, cut, make the cursor); the raw-library baseline is
// decoding the file's bytes with stb_image alone.

#include "Core/Source/Config/Config.h"
#include "Core/Source/Cursor/WindowsCursorImpl.h"
#include "Core/Source/FileSystem/FileSystem.h"
#include "Core/Source/Services/Services.h"
#include "Tests/Support/StbReference.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace {

// A game folder with one 32 x 32 cursor image, the engine's file system over
// it, for the life of the program.
class CursorFolder {
public:
    CursorFolder() {
        char pattern[] = "/tmp/zarnel-cursor-bench-XXXXXX";
        m_Root = mkdtemp(pattern) ? pattern : "";
        std::vector<uint8_t> pixels(32 * 32 * 4);
        for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = uint8_t(i * 7);
        stbi_write_png_to_func(ZarnelTest::AppendEncodedBytes, &png, 32, 32, 4, pixels.data(), 32 * 4);
        std::ofstream(m_Root + "/hand.png", std::ios::binary)
            .write(reinterpret_cast<const char*>(png.data()), std::streamsize(png.size()));
        auto config = std::make_shared<zk::CConfig>("/nonexistent-zarnel-folder/none");
        config->SetString("FileSystem.RootPaths", m_Root);
        config->SetString("FileSystem.NoPacks", "1");
        m_Files = std::make_shared<zk::CFileSystem>(config);
        zk::SetDataServices(config, m_Files);
        m_Files->Initialize(false, false);
    }
    ~CursorFolder() {
        zk::SetDataServices(nullptr, nullptr);
        m_Files.reset();
        if (!m_Root.empty()) std::filesystem::remove_all(m_Root);
    }
    std::vector<uint8_t> png;

private:
    std::string m_Root;
    std::shared_ptr<zk::CFileSystem> m_Files;
};

CursorFolder& Folder() {
    static CursorFolder folder;
    return folder;
}

zk::SCursorDescription HandRequest() {
    zk::SCursorDescription request;
    request.Name = "hand.png";
    request.HotSpot = {0, 0};
    return request;
}

// The simulator side makes a stand-in handle, so the figures are the
// engine's own work on every video driver.
void BM_SetCursorFirstLoad(benchmark::State& state) {
    Folder();
    const zk::SCursorDescription request = HandRequest();
    for (auto _ : state) {
        zk::iPhoneSimulatorCursorImpl impl;
        benchmark::DoNotOptimize(impl.SetCursor(request));
    }
}
BENCHMARK(BM_SetCursorFirstLoad);

void BM_SetCursorFromCache(benchmark::State& state) {
    Folder();
    const zk::SCursorDescription request = HandRequest();
    zk::iPhoneSimulatorCursorImpl impl;
    if (!impl.SetCursor(request)) state.SkipWithError("the cursor did not load");
    for (auto _ : state) benchmark::DoNotOptimize(impl.SetCursor(request));
}
BENCHMARK(BM_SetCursorFromCache);

void BM_BaselineStbDecodeOfTheFile(benchmark::State& state) {
    const std::vector<uint8_t>& png = Folder().png;
    for (auto _ : state) {
        int w = 0, h = 0, n = 0;
        stbi_uc* pixels = stbi_load_from_memory(png.data(), int(png.size()), &w, &h, &n, 4);
        benchmark::DoNotOptimize(pixels);
        stbi_image_free(pixels);
    }
}
BENCHMARK(BM_BaselineStbDecodeOfTheFile);

}  // namespace

// Textures and images on the CPU side:
// - the PNG decoder against stb_image on the same files (speed; peak heap
//   bytes reported as counters);
// - the texture container's level read against raw LZ4_decompress_safe and
//   its write against raw LZ4_compress_HC of the same level;
// - ETC1 and PVRTC decoding in texels a second against a memcpy of the
//   output size;
// - image-manager lookups against an unordered_map under a mutex;
// - rebuilding the vertex data of 10,000 image drawables against a memcpy of
//   the same bytes.

#include "Core/Source/ImageLoaders/PngDecoder.h"
#include "NewRenderer/Source/Interfaces/2D/GfxImageDrawable2D.h"
#include "NewRenderer/Source/Interfaces/GfxRenderer.h"
#include "NewRenderer/Source/LowLevel/FileSystem/GfxFileSystem.h"
#include "NewRenderer/Source/LowLevel/TextureFiles/PixelConverters.h"
#include "NewRenderer/Source/LowLevel/TextureFiles/TextureFileReaders.h"
#include "NewRenderer/Source/LowLevel/ZarnelTexture.h"
#include "NewRenderer/Source/ResourceManagers/ImageManager.h"
#include "Tests/Support/HeapPeak.h"
#include "Tests/Support/StbReference.h"
#include "ZarnelKernel/Source/IO/MemoryStream.h"
#include "ZarnelKernel/Source/IO/Stream.h"
#include "ZarnelKernel/Source/Platform/Host.h"

#include <benchmark/benchmark.h>
#include <lz4.h>
#include <lz4hc.h>

#include <cstring>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

namespace {

using Bytes = std::vector<uint8_t>;

// A 512 x 512 picture with gradients and noise, the kind of content PNG
// files of a game hold; encoded by stb_image_write.
Bytes MakePng(int channels) {
    const int side = 512;
    Bytes pixels(size_t(side) * side * channels);
    uint32_t seed = 7;
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x)
            for (int c = 0; c < channels; ++c) {
                seed = seed * 1103515245u + 12345u;
                pixels[(size_t(y) * side + x) * channels + c] = uint8_t((x * (c + 1) + y * 2) / 4 + ((seed >> 16) & 7));
            }
    Bytes png;
    stbi_write_png_to_func(ZarnelTest::AppendEncodedBytes, &png, side, side, channels, pixels.data(), side * channels);
    return png;
}

void BM_PngDecoder(benchmark::State& state) {
    const Bytes png = MakePng(int(state.range(0)));
    for (auto _ : state) {
        zk::PngDecoder decoder;
        Bytes out;
        decoder.Decode(out, png.data(), png.size());
        benchmark::DoNotOptimize(out.data());
        if (decoder.error) state.SkipWithError("decode failed");
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(png.size()));
}
BENCHMARK(BM_PngDecoder)->Arg(3)->Arg(4)->Unit(benchmark::kMillisecond);

void BM_PngStbBaseline(benchmark::State& state) {
    const Bytes png = MakePng(int(state.range(0)));
    for (auto _ : state) {
        int w = 0, h = 0, n = 0;
        stbi_uc* pixels = stbi_load_from_memory(png.data(), int(png.size()), &w, &h, &n, 4);
        benchmark::DoNotOptimize(pixels);
        stbi_image_free(pixels);
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(png.size()));
}
BENCHMARK(BM_PngStbBaseline)->Arg(3)->Arg(4)->Unit(benchmark::kMillisecond);

// Peak heap during one decode, sampled by a thread of its own.
void BM_PngPeakMemory(benchmark::State& state) {
    const Bytes png = MakePng(4);
    const bool ours = state.range(0) == 0;
    size_t peak = 0;
    for (auto _ : state) {
        ZarnelTest::HeapPeakSampler sampler;
        if (ours) {
            zk::PngDecoder decoder;
            Bytes out;
            decoder.Decode(out, png.data(), png.size());
            benchmark::DoNotOptimize(out.data());
        } else {
            int w = 0, h = 0, n = 0;
            stbi_uc* pixels = stbi_load_from_memory(png.data(), int(png.size()), &w, &h, &n, 4);
            benchmark::DoNotOptimize(pixels);
            stbi_image_free(pixels);
        }
        sampler.Stop();
        peak = std::max(peak, sampler.PeakGrowth());
    }
    state.counters["peak_heap_bytes"] = double(peak);
    state.SetLabel(ours ? "engine decoder" : "stb_image");
}
BENCHMARK(BM_PngPeakMemory)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(20);

// A 1024 x 1024 DXT5-sized level of compressible texel data.
Bytes MakeLevel() {
    Bytes level(1024 * 1024);
    uint32_t seed = 3;
    for (size_t i = 0; i < level.size(); ++i) {
        seed = seed * 1103515245u + 12345u;
        level[i] = uint8_t((i / 64) % 32 + ((seed >> 20) & 3));
    }
    return level;
}

Bytes DdsOf(const Bytes& level) {
    Bytes dds(128, 0);
    auto put = [&](size_t at, uint32_t v) { std::memcpy(dds.data() + at, &v, 4); };
    put(0, 0x20534444), put(4, 124), put(12, 1024), put(16, 1024), put(20, uint32_t(level.size()));
    put(80, 4);
    std::memcpy(dds.data() + 84, "DXT5", 4);
    put(108, 0x1000);
    dds.insert(dds.end(), level.begin(), level.end());
    return dds;
}

std::shared_ptr<zk::CGfxStream> StreamOf(const Bytes& bytes) {
    auto stream = zk::MemoryStream::Create(bytes.data(), uint32_t(bytes.size()), false, true);
    auto reader = std::make_shared<zk::BaseStreamReader>();
    reader->Initialize(reader, stream, true);
    return std::make_shared<zk::CGfxStream>(reader, false);
}

void BM_ContainerWrite(benchmark::State& state) {
    const Bytes dds = DdsOf(MakeLevel());
    for (auto _ : state) {
        std::vector<uint8_t> container;
        if (!zk::DDSToZtex(StreamOf(dds), true, container)) state.SkipWithError("write failed");
        benchmark::DoNotOptimize(container.data());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * 1024 * 1024);
}
BENCHMARK(BM_ContainerWrite)->Unit(benchmark::kMillisecond);

void BM_ContainerWriteLz4Baseline(benchmark::State& state) {
    const Bytes level = MakeLevel();
    std::vector<char> out(size_t(LZ4_compressBound(int(level.size()))));
    for (auto _ : state) {
        const int packed = LZ4_compress_HC(reinterpret_cast<const char*>(level.data()), out.data(), int(level.size()),
                                           int(out.size()), LZ4HC_CLEVEL_DEFAULT);
        benchmark::DoNotOptimize(packed);
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * 1024 * 1024);
}
BENCHMARK(BM_ContainerWriteLz4Baseline)->Unit(benchmark::kMillisecond);

void BM_ContainerRead(benchmark::State& state) {
    std::vector<uint8_t> container;
    zk::DDSToZtex(StreamOf(DdsOf(MakeLevel())), true, container);
    for (auto _ : state) {
        zk::STextureFile file;
        file.bytes = container;
        std::vector<uint8_t> raw;
        if (!zk::ReadContainerTexture(file, "bench.ztex") ||
            !zk::UnpackContainerLevel(file, 0, int(file.width), int(file.height), raw, "bench.ztex"))
            state.SkipWithError("read failed");
        benchmark::DoNotOptimize(raw.data());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * 1024 * 1024);
}
BENCHMARK(BM_ContainerRead)->Unit(benchmark::kMicrosecond);

void BM_ContainerReadLz4Baseline(benchmark::State& state) {
    const Bytes level = MakeLevel();
    std::vector<char> packed(size_t(LZ4_compressBound(int(level.size()))));
    const int size = LZ4_compress_HC(reinterpret_cast<const char*>(level.data()), packed.data(), int(level.size()),
                                     int(packed.size()), LZ4HC_CLEVEL_DEFAULT);
    std::vector<uint8_t> container(28 + 8 + size_t(size));  // the same copy of the file the reader makes
    for (auto _ : state) {
        std::vector<uint8_t> file = container;
        std::vector<char> raw(level.size());
        benchmark::DoNotOptimize(LZ4_decompress_safe(packed.data(), raw.data(), size, int(raw.size())));
        benchmark::DoNotOptimize(file.data());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * 1024 * 1024);
}
BENCHMARK(BM_ContainerReadLz4Baseline)->Unit(benchmark::kMicrosecond);

Bytes Blocks(size_t size) {
    Bytes blocks(size);
    uint32_t seed = 11;
    for (uint8_t& b : blocks) seed = seed * 1103515245u + 12345u, b = uint8_t(seed >> 24);
    return blocks;
}

void BM_DecodeEtc1(benchmark::State& state) {
    const int side = 512;
    const Bytes blocks = Blocks(zk::Etc1DataSize(side, side));
    Bytes out(size_t(side) * side * 4);
    for (auto _ : state) {
        zk::DecodeETC1(side, side, blocks.data(), out.data());
        benchmark::DoNotOptimize(out.data());
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * side * side);
}
BENCHMARK(BM_DecodeEtc1)->Unit(benchmark::kMillisecond);

void BM_DecodePvrtc(benchmark::State& state) {
    const int side = 512, bits = int(state.range(0));
    const Bytes blocks = Blocks(zk::PvrtcDataSize(side, side, bits));
    Bytes out(size_t(side) * side * 4);
    for (auto _ : state) {
        zk::DecodePVRTC(side, side, blocks.data(), bits, out.data());
        benchmark::DoNotOptimize(out.data());
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * side * side);
}
BENCHMARK(BM_DecodePvrtc)->Arg(2)->Arg(4)->Unit(benchmark::kMillisecond);

void BM_DecodeMemcpyBaseline(benchmark::State& state) {
    const int side = 512;
    const Bytes source = Blocks(size_t(side) * side * 4);
    Bytes out(source.size());
    for (auto _ : state) {
        std::memcpy(out.data(), source.data(), out.size());
        benchmark::DoNotOptimize(out.data());
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * side * side);
}
BENCHMARK(BM_DecodeMemcpyBaseline)->Unit(benchmark::kMillisecond);

std::vector<std::string> Names() {
    std::vector<std::string> names;
    for (int i = 0; i < 1000; ++i) names.push_back("gui/buttons/button_" + std::to_string(i) + ".png");
    return names;
}

void BM_ImageManagerLookup(benchmark::State& state) {
    zk::CGfxImageManager manager;
    const std::vector<std::string> names = Names();
    // Holders, since no file system is set up: the lookups are the same.
    for (const std::string& name : names) manager.GetOrCreate(name);
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(manager.GetOrCreate(names[i]).get());
        i = (i + 1) % names.size();
    }
}
BENCHMARK(BM_ImageManagerLookup);

void BM_ImageLookupMapBaseline(benchmark::State& state) {
    std::unordered_map<std::string, std::shared_ptr<int>> map;
    std::mutex lock;
    const std::vector<std::string> names = Names();
    for (const std::string& name : names) map.emplace(name, std::make_shared<int>(0));
    size_t i = 0;
    for (auto _ : state) {
        std::shared_ptr<int> found;
        {
            std::lock_guard<std::mutex> guard(lock);
            auto it = map.find(names[i]);
            if (it != map.end()) found = it->second;
        }
        benchmark::DoNotOptimize(found.get());
        i = (i + 1) % names.size();
    }
}
BENCHMARK(BM_ImageLookupMapBaseline);

class NullHost : public zk::IHost {
public:
    int GetClientWidth() override { return 800; }
    int GetClientHeight() override { return 600; }
};

void BM_RebuildImageVertices(benchmark::State& state) {
    NullHost host;
    zk::SRendererSetup setup;
    setup.host = &host;
    setup.type = zk::kRendererNull;
    auto renderer = std::dynamic_pointer_cast<zk::CGfxRenderer>(zk::CGfxRenderer::Create(setup));
    if (!renderer) {
        state.SkipWithError("no renderer");
        return;
    }
    std::vector<std::shared_ptr<zk::CGfxImage2D>> drawables;
    for (int i = 0; i < 10000; ++i) {
        auto drawable = std::dynamic_pointer_cast<zk::CGfxImage2D>(renderer->CreateImage2D());
        drawable->LoadResources();
        drawables.push_back(drawable);
    }
    float tint = 0.0f;
    for (auto _ : state) {
        tint = tint > 0.9f ? 0.0f : tint + 0.01f;
        for (auto& drawable : drawables) {
            drawable->SetColor({tint, 0.5f, 0.25f, 1.0f});
            drawable->UpdateVertices();
        }
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * 10000);
    drawables.clear();
    renderer->Finalize();
}
BENCHMARK(BM_RebuildImageVertices)->Unit(benchmark::kMillisecond);

void BM_RebuildMemcpyBaseline(benchmark::State& state) {
    std::vector<uint8_t> source(10000 * 6 * 24, 1), target(source.size());
    for (auto _ : state) {
        for (size_t i = 0; i < 10000; ++i) std::memcpy(target.data() + i * 144, source.data() + i * 144, 144);
        benchmark::DoNotOptimize(target.data());
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * 10000);
}
BENCHMARK(BM_RebuildMemcpyBaseline)->Unit(benchmark::kMillisecond);

}  // namespace

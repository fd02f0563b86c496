// PNG decoding through the kernel's image front end against stb_image called
// directly on the same bytes: the front end's cost is its callback source,
// format probe (signature and "pHYs" walk) and the copy into the output.
#include "Benchmarks/Support/BenchGuard.h"
#include "ZarnelKernel/Source/IO/MemoryStream.h"
#include "ZarnelKernel/Source/Utilities/Image/ImageDecoder.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "Tests/Support/StbReference.h"

namespace {

// A side x side picture with gradients and a little noise, so that the PNG
// filters and inflate do realistic work.
const std::vector<uint8_t>& Png(int side, int components) {
    static std::vector<uint8_t> cache[2][5];
    std::vector<uint8_t>& png = cache[side > 256][components];
    if (png.empty()) {
        std::vector<uint8_t> pixels(static_cast<size_t>(side) * side * components);
        uint32_t noise = 12345;
        for (size_t i = 0; i < pixels.size(); ++i) {
            noise = noise * 1103515245u + 12345u;
            size_t pixel = i / components;
            pixels[i] = static_cast<uint8_t>((pixel % side) + (pixel / side) * (i % components + 1) + (noise >> 29));
        }
        stbi_write_png_to_func(ZarnelTest::AppendEncodedBytes, &png, side, side, components, pixels.data(),
                               side * components);
    }
    return png;
}

// The front end's pixels equal stb_image's for the same bytes.
bool DecodesAsStb(const std::vector<uint8_t>& png) {
    zk::Util::ImageVectorOutputBuffer<unsigned char> output;
    zk::Util::ImageInfo info;
    if (!zk::Util::DecodeImage(png.data(), png.size(), output, info, 0)) return false;
    int w = 0, h = 0, c = 0;
    stbi_uc* pixels = stbi_load_from_memory(png.data(), static_cast<int>(png.size()), &w, &h, &c, 0);
    const size_t bytes = static_cast<size_t>(w) * h * c;
    const bool same = pixels && info.width == w && info.height == h && info.components == c &&
                      output.GetSize() >= bytes && std::memcmp(output.GetData(), pixels, bytes) == 0;
    stbi_image_free(pixels);
    return same;
}

void BM_DecodeImagePng(benchmark::State& state) {
    const std::vector<uint8_t>& png = Png(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    int64_t decoded = 0;
    for (auto _ : state) {
        zk::Util::ImageVectorOutputBuffer<unsigned char> output;
        zk::Util::ImageInfo info;
        bool ok = zk::Util::DecodeImage(png.data(), png.size(), output, info, 0);
        benchmark::DoNotOptimize(ok);
        benchmark::DoNotOptimize(output.GetData());
        decoded += ok && info.width == state.range(0);
    }
    benchguard::BenchExpect(state, decoded == state.iterations(), "a decode failed or gave the wrong width");
    benchguard::BenchExpect(state, DecodesAsStb(png), "the decoded pixels differ from stb_image's");
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * state.range(0) * state.range(0) *
                            state.range(1));
}
BENCHMARK(BM_DecodeImagePng)->Args({256, 3})->Args({1024, 3})->Args({1024, 4});

void BM_DecodeImagePngFromStream(benchmark::State& state) {
    const std::vector<uint8_t>& png = Png(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    int64_t decoded = 0;
    bool same = false;
    for (auto _ : state) {
        auto stream = zk::MemoryStream::Create(png.data(), static_cast<uint32_t>(png.size()), false, false);
        zk::Util::ImageVectorOutputBuffer<unsigned char> output;
        zk::Util::ImageInfo info;
        bool ok = zk::Util::DecodeImage(stream, output, info, 0);
        benchmark::DoNotOptimize(ok);
        benchmark::DoNotOptimize(output.GetData());
        decoded += ok && info.width == state.range(0);
    }
    {
        // The stream's decode against the buffer's, which is checked against stb_image.
        auto stream = zk::MemoryStream::Create(png.data(), static_cast<uint32_t>(png.size()), false, false);
        zk::Util::ImageVectorOutputBuffer<unsigned char> fromStream, fromBuffer;
        zk::Util::ImageInfo streamInfo, bufferInfo;
        same = zk::Util::DecodeImage(stream, fromStream, streamInfo, 0) &&
               zk::Util::DecodeImage(png.data(), png.size(), fromBuffer, bufferInfo, 0) &&
               fromStream.GetSize() == fromBuffer.GetSize() &&
               std::memcmp(fromStream.GetData(), fromBuffer.GetData(), fromStream.GetSize()) == 0 && DecodesAsStb(png);
    }
    benchguard::BenchExpect(state, decoded == state.iterations(), "a decode failed or gave the wrong width");
    benchguard::BenchExpect(state, same, "the stream's decoded pixels differ from stb_image's");
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * state.range(0) * state.range(0) *
                            state.range(1));
}
BENCHMARK(BM_DecodeImagePngFromStream)->Args({256, 3})->Args({1024, 3})->Args({1024, 4});

// Baseline: stb_image directly on the same bytes.
void BM_StbLoadFromMemoryPng(benchmark::State& state) {
    const std::vector<uint8_t>& png = Png(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    int64_t decoded = 0;
    for (auto _ : state) {
        int w = 0, h = 0, c = 0;
        stbi_uc* pixels = stbi_load_from_memory(png.data(), static_cast<int>(png.size()), &w, &h, &c, 0);
        benchmark::DoNotOptimize(pixels);
        decoded += pixels != nullptr && w == state.range(0) && c == state.range(1);
        stbi_image_free(pixels);
    }
    benchguard::BenchExpect(state, decoded == state.iterations(), "a decode failed or gave the wrong size");
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * state.range(0) * state.range(0) *
                            state.range(1));
}
BENCHMARK(BM_StbLoadFromMemoryPng)->Args({256, 3})->Args({1024, 3})->Args({1024, 4});

}  // namespace

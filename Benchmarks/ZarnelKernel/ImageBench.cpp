// PNG decoding through the kernel's image front end against stb_image called
// directly on the same bytes: the front end's cost is its callback source,
// format probe (signature and "pHYs" walk) and the copy into the output.
#include "ZarnelKernel/Source/IO/MemoryStream.h"
#include "ZarnelKernel/Source/Utilities/Image/ImageDecoder.h"

#include <benchmark/benchmark.h>

#include <cstdint>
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

void BM_DecodeImagePng(benchmark::State& state) {
    const std::vector<uint8_t>& png = Png(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    for (auto _ : state) {
        zk::Util::ImageVectorOutputBuffer<unsigned char> output;
        zk::Util::ImageInfo info;
        bool ok = zk::Util::DecodeImage(png.data(), png.size(), output, info, 0);
        benchmark::DoNotOptimize(ok);
        benchmark::DoNotOptimize(output.GetData());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * state.range(0) * state.range(0) *
                            state.range(1));
}
BENCHMARK(BM_DecodeImagePng)->Args({256, 3})->Args({1024, 3})->Args({1024, 4});

void BM_DecodeImagePngFromStream(benchmark::State& state) {
    const std::vector<uint8_t>& png = Png(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    for (auto _ : state) {
        auto stream = zk::MemoryStream::Create(png.data(), static_cast<uint32_t>(png.size()), false, false);
        zk::Util::ImageVectorOutputBuffer<unsigned char> output;
        zk::Util::ImageInfo info;
        bool ok = zk::Util::DecodeImage(stream, output, info, 0);
        benchmark::DoNotOptimize(ok);
        benchmark::DoNotOptimize(output.GetData());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * state.range(0) * state.range(0) *
                            state.range(1));
}
BENCHMARK(BM_DecodeImagePngFromStream)->Args({256, 3})->Args({1024, 3})->Args({1024, 4});

// Baseline: stb_image directly on the same bytes.
void BM_StbLoadFromMemoryPng(benchmark::State& state) {
    const std::vector<uint8_t>& png = Png(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    for (auto _ : state) {
        int w = 0, h = 0, c = 0;
        stbi_uc* pixels = stbi_load_from_memory(png.data(), static_cast<int>(png.size()), &w, &h, &c, 0);
        benchmark::DoNotOptimize(pixels);
        stbi_image_free(pixels);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * state.range(0) * state.range(0) *
                            state.range(1));
}
BENCHMARK(BM_StbLoadFromMemoryPng)->Args({256, 3})->Args({1024, 3})->Args({1024, 4});

}  // namespace

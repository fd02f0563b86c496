// Hit masks: the point test and the n-th set pixel of a 1024 x 768 mask
// against a raw bit test and a precomputed vector of set-pixel coordinates;
// the dilated build of a 1024 x 768 picture at factors 1 and 2 against a
// naive per-pixel 5 x 5 maximum filter over its alpha; loading a
// 2048 x 2048 mask file against fread of the same file.

#include "Core/Source/ImageLoaders/ImageData.h"
#include "Core/Source/Objects/HitMap.h"
#include "Core/Source/Objects/HitmapImage.h"
#include "ZarnelKernel/Source/IO/Stream.h"

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr int kWidth = 1024, kHeight = 768;

// Discs of several sizes and a few thin bars, alpha 255 inside, 0 outside.
std::shared_ptr<zk::SImageData> ShapesPicture(int width, int height) {
    auto image = std::make_shared<zk::SImageData>();
    image->width = width, image->height = height, image->bytesPerPixel = 4;
    image->dataSize = width * height * 4;
    image->data = static_cast<unsigned char*>(std::calloc(size_t(image->dataSize), 1));
    std::mt19937 random(7);
    for (int disc = 0; disc < 40; ++disc) {
        const int cx = int(random() % unsigned(width)), cy = int(random() % unsigned(height));
        const int r = 8 + int(random() % 60);
        for (int y = std::max(cy - r, 0); y < std::min(cy + r, height); ++y)
            for (int x = std::max(cx - r, 0); x < std::min(cx + r, width); ++x)
                if ((x - cx) * (x - cx) + (y - cy) * (y - cy) < r * r) image->data[(size_t(y) * width + x) * 4] = 255;
    }
    for (int bar = 0; bar < 10; ++bar) {
        const int y = int(random() % unsigned(height));
        for (int x = 0; x < width; ++x) image->data[(size_t(y) * width + x) * 4] = 200;
    }
    return image;
}

std::shared_ptr<zk::CHitMap> ShapesMask() {
    static const std::shared_ptr<zk::CHitMap> map =
        std::make_shared<zk::CHitMap>(std::make_shared<zk::CHitmapImage>(ShapesPicture(kWidth, kHeight), 1, 1));
    return map;
}

struct SPoint {
    float u, v;
    int x, y;
};

std::vector<SPoint> Points() {
    std::vector<SPoint> points;
    std::mt19937 random(3);
    for (int i = 0; i < 4096; ++i) {
        const int x = int(random() % kWidth), y = int(random() % kHeight);
        points.push_back({(float(x) + 0.5f) / kWidth, (float(y) + 0.5f) / kHeight, x, y});
    }
    return points;
}

void BM_HitMapTestPoint(benchmark::State& state) {
    std::shared_ptr<zk::CHitMap> map = ShapesMask();
    const std::vector<SPoint> points = Points();
    for (auto _ : state)
        for (const SPoint& p : points) benchmark::DoNotOptimize(map->TestPoint(p.u, p.v));
    state.SetItemsProcessed(int64_t(state.iterations()) * int64_t(points.size()));
}
BENCHMARK(BM_HitMapTestPoint);

// Baseline: the bit of a precomputed pixel, straight from the bit array.
void BM_HitMapTestPointBaselineRawBit(benchmark::State& state) {
    std::shared_ptr<zk::CHitMap> map = ShapesMask();
    const std::vector<uint8_t>& bits = map->GetImage()->GetBits();
    const size_t stride = map->GetImage()->GetStride();
    const std::vector<SPoint> points = Points();
    for (auto _ : state)
        for (const SPoint& p : points)
            benchmark::DoNotOptimize(bits[size_t(p.y) * stride + size_t(p.x) / 8] >> (7 - p.x % 8) & 1);
    state.SetItemsProcessed(int64_t(state.iterations()) * int64_t(points.size()));
}
BENCHMARK(BM_HitMapTestPointBaselineRawBit);

std::vector<unsigned> Indices(int count) {
    std::vector<unsigned> indices;
    std::mt19937 random(5);
    for (int i = 0; i < 4096; ++i) indices.push_back(unsigned(random() % unsigned(count)));
    return indices;
}

void BM_HitMapGetSetPixel(benchmark::State& state) {
    std::shared_ptr<zk::CHitMap> map = ShapesMask();
    const std::vector<unsigned> indices = Indices(map->GetSetPixelCount());
    for (auto _ : state)
        for (unsigned index : indices) {
            int x = 0, y = 0;
            benchmark::DoNotOptimize(map->GetSetPixel(index, x, y));
            benchmark::DoNotOptimize(x + y);
        }
    state.SetItemsProcessed(int64_t(state.iterations()) * int64_t(indices.size()));
    state.counters["set pixels"] = double(map->GetSetPixelCount());
}
BENCHMARK(BM_HitMapGetSetPixel);

// Baseline: every set pixel's coordinates listed once beforehand (4 bytes a
// pixel more memory than the mask's eighth of a byte).
void BM_HitMapGetSetPixelBaselineVector(benchmark::State& state) {
    std::shared_ptr<zk::CHitMap> map = ShapesMask();
    std::vector<std::pair<uint16_t, uint16_t>> coordinates(size_t(map->GetSetPixelCount()));
    for (size_t i = 0; i < coordinates.size(); ++i) {
        int x = 0, y = 0;
        map->GetSetPixel(unsigned(i), x, y);
        coordinates[i] = {uint16_t(x), uint16_t(y)};
    }
    const std::vector<unsigned> indices = Indices(map->GetSetPixelCount());
    for (auto _ : state)
        for (unsigned index : indices) benchmark::DoNotOptimize(coordinates[index].first + coordinates[index].second);
    state.SetItemsProcessed(int64_t(state.iterations()) * int64_t(indices.size()));
}
BENCHMARK(BM_HitMapGetSetPixelBaselineVector);

void BM_HitMapBuildDilated(benchmark::State& state) {
    const std::shared_ptr<zk::SImageData> picture = ShapesPicture(kWidth, kHeight);
    const int factor = int(state.range(0));
    for (auto _ : state) {
        zk::CHitmapImage mask(picture, factor, 0);
        if (!mask.IsLoaded()) state.SkipWithError("no mask");
        benchmark::DoNotOptimize(mask.GetBits().data());
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * kWidth * kHeight);
}
BENCHMARK(BM_HitMapBuildDilated)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

// Baseline: for every pixel, the largest alpha of the 5 x 5 square around it.
void BM_HitMapBuildBaselineMaxFilter(benchmark::State& state) {
    const std::shared_ptr<zk::SImageData> picture = ShapesPicture(kWidth, kHeight);
    std::vector<uint8_t> out(size_t(kWidth) * kHeight);
    for (auto _ : state) {
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x) {
                uint8_t largest = 0;
                for (int dy = -2; dy <= 2; ++dy)
                    for (int dx = -2; dx <= 2; ++dx) {
                        const int sx = x + dx, sy = y + dy;
                        if (sx < 0 || sy < 0 || sx >= kWidth || sy >= kHeight) continue;
                        largest = std::max(largest, picture->data[(size_t(sy) * kWidth + size_t(sx)) * 4]);
                    }
                out[size_t(y) * kWidth + size_t(x)] = largest;
            }
        benchmark::DoNotOptimize(out.data());
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * kWidth * kHeight);
}
BENCHMARK(BM_HitMapBuildBaselineMaxFilter)->Unit(benchmark::kMillisecond);

// A 2048 x 2048 mask file in the temporary folder, removed at exit.
struct SMaskFile {
    std::string path;
    SMaskFile() {
        path = (std::filesystem::temp_directory_path() / ("zarnel-hitmap-bench-" + std::to_string(getpid()) + ".bmp"))
                   .string();
        zk::CHitmapImage mask(ShapesPicture(2048, 2048), 1, 1);
        mask.SaveHitmap(zk::StreamWriter::CreateForFile(path, 1, 0, 0));
    }
    ~SMaskFile() { std::filesystem::remove(path); }
};

const std::string& MaskFilePath() {
    static const SMaskFile file;
    return file.path;
}

void BM_HitMapLoad2048(benchmark::State& state) {
    const std::string& path = MaskFilePath();
    for (auto _ : state) {
        zk::CHitmapImage mask(zk::StreamReader::CreateForFile(path, 0, 0, 0), nullptr);
        if (!mask.IsLoaded()) state.SkipWithError("not loaded");
        benchmark::DoNotOptimize(mask.GetBits().data());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(std::filesystem::file_size(path)));
}
BENCHMARK(BM_HitMapLoad2048)->Unit(benchmark::kMillisecond);

// Baseline: the whole file read with fread into a buffer.
void BM_HitMapLoad2048BaselineFread(benchmark::State& state) {
    const std::string& path = MaskFilePath();
    const size_t size = std::filesystem::file_size(path);
    for (auto _ : state) {
        std::vector<uint8_t> bytes(size);
        FILE* file = std::fopen(path.c_str(), "rb");
        if (!file || std::fread(bytes.data(), 1, size, file) != size) state.SkipWithError("not read");
        if (file) std::fclose(file);
        benchmark::DoNotOptimize(bytes.data());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(size));
}
BENCHMARK(BM_HitMapLoad2048BaselineFread)->Unit(benchmark::kMillisecond);

}  // namespace

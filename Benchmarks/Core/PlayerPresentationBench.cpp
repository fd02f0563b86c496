// The player presentation's texture pass, run before every frame is drawn,
// on the engine's renderer over the null back end: with nothing pending
// (checked to allocate nothing) against a plain hierarchy object's
// pre-render, and with ten uploaded pictures, each asked whether its
// texture is still loaded. The pictures are checked to stay uploaded.
// Release build only; the baseline runs in the same process.
//
// Release build, this machine (shared with other builds), two runs of three
// repetitions, medians: with nothing pending the pass takes 2.3 to 2.5 ns
// against 2.5 to 2.6 ns for the plain pre-render, with no allocation; ten
// uploaded pictures take 1.5 to 1.7 us (a profiler sample and a texture
// check each), also with no allocation.

#include "Benchmarks/Support/BenchObjects.h"
#include "Benchmarks/Support/NullRendererHost.h"
#include "Core/Source/GameObjects/UserPresentation/PlayerPresentation.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/Morl.h"
#include "Core/Source/RendererFactory.h"
#include "NewRenderer/Source/Interfaces/Resources/GfxImageInterface.h"
#include "ZarnelKernel/Source/IO/Compression/Lz4.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// The heap allocations the work makes (RttiBench.cpp counts every operator
// new of the program).
long long CountHeapAllocationsDuring(const std::function<void()>& work);

namespace {

using namespace zk;

constexpr int kPictureSide = 64;
constexpr int kPictureCount = 10;

struct SPresentationWorld {
    SPresentationWorld() {
        SetRendererFactory(&benchguard::CreateNullBenchRenderer);
        CreateRenderer(&host, nullptr);
        map = root.CreateHierarchy(false, false);
        player = benchguard::MakeObject<CXlivePlayerPresentation>(*map, "Player", nullptr);
        plain = benchguard::MakeObject<CHierarchyObject>(*map, "Plain", nullptr);
    }
    ~SPresentationWorld() {
        player.reset();
        plain.reset();
        map->Finalize();
        ReleaseRenderer();
    }
    // Ten 64 x 64 pictures, each under its own name.
    void AddPictures() {
        std::vector<uint8_t> pixels(size_t(kPictureSide) * kPictureSide * 4, 0x80);
        std::vector<uint8_t> block(Lz4CompressBound(uint32_t(pixels.size())));
        const int size = Lz4Compress(pixels.data(), block.data(), uint32_t(pixels.size()));
        block.resize(size > 0 ? size_t(size) : 0);
        for (int i = 0; i < kPictureCount; ++i)
            player->AddPicture(CXlivePlayerPresentation::MakePictureEntry("bench_picture_" + std::to_string(i),
                                                                              kPictureSide, kPictureSide, block));
    }
    size_t Uploaded() const {
        size_t count = 0;
        for (const auto& entry : player->GetPendingPictures()) count += entry->texture && entry->texture->IsLoaded();
        return count;
    }

    benchguard::CNullBenchHost host;
    CMorl root;
    std::shared_ptr<CHierarchy> map;
    std::shared_ptr<CXlivePlayerPresentation> player;
    std::shared_ptr<CHierarchyObject> plain;
};

// The fewest allocations of 100 runs over three windows (the count takes in
// the engine's other threads too, while an allocation of the work shows in
// each).
long long FewestAllocations(const std::function<void()>& once) {
    long long fewest = -1;
    for (int window = 0; window < 3; ++window) {
        const long long made = CountHeapAllocationsDuring([&once] {
            for (int i = 0; i < 100; ++i) once();
        });
        if (fewest < 0 || made < fewest) fewest = made;
    }
    return fewest;
}

void BM_PlayerPresentationValidateNothingPending(benchmark::State& state) {
    SPresentationWorld world;
    if (!world.player) {
        state.SkipWithError("no presentation");
        return;
    }
    world.player->ValidateTextures();
    const long long allocations = FewestAllocations([&world] { world.player->ValidateTextures(); });
    if (allocations > 0) state.SkipWithError("the pass allocated with nothing pending");
    for (auto _ : state) world.player->ValidateTextures();
    if (!world.player->GetPendingPictures().empty()) state.SkipWithError("something became pending");
    state.counters["allocations_per_100_frames"] = static_cast<double>(allocations);
}
BENCHMARK(BM_PlayerPresentationValidateNothingPending);

void BM_PlayerPresentationValidateTenPictures(benchmark::State& state) {
    SPresentationWorld world;
    if (!world.player) {
        state.SkipWithError("no presentation");
        return;
    }
    world.AddPictures();
    world.player->ValidateTextures();
    if (world.Uploaded() != size_t(kPictureCount)) {
        state.SkipWithError("the pictures were not uploaded");
        return;
    }
    const long long allocations = FewestAllocations([&world] { world.player->ValidateTextures(); });
    for (auto _ : state) world.player->ValidateTextures();
    if (world.Uploaded() != size_t(kPictureCount)) state.SkipWithError("a picture lost its texture");
    state.counters["allocations_per_100_frames"] = static_cast<double>(allocations);
}
BENCHMARK(BM_PlayerPresentationValidateTenPictures);

// Baseline: the pre-render of a hierarchy object without pictures.
void BM_PlayerPresentationBaselinePlainPreRender(benchmark::State& state) {
    SPresentationWorld world;
    if (!world.plain) {
        state.SkipWithError("no object");
        return;
    }
    for (auto _ : state) world.plain->PreRender();
}
BENCHMARK(BM_PlayerPresentationBaselinePlainPreRender);

}  // namespace

// A render controller's blur sequence on the device back end (real OpenGL
// in a hidden window) beside the renderer's own two-pass blur, both of the
// same 512 x 512 picture with the same taps, in the same run:
// - the sequence: a scene group drawing a 512 x 512 image into the first
//   temporary texture, the horizontal and the vertical pass, queued by the
//   controller's render step and drawn by the renderer's frame;
// - the baseline: CGfxRenderer::BlurRenderTarget of the same image through
//   a scratch texture into a destination texture, drawn at once.
// Each iteration ends with glFinish, so the figures are the GPU's work too.

#include "Benchmarks/Support/BenchGuard.h"
#include "Core/Source/Objects/RenderController.h"
#include "NewRenderer/Source/Interfaces/2D/GfxDrawables2D.h"
#include "NewRenderer/Source/Interfaces/2D/GfxImage2D.h"
#include "NewRenderer/Source/Interfaces/GfxRenderTarget.h"
#include "NewRenderer/Source/Interfaces/GfxRenderer.h"
#include "NewRenderer/Source/Interfaces/GfxScene.h"
#include "NewRenderer/Source/LowLevel/Renderer.h"
#include "Tests/Support/Renderer/EngineRendererScope.h"

#include <SDL2/SDL.h>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

namespace {

constexpr int kSide = 512;
const zk::RenderController::SBlurSettings kSettings{9, 2.0f, 1.0f, 1.0f};

using FinishFunction = void (*)();

struct SBlurBench {
    SDL_Window* window = nullptr;
    std::unique_ptr<ZarnelTest::CEngineRendererScope> renderer;
    std::shared_ptr<zk::IGfxScene2D> scene;
    std::shared_ptr<zk::IGfxImage2D> picture;
    std::shared_ptr<zk::CRenderController> controller;
    std::shared_ptr<zk::IGfxRenderTexture> scratch, destination;
    FinishFunction finish = nullptr;

    ~SBlurBench() {
        controller.reset();
        scratch.reset();
        destination.reset();
        picture.reset();
        scene.reset();
        renderer.reset();
        if (window) SDL_DestroyWindow(window);
    }
};

// A picture of noise-like grey levels, so that the blur has work to show.
std::vector<uint32_t> Picture() {
    std::vector<uint32_t> pixels(size_t(kSide) * kSide);
    for (size_t i = 0; i < pixels.size(); ++i) {
        const uint32_t v = uint32_t((i * 2654435761u) >> 24) & 0xFF;
        pixels[i] = 0xFF000000u | v << 16 | v << 8 | v;
    }
    return pixels;
}

std::unique_ptr<SBlurBench> g_bench;

SBlurBench& Bench() {
    if (!g_bench) {
        g_bench = std::make_unique<SBlurBench>();
        SBlurBench* b = g_bench.get();
        b->window = SDL_CreateWindow("blur bench", 0, 0, kSide, kSide, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
        if (b->window)
            b->renderer = std::make_unique<ZarnelTest::CEngineRendererScope>(
                nullptr, ZarnelTest::CEngineRendererScope::SWindow{b->window, kSide, kSide});
        std::shared_ptr<zk::IGfxRenderer> facade = zk::GetRenderer();
        if (!b->renderer || !b->renderer->IsCreated() || !facade ||
            zk::CGfxRenderer::GetLowLevelRenderer()->GetBackEndType() != zk::kBackEndDevice) {
            std::fprintf(stderr, "no device back end (is SDL_VIDEODRIVER=offscreen set?)\n");
            std::exit(1);
        }
        const std::vector<uint32_t> pixels = Picture();
        facade->CreateImageFromRgba("bench_picture", pixels.data(), kSide, kSide);
        b->scene = facade->CreateScene2D();
        b->picture = facade->CreateImage2D();
        b->picture->SetTextureName("bench_picture");
        b->picture->SetSize(float(kSide), float(kSide));
        b->picture->LoadResources();
        b->scene->AddObject(b->picture);
        b->controller = zk::RenderController::CreateRenderController();
        zk::RenderController::SRenderRange range;
        range.Scene = b->scene;
        b->controller->CreateBlurSequence({range}, kSide, kSide, 1.0f, 1.0f, "bench_blurred", kSettings);
        b->scratch = facade->CreateRenderTexture("bench_scratch", kSide, kSide, false);
        b->destination = facade->CreateRenderTexture("bench_destination", kSide, kSide, false);
        b->scratch->LoadResources();
        b->destination->LoadResources();
        b->finish = reinterpret_cast<FinishFunction>(SDL_GL_GetProcAddress("glFinish"));
    }
    return *g_bench;
}

// Whether the target holds a blur of the picture: read back at full size,
// not black, and not the sharp picture itself.
bool HoldsBlurredPicture(zk::IGfxRenderer& facade, const std::shared_ptr<zk::IGfxRenderTarget>& target) {
    int width = 0, height = 0;
    std::vector<uint32_t> pixels;
    if (!target || !facade.ReadTargetPixels(target, width, height, pixels)) return false;
    if (width != kSide || height != kSide || pixels.size() != size_t(kSide) * kSide) return false;
    bool lit = false;
    for (uint32_t pixel : pixels) lit = lit || (pixel & 0x00FFFFFFu) != 0;
    return lit && pixels != Picture();
}

// One frame of the controller's render step, as the hierarchy runs it.
void RunSequence(SBlurBench& b, zk::IGfxRenderer& facade) {
    b.controller->Render(true);
    b.controller->Render(false);
    facade.Render();
    b.controller->RemoveFinishedSequences();
    if (b.finish) b.finish();
}

void BM_RenderControllerBlurSequence512(benchmark::State& state) {
    SBlurBench& b = Bench();
    std::shared_ptr<zk::IGfxRenderer> facade = zk::GetRenderer();
    RunSequence(b, *facade);
    for (auto _ : state) RunSequence(b, *facade);
    benchguard::BenchExpect(state, !b.controller->GetSequences().empty(),
                            "the blur sequence is gone: the frames drew no blur");
    benchguard::BenchExpect(state, HoldsBlurredPicture(*facade, b.controller->FindRenderTarget("bench_blurred")),
                            "the sequence's texture holds no blurred picture");
    state.counters["passes"] = 3;
}
BENCHMARK(BM_RenderControllerBlurSequence512)->Unit(benchmark::kMillisecond);

void BM_RendererOwnTwoPassBlur512(benchmark::State& state) {
    SBlurBench& b = Bench();
    std::shared_ptr<zk::IGfxRenderer> facade = zk::GetRenderer();
    const float rect[4] = {0, 0, float(kSide), float(kSide)};
    std::shared_ptr<zk::IGfxRenderTarget> scratch = b.scratch, destination = b.destination;
    const auto blur = [&] {
        facade->BlurRenderTarget("bench_picture", rect, scratch, destination, rect, kSettings.TapCount, kSettings.Sigma,
                                 kSettings.TapSpacing, kSettings.WeightDistanceScale);
        if (b.finish) b.finish();
    };
    blur();
    for (auto _ : state) blur();
    benchguard::BenchExpect(state, HoldsBlurredPicture(*facade, destination),
                            "the destination texture holds no blurred picture");
    state.counters["passes"] = 2;
}
BENCHMARK(BM_RendererOwnTwoPassBlur512)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    // The two benchmarks share one device and window, let go at the end: no
    // teardown between them, but a failed check gives the exit code 1.
    const int result = benchguard::RunBenchmarks(argc, argv, benchguard::SProgramChecks{});
    g_bench.reset();
    return result;
}

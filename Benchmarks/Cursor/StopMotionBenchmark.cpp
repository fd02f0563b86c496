// The stop-motion panel's work per frame (advance, then rebuild its two
// cross-faded quads with clipping) against building its image's one quad
// alone with plain code.

#include "Benchmarks/Support/BenchGuard.h"
#include "NewRenderer/Source/AnimatedElements/GfxStopMotionPanel.h"

#include <benchmark/benchmark.h>

#include <array>

namespace {

zk::SStopMotionDescription Walk() {
    zk::SStopMotionDescription d;
    d.blendFrames = true;
    d.imageNames = {"strip.png"};
    for (int i = 0; i < 8; ++i) {
        zk::SStopMotionFrame f;
        f.duration = 0.1f;
        f.u0 = float(i) / 8, f.u1 = float(i + 1) / 8;
        d.frames.push_back(f);
    }
    return d;
}

void BM_StopMotionPanelFrame(benchmark::State& state) {
    zk::CGfxStopMotionPanel panel;
    const bool created = panel.CreateFromDescription(Walk());
    panel.SetUVRect(0.1f, 0.1f, 0.9f, 0.9f);  // every quad is clipped
    panel.Play(true);
    uint32_t seenFrames = 0;
    for (auto _ : state) {
        panel.Update(1.0f / 60);
        panel.PreRender();
        benchmark::DoNotOptimize(panel.GetVertices().data());
        seenFrames |= 1u << (panel.GetCurrentFrame() & 31);
    }
    benchguard::BenchExpect(state, created, "the panel was not made from the description");
    // Six updates a frame, eight frames: a run of 48 updates shows them all.
    benchguard::BenchExpect(state, state.iterations() < 48 || seenFrames == 0xFFu,
                            "the panel did not advance through its eight frames");
    benchguard::BenchExpect(state, !panel.AreVerticesDirty(), "the panel's quads were not rebuilt");
    const auto& vertices = panel.GetVertices();
    benchguard::BenchExpect(state, vertices[0].color != 0 || vertices[1].x != vertices[0].x,
                            "the panel's quads hold nothing");
}
BENCHMARK(BM_StopMotionPanelFrame);

void BM_BaselineImageQuadAlone(benchmark::State& state) {
    std::array<zk::CGfxStopMotionPanel::SVertex, 6> quad{};
    float u = 0.0f;
    for (auto _ : state) {
        u = u > 1.0f ? 0.0f : u + 0.001f;
        const zk::CGfxStopMotionPanel::SVertex tl{0, 0, 0, 0xFFFFFFFFu, u, 0}, tr{1, 0, 0, 0xFFFFFFFFu, u + 0.125f, 0};
        const zk::CGfxStopMotionPanel::SVertex bl{0, 1, 0, 0xFFFFFFFFu, u, 1}, br{1, 1, 0, 0xFFFFFFFFu, u + 0.125f, 1};
        quad = {tl, tr, bl, tr, br, bl};
        benchmark::DoNotOptimize(quad.data());
    }
    benchguard::BenchExpect(state, quad[1].x == 1.0f && quad[4].v == 1.0f && quad[1].u == quad[0].u + 0.125f,
                            "the baseline's quad was not built");
}
BENCHMARK(BM_BaselineImageQuadAlone);

}  // namespace

BENCHMARK_MAIN();

// The fluid surface's frame and the deformable image's mesh rebuild over the
// null renderer, each against a plain loop doing the same arithmetic.
//
// - BM_FluidSurfaceUpdate/24 and /64: one UpdateSurface of a surface with
//   the built-in waves (height grid, normals, reflection, vertex rewrite in
//   the custom drawable) against BM_FluidSurfaceBaselineNaiveLoop, the same wave sum
//   and reflection into a plain array with std::sin and 1 / std::sqrt.
// - BM_FluidNormalizeMagic against BM_FluidNormalizeBaselineSqrt: the normalisation
//   of 4096 vectors by the magic-constant estimate and by 1 / std::sqrt.
// - BM_DeformableImageRebuild40: RebuildMesh of a 40 x 40 image (new
//   drawable, 1,600 twisted vertices, 3,042 triangles) against
//   BM_DeformableImageBaselineTwistLoop40, the same vertices and triangles pushed
//   into plain vectors.
//
// Release build, this machine (shared with other builds), scripts/bench-table.py
// pinned to one core, medians of three: UpdateSurface 90 us at 24 x 24 and
// 497 us at 64 x 64 against 48 us and 287 us for the naive loop (1.9x and
// 1.7x: the surface adds its transforms, the member lists, the detail frame
// and five drawable calls a vertex); normalising 4096 vectors takes 15.1 us
// with the magic constant against 15.6 us with 1 / std::sqrt; a 40 x 40
// rebuild takes 114 us against 32 us for the plain loop (3.6x: a new
// drawable and its arrays each time).

#include "Core/Source/GameObjects/Visual/DeformableImage.h"
#include "Core/Source/GameObjects/Visual/FluidSurface.h"
#include "Core/Source/GameObjects/Visual/FluidSurfaceMath.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/Morl.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/RendererFactory.h"
#include "NewRenderer/Source/Interfaces/GfxRenderer.h"
#include "ZarnelKernel/Source/Platform/Host.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

namespace {

using namespace zk;

class CSurfaceBenchHost : public IHost {
public:
    int GetClientWidth() override { return 1024; }
    int GetClientHeight() override { return 768; }
};

std::shared_ptr<IGfxRenderer> CreateSurfaceBenchRenderer(const SRendererSetup& setup) {
    SRendererSetup nullSetup = setup;
    nullSetup.type = kRendererNull;
    nullSetup.backEnd.clear();
    return CGfxRenderer::Create(nullSetup);
}

struct SurfaceBenchScene {
    SurfaceBenchScene() {
        SetRendererFactory(&CreateSurfaceBenchRenderer);
        CreateRenderer(&host, nullptr);
        hierarchy = root.CreateHierarchy(false, false);
    }
    ~SurfaceBenchScene() {
        hierarchy->Finalize();
        hierarchy.reset();
        ReleaseRenderer();
    }
    template <class T>
    std::shared_ptr<T> Make(const char* className) {
        CHierarchyObject* made =
            CHierarchyObject::From(hierarchy->CreateObject(className, className, hierarchy->GetRoot()));
        return made ? rtti_pointer_cast<T>(made->GetSelf()) : nullptr;
    }

    CSurfaceBenchHost host;
    CMorl root;  // the classes were registered at start-up
    std::shared_ptr<CHierarchy> hierarchy;
};

void BM_FluidSurfaceUpdate(benchmark::State& state) {
    SurfaceBenchScene scene;
    auto surface = scene.Make<CFluidSurface>("CFluidSurface");
    if (!surface) {
        state.SkipWithError("no fluid surface");
        return;
    }
    const std::string segments = std::to_string(state.range(0));
    for (const char* name : {"Mesh Segments X", "Mesh Segments Y"})
        surface->GetClassTypeInfo()->FindField(name)->FromString(surface.get(), segments, 0);
    surface->SetWidth(800.0f);
    surface->SetHeight(600.0f);
    surface->RebuildMesh();
    float t = 0.0f;
    for (auto _ : state) {
        surface->UpdateSurface(t);
        t += 1.0f / 60.0f;
    }
    state.SetItemsProcessed(state.iterations() * state.range(0) * state.range(0));
}

struct FluidBenchVertex {
    float x, y, z, u, v;
};

// Baseline: the same grid, wave sum, normals and reflection with std::sin
// and 1 / std::sqrt, written into a plain array.
void BM_FluidSurfaceBaselineNaiveLoop(benchmark::State& state) {
    const int n = int(state.range(0));
    const std::vector<SFluidWave> waves = CFluidSurface::GetDefaultWaves();
    std::vector<float> heights(size_t(n + 1) * size_t(n + 1));
    std::vector<FluidBenchVertex> out(size_t(n) * size_t(n));
    const auto normalize = [](float& x, float& y, float& z) {
        const float f = 1.0f / std::sqrt(x * x + y * y + z * z);
        x *= f, y *= f, z *= f;
    };
    float t = 0.0f;
    for (auto _ : state) {
        for (int r = 0; r <= n; ++r)
            for (int i = 0; i <= n; ++i) {
                const float x = -4.0f + 8.0f * float(i) / float(n - 1), y = -4.0f + 8.0f * float(r) / float(n - 1);
                float h = 0.0f;
                for (const SFluidWave& w : waves)
                    h += w.amplitude * std::sin(w.w * t - w.k * std::sqrt((x - w.originX) * (x - w.originX) +
                                                                          (y - w.originY) * (y - w.originY)));
                heights[size_t(r) * size_t(n + 1) + size_t(i)] = h;
            }
        for (int j = 0; j < n; ++j)
            for (int i = 0; i < n; ++i) {
                const size_t k = size_t(j) * size_t(n + 1) + size_t(i);
                const float h = heights[k];
                float nx = -(heights[k + 1] - h) / float(n), ny = -(heights[k + size_t(n) + 1] - h) / float(n),
                      nz = 1.0f / float(n * n);
                normalize(nx, ny, nz);
                float ex = -float(i), ey = 1.0f - float(j), ez = -7.0f - h;
                normalize(ex, ey, ez);
                const float d = 2.0f * (nx * ex + ny * ey + nz * ez);
                const float rx = ex - d * nx, ry = ey - d * ny, rz = ez - d * nz;
                const float f = 0.5f / std::sqrt(rx * rx + ry * ry + (rz + 1.0f) * (rz + 1.0f));
                out[size_t(j) * size_t(n) + size_t(i)] = {float(i), float(j), h * 10.0f, rx * f + 0.5f, ry * f + 0.5f};
            }
        benchmark::DoNotOptimize(out.data());
        benchmark::ClobberMemory();
        t += 1.0f / 60.0f;
    }
    state.SetItemsProcessed(state.iterations() * state.range(0) * state.range(0));
}
// Each size right before its baseline, so the tables pair them.
BENCHMARK(BM_FluidSurfaceUpdate)->Arg(24)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FluidSurfaceBaselineNaiveLoop)->Arg(24)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FluidSurfaceUpdate)->Arg(64)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FluidSurfaceBaselineNaiveLoop)->Arg(64)->Unit(benchmark::kMicrosecond);

std::vector<vec3> FluidBenchVectors() {
    std::vector<vec3> vectors(4096);
    for (size_t i = 0; i < vectors.size(); ++i)
        vectors[i] = {std::sin(float(i)), std::cos(float(i) * 0.7f), 0.1f + float(i % 17) * 0.05f};
    return vectors;
}

void BM_FluidNormalizeMagic(benchmark::State& state) {
    std::vector<vec3> vectors = FluidBenchVectors();
    for (auto _ : state) {
        for (vec3& v : vectors) v = FluidMath::FastNormalize(v);
        benchmark::DoNotOptimize(vectors.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * int64_t(vectors.size()));
}
BENCHMARK(BM_FluidNormalizeMagic)->Unit(benchmark::kMicrosecond);

void BM_FluidNormalizeBaselineSqrt(benchmark::State& state) {
    std::vector<vec3> vectors = FluidBenchVectors();
    for (auto _ : state) {
        for (vec3& v : vectors) {
            const float f = 1.0f / std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
            v = {v.x * f, v.y * f, v.z * f};
        }
        benchmark::DoNotOptimize(vectors.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * int64_t(vectors.size()));
}
BENCHMARK(BM_FluidNormalizeBaselineSqrt)->Unit(benchmark::kMicrosecond);

void BM_DeformableImageRebuild40(benchmark::State& state) {
    SurfaceBenchScene scene;
    auto image = scene.Make<CDeformableImage>("CDeformableImage");
    auto* field = image ? image->GetClassTypeInfo()->FindField("Segments X").get() : nullptr;
    if (!image || !field) {
        state.SkipWithError("no deformable image");
        return;
    }
    field->FromString(image.get(), "40", 0);
    image->GetClassTypeInfo()->FindField("Segments Y")->FromString(image.get(), "40", 0);
    image->GetClassTypeInfo()->FindField("Deformation")->FromString(image.get(), "0.75", 0);
    for (auto _ : state) image->RebuildMesh();
    state.SetItemsProcessed(state.iterations() * 1600);
}
BENCHMARK(BM_DeformableImageRebuild40)->Unit(benchmark::kMicrosecond);

struct DeformBenchVertex {
    float x, y, u, v;
};

// Baseline: the same twisted vertices and triangles into plain vectors.
void BM_DeformableImageBaselineTwistLoop40(benchmark::State& state) {
    constexpr int n = 40;
    std::vector<DeformBenchVertex> vertices;
    std::vector<uint16_t> indices;
    for (auto _ : state) {
        vertices.clear();
        indices.clear();
        const float step = 1.0f / float(n - 1);
        for (int i = 0; i < n; ++i)
            for (int j = 0; j < n; ++j) {
                const float x = float(j) * step - 0.5f, y = float(i) * step - 0.5f;
                const float r = std::clamp(2.0f * std::sqrt(x * x + y * y), 0.0f, 1.0f);
                const float a = (1.0f - r) * 0.75f * std::numbers::pi_v<float>;
                vertices.push_back({x * std::cos(a) - y * std::sin(a), y * std::cos(a) + x * std::sin(a),
                                    float(j) * step, float(i) * step});
            }
        for (int i = 0; i + 1 < n; ++i)
            for (int j = 0; j + 1 < n; ++j) {
                const auto k = uint16_t(i * n + j);
                indices.insert(indices.end(),
                               {k, uint16_t(k + 1), uint16_t(k + n + 1), k, uint16_t(k + n + 1), uint16_t(k + n)});
            }
        benchmark::DoNotOptimize(vertices.data());
        benchmark::DoNotOptimize(indices.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * n * n);
}
BENCHMARK(BM_DeformableImageBaselineTwistLoop40)->Unit(benchmark::kMicrosecond);

}  // namespace

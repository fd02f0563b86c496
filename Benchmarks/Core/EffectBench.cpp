// 2D particle effects: reading a compiled effect file against plain fread of
// the same bytes, and the per-frame particle update of 10 effects with 500
// live particles each against a plain struct-of-arrays loop doing the same
// arithmetic (gravity, per-axis damping, spin, motion, ageing). The counter
// "bytes/particle" is what one live particle costs in the effect's records.

#include "Core/Source/Curves/CurveManager.h"
#include "Core/Source/Effects/EffectManager.h"
#include "Core/Source/Services/Services.h"
#include "ZarnelKernel/Source/IO/MemoryStream.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

using namespace zk;

constexpr int kBenchEmitters = 16;
constexpr int kBenchEffects = 10;
constexpr int kBenchParticles = 500;

class SBenchBytes {
public:
    template <class T>
    SBenchBytes& Put(T value) {
        char raw[sizeof(T)];
        std::memcpy(raw, &value, sizeof(T));
        text.append(raw, sizeof(T));
        return *this;
    }
    SBenchBytes& Text(const std::string& s) {
        Put(static_cast<uint32_t>(s.size()));
        text += s;
        return *this;
    }
    std::string text;
};

void BenchCurve(SBenchBytes& out) {
    SBenchBytes body;
    body.Text("c").Put<int32_t>(0).Put(0.0f).Put(1.0f).Put(0.0f).Put(1.0f).Put<int32_t>(8);
    for (int k = 0; k < 8; ++k) body.Put(k / 7.0f).Put(1.0f - k / 7.0f);
    out.Put<int32_t>(kCurveTypeCatmullRom).Put(static_cast<int32_t>(body.text.size()));
    out.text += body.text;
}

// A version-3 effect of 16 emitters whose curve parameters all carry curves.
std::string BenchEffectFile() {
    SBenchBytes out;
    out.Put(kEffectFileMarker | 3u).Put(0.5f).Put(64.0f).Put(64.0f).Text("gen.bmp");
    out.Put(static_cast<uint32_t>(kBenchEmitters));
    for (int e = 0; e < kBenchEmitters; ++e) {
        out.Put<uint8_t>(0).Put<uint8_t>(1).Put<uint8_t>(1).Put<uint8_t>(0);
        out.Put<int32_t>(100).Put<uint32_t>(1).Put<uint32_t>(0).Put<uint32_t>(2);
        out.Put(0.0f).Put(20.0f).Put(0.0f).Put(1.0f).Put(0.0f).Put(0.0f).Put(20.0f).Put(20.0f);
        out.Text("fx/particle" + std::to_string(e) + ".png");
        for (int p = 0; p < 4; ++p) out.Put(1.0f).Put(0.5f).Put(2.0f).Put<uint8_t>(1).Put<uint8_t>(0);
        const int slots[] = {2, 2, 2, 1, 4};
        const int widths[] = {2, 2, 2, 1, 4};
        for (int k = 0; k < 5; ++k) {
            for (int v = 0; v < 3 * widths[k]; ++v) out.Put(1.0f);
            out.Put<uint8_t>(1).Put<uint8_t>(0).Put<uint8_t>(0).Put<int32_t>((1 << slots[k]) - 1);
            for (int s = 0; s < slots[k]; ++s) BenchCurve(out);
        }
    }
    return out.text;
}

struct SBenchFile {
    std::string path;
    size_t size = 0;
    SBenchFile() {
        const std::string bytes = BenchEffectFile();
        path = "/tmp/zarnel-effect-bench-" + std::to_string(::getpid()) + ".zarneleffect";
        if (FILE* f = std::fopen(path.c_str(), "wb")) {
            std::fwrite(bytes.data(), 1, bytes.size(), f);
            std::fclose(f);
        }
        size = bytes.size();
        SetCurveManager(CCurveManager::GetInstance());
    }
    ~SBenchFile() { std::remove(path.c_str()); }
    std::vector<char> Read() const {
        std::vector<char> bytes(size);
        if (FILE* f = std::fopen(path.c_str(), "rb")) {
            bytes.resize(std::fread(bytes.data(), 1, size, f));
            std::fclose(f);
        }
        return bytes;
    }
};

const SBenchFile& BenchFile() {
    static const SBenchFile file;
    return file;
}

void BM_EffectFileFread(benchmark::State& state) {
    const SBenchFile& file = BenchFile();
    for (auto _ : state) {
        std::vector<char> bytes = file.Read();
        benchmark::DoNotOptimize(bytes.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(file.size));
}
BENCHMARK(BM_EffectFileFread);

void BM_EffectFileLoad(benchmark::State& state) {
    const SBenchFile& file = BenchFile();
    for (auto _ : state) {
        std::vector<char> bytes = file.Read();
        CEffectInstance2D effect;
        const int status = effect.Load(StreamReader::Create(
            MemoryStream::Create(bytes.data(), static_cast<uint32_t>(bytes.size()), false, false, "bench"), true));
        benchmark::DoNotOptimize(status);
        if (status != 0 || effect.GetEmitterCount() != kBenchEmitters) state.SkipWithError("effect not loaded");
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(file.size));
}
BENCHMARK(BM_EffectFileLoad);

// One emitter with 500 long-lived particles, damped per axis under gravity.
struct SBenchEffect {
    CEffectInstance2D effect;
    SEffectState2D state;
    SBenchEffect() {
        effect.AppendEmitter();
        SEmitter2DDesc& e = *effect.FindEmitter(0);
        e.explodeOnStart = true;
        e.maxParticles = kBenchParticles;
        e.shape = kEmitterShapeCircle;
        e.lifeTime = {1e9f, 1e9f, 1e9f, false, false};
        e.gravity.value = {0.0f, -9.8f};
        e.dumpForce.value = {0.5f, 0.25f};
        e.rotationSpeed.value = 1.0f;
        effect.ResetState(state, matrix4());
        state.alive = true;
        effect.Step(state, matrix4(), 0.01f);
        state.stopped = true;
    }
};

void BM_ParticleUpdateEffects(benchmark::State& state) {
    std::vector<std::unique_ptr<SBenchEffect>> effects;
    for (int i = 0; i < kBenchEffects; ++i) effects.push_back(std::make_unique<SBenchEffect>());
    size_t live = 0;
    for (auto& one : effects) live += one->state.emitters[0].particles.size();
    if (live != size_t(kBenchEffects * kBenchParticles)) state.SkipWithError("particles not born");
    for (auto _ : state)
        for (auto& one : effects)
            one->effect.UpdateParticles(one->effect.GetEmitter(0), one->state.emitters[0], 1.0f / 60.0f);
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(live));
    state.counters["bytes/particle"] = static_cast<double>(sizeof(SParticle2D) + sizeof(SParticle2DMotion));
}
BENCHMARK(BM_ParticleUpdateEffects);

// The same arithmetic over plain arrays, one per value.
struct SBenchArrays {
    std::vector<float> x, y, z, rot, vx, vy, vz, gx, gy, dx, dy, spin, age, life;
    explicit SBenchArrays(size_t n)
        : x(n),
          y(n),
          z(n),
          rot(n),
          vx(n, 1.0f),
          vy(n, 2.0f),
          vz(n),
          gx(n),
          gy(n, -9.8f),
          dx(n, 0.5f),
          dy(n, 0.25f),
          spin(n, 1.0f),
          age(n),
          life(n, 1e9f) {}
};

float BenchDamp(float v, float amount) {
    const float by = std::min(std::max(amount, 0.0f), std::fabs(v));
    return v > 0.0f ? v - by : v + by;
}

void BM_ParticleUpdateArrays(benchmark::State& state) {
    std::vector<SBenchArrays> effects(kBenchEffects, SBenchArrays(kBenchParticles));
    const float s = 1.0f / 60.0f;
    for (auto _ : state) {
        for (SBenchArrays& a : effects) {
            for (size_t i = 0; i < a.x.size(); ++i) {
                a.age[i] += s;
                if (a.life[i] <= a.age[i]) continue;
                a.vx[i] += a.gx[i] * s;
                a.vy[i] += a.gy[i] * s;
                a.vx[i] = BenchDamp(a.vx[i], a.dx[i] * s);
                a.vy[i] = BenchDamp(a.vy[i], a.dy[i] * s);
                a.rot[i] += a.spin[i] * s;
                a.x[i] += a.vx[i] * s;
                a.y[i] += a.vy[i] * s;
                a.z[i] += a.vz[i] * s;
            }
            benchmark::DoNotOptimize(a.x.data());
        }
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * kBenchEffects * kBenchParticles);
    state.counters["bytes/particle"] = 14.0 * sizeof(float);
}
BENCHMARK(BM_ParticleUpdateArrays);

}  // namespace

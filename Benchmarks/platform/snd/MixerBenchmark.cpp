// Mixing 32 voices into one second of 44.1 kHz stereo, against a plain copy
// of the same PCM; at the output's rate and resampled.

#include "Benchmarks/Support/BenchGuard.h"
#include "platform/snd/Buffer.h"
#include "platform/snd/Device.h"
#include "platform/snd/ManualOutput.h"
#include "platform/snd/Runtime.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace {

using namespace plat::snd;

constexpr uint32_t Rate = 44100;
constexpr uint32_t Voices = 32;
constexpr uint32_t FrameBytes = 4;  // 16-bit stereo

std::vector<int16_t> Noise(uint32_t frames, uint32_t seed) {
    std::vector<int16_t> pcm(size_t(frames) * 2);
    uint32_t state = seed * 2654435761u + 1;
    for (int16_t& sample : pcm) {
        state = state * 1664525u + 1013904223u;
        sample = static_cast<int16_t>(state >> 20);  // within +-2048: 32 voices stay in range
    }
    return pcm;
}

// 32 looping one-second buffers on a manual device; `resample` gives each a
// frequency of its own between 22 and 66 kHz, otherwise they play at 44.1 kHz.
struct Scene {
    explicit Scene(bool resample) {
        runtime.Load();
        DeviceConfig config;
        config.output = OutputKind::Manual;
        config.rate = Rate;
        runtime.CreateDevice(&config, &device);
        WaveFormat format{1, 2, Rate, Rate * FrameBytes, FrameBytes, 16, 0};
        BufferDesc desc{BufferCaps::All, Rate * FrameBytes, &format};
        for (uint32_t i = 0; i < Voices; ++i) {
            Buffer* buffer = nullptr;
            device->CreateSoundBuffer(desc, &buffer);
            if (!buffer) continue;
            const std::vector<int16_t> pcm = Noise(Rate, i);
            void* region = nullptr;
            uint32_t bytes = 0;
            buffer->Lock(0, desc.bufferBytes, &region, &bytes);
            std::memcpy(region, pcm.data(), bytes);
            buffer->Unlock(region, bytes);
            buffer->SetVolume(-static_cast<int32_t>(i * 50));
            buffer->SetPan(static_cast<int32_t>(i * 300) - 4800);
            if (resample) buffer->SetFrequency(22050 + i * 1400 + 7);
            buffer->Play(PlayFlags::Looping);
            buffers.push_back(buffer);
        }
    }
    ~Scene() {
        for (Buffer* buffer : buffers) buffer->Release();
        device->Release();
    }
    Runtime runtime;
    Device* device = nullptr;
    std::vector<Buffer*> buffers;
};

// Voices of the scene that are still playing.
uint32_t PlayingVoices(const Scene& scene) {
    uint32_t playing = 0;
    for (const Buffer* buffer : scene.buffers) {
        uint32_t status = 0;
        buffer->GetStatus(&status);
        playing += (status & Status::Playing) != 0;
    }
    return playing;
}

void ReportPerFrame(benchmark::State& state) {
    state.counters["ns_per_frame"] =
        benchmark::Counter(double(Rate), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void MixOneSecond(benchmark::State& state, bool resample) {
    Scene scene(resample);
    if (!scene.device) {
        state.SkipWithError("the manual device was not made");
        return;
    }
    std::vector<int16_t> out(size_t(Rate) * 2);
    for (auto _ : state) {
        scene.device->GetManualOutput()->Pump(out.data(), Rate);
        benchmark::DoNotOptimize(out.data());
        benchmark::ClobberMemory();
    }
    benchguard::BenchExpect(state, scene.buffers.size() == Voices && PlayingVoices(scene) == Voices,
                            "the 32 voices were not all playing");
    benchguard::BenchExpect(state, std::any_of(out.begin(), out.end(), [](int16_t sample) { return sample != 0; }),
                            "the mix is silent");
    ReportPerFrame(state);
}

void BM_Mix32VoicesOwnRate(benchmark::State& state) { MixOneSecond(state, false); }
void BM_Mix32VoicesResampled(benchmark::State& state) { MixOneSecond(state, true); }

// Baseline: copying the same 32 seconds of PCM, voice after voice.
void BM_MemcpySamePcm(benchmark::State& state) {
    std::vector<std::vector<int16_t>> sources;
    for (uint32_t i = 0; i < Voices; ++i) sources.push_back(Noise(Rate, i));
    std::vector<int16_t> out(size_t(Rate) * 2);
    for (auto _ : state) {
        for (const std::vector<int16_t>& source : sources) {
            std::memcpy(out.data(), source.data(), size_t(Rate) * FrameBytes);
            benchmark::ClobberMemory();
        }
        benchmark::DoNotOptimize(out.data());
    }
    benchguard::BenchExpect(state, out == sources.back(), "the last voice's PCM was not copied");
    ReportPerFrame(state);
}

BENCHMARK(BM_MemcpySamePcm)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Mix32VoicesOwnRate)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Mix32VoicesResampled)->Unit(benchmark::kMillisecond);

}  // namespace

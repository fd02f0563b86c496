// The audio layer against its baselines: the Vorbis decoder against a bare
// ov_read loop, IMA4 decoding against a plain scalar loop, the scratch pool
// against new/delete per read, and the working pass with 16 streamed sounds
// against its 4 ms period (with the memory each streamed sound costs).

#include "Audio/Source/Audio2/AudioSystem.h"
#include "Audio/Source/Audio2/CaffDecoder.h"
#include "Audio/Source/Audio2/DSAudioSystem.h"
#include "Audio/Source/Audio2/DecoderBase.h"
#include "Audio/Source/Audio2/Ima4.h"
#include "Audio/Source/Audio2/SoundBuffer.h"
#include "Audio/Source/Audio2/VorbisDecoder.h"
#include "Benchmarks/Support/BenchGuard.h"
#include "Tests/Audio/AudioFixtures.h"
#include "Tests/Audio/MemoryAudioFile.h"

#include "platform/snd/Device.h"
#include "platform/snd/ManualOutput.h"
#include "platform/snd/Runtime.h"

#include <SDL.h>
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>

using namespace audiotest;

namespace {

constexpr uint64_t kVorbisPcmBytes = 44100ull * 10 * 2 * 2;

const Bytes& VorbisFile() {
    static const Bytes ogg = EncodeVorbis(TonePcm(44100 * 10, 2, 44100, 440), 2, 44100);
    return ogg;
}

// Each pass decodes the whole ten seconds.
void ExpectWholeFile(benchmark::State& state, uint64_t bytes) {
    benchguard::BenchExpect(state, state.iterations() > 0 && bytes == kVorbisPcmBytes * state.iterations(),
                            "a pass did not decode the whole file");
}

void BM_VorbisDecoderRead(benchmark::State& state) {
    const Bytes& ogg = VorbisFile();
    Bytes out(131072);
    uint64_t bytes = 0;
    for (auto _ : state) {
        zk::cVorbisDecoder decoder;
        decoder.Init(std::make_shared<MemoryAudioFile>(ogg));
        for (;;) {
            uint32_t delivered = 0;
            if (!decoder.Read(out.data(), uint32_t(out.size()), &delivered) || delivered < out.size()) {
                bytes += delivered;
                break;
            }
            bytes += delivered;
        }
    }
    ExpectWholeFile(state, bytes);
    state.SetBytesProcessed(int64_t(bytes));
}
BENCHMARK(BM_VorbisDecoderRead)->Unit(benchmark::kMillisecond);

struct BenchMemorySource {
    const Bytes* bytes;
    size_t at;
};

void BM_VorbisBareOvRead(benchmark::State& state) {
    const Bytes& ogg = VorbisFile();
    ov_callbacks callbacks;
    callbacks.read_func = [](void* dst, size_t size, size_t count, void* src) -> size_t {
        auto* m = static_cast<BenchMemorySource*>(src);
        const size_t n = std::min(size * count, m->bytes->size() - m->at);
        std::memcpy(dst, m->bytes->data() + m->at, n);
        m->at += n;
        return n;
    };
    callbacks.seek_func = [](void* src, ogg_int64_t offset, int whence) -> int {
        auto* m = static_cast<BenchMemorySource*>(src);
        const int64_t target = whence == SEEK_SET   ? offset
                               : whence == SEEK_CUR ? int64_t(m->at) + offset
                                                    : int64_t(m->bytes->size()) + offset;
        if (target < 0 || target > int64_t(m->bytes->size())) return -1;
        m->at = size_t(target);
        return 0;
    };
    callbacks.close_func = nullptr;
    callbacks.tell_func = [](void* src) -> long { return long(static_cast<BenchMemorySource*>(src)->at); };
    Bytes out(131072);
    uint64_t bytes = 0;
    for (auto _ : state) {
        BenchMemorySource source{&ogg, 0};
        OggVorbis_File file;
        ov_open_callbacks(&source, &file, nullptr, 0, callbacks);
        int section = 0;
        for (;;) {
            const long got = ov_read(&file, reinterpret_cast<char*>(out.data()), int(out.size()), 0, 2, 1, &section);
            if (got <= 0) break;
            bytes += uint64_t(got);
        }
        ov_clear(&file);
    }
    ExpectWholeFile(state, bytes);
    state.SetBytesProcessed(int64_t(bytes));
}
BENCHMARK(BM_VorbisBareOvRead)->Unit(benchmark::kMillisecond);

// 128 stereo frame groups of IMA4 packets (one 32 KiB round of output).
const Bytes& Ima4Packets() {
    static const Bytes packets = [] {
        const Ima4File file = EncodeIma4Caf(TonePcm(64 * 128, 2, 44100, 440), 2, 44100);
        // The packets follow the header, the desc chunk and the data header.
        return Bytes(file.caf.end() - 128 * 68, file.caf.end());
    }();
    return packets;
}

void BM_Ima4Decode(benchmark::State& state) {
    const Bytes& packets = Ima4Packets();
    std::vector<int16_t> out(64 * 128 * 2);
    for (auto _ : state) {
        zk::SIma4State states[2];
        for (uint32_t c = 2; c-- > 0;) zk::DecodeIma4Channel(packets.data(), 128, c, 2, out.data(), states[c]);
        benchmark::DoNotOptimize(out.data());
    }
    benchguard::BenchExpect(state, std::any_of(out.begin(), out.end(), [](int16_t sample) { return sample != 0; }),
                            "the tone decoded to silence");
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(out.size() * 2));
}
BENCHMARK(BM_Ima4Decode);

// The plain scalar loop: the textbook IMA decoder, one sample at a time.
void BM_Ima4PlainScalarLoop(benchmark::State& state) {
    static const int indexTable[16] = {-1, -1, -1, -1, 2, 4, 6, 8, -1, -1, -1, -1, 2, 4, 6, 8};
    static const int stepTable[89] = {
        7,    8,     9,     10,    11,    12,    13,    14,    16,    17,    19,    21,    23,    25,   28,
        31,   34,    37,    41,    45,    50,    55,    60,    66,    73,    80,    88,    97,    107,  118,
        130,  143,   157,   173,   190,   209,   230,   253,   279,   307,   337,   371,   408,   449,  494,
        544,  598,   658,   724,   796,   876,   963,   1060,  1166,  1282,  1411,  1552,  1707,  1878, 2066,
        2272, 2499,  2749,  3024,  3327,  3660,  4026,  4428,  4871,  5358,  5894,  6484,  7132,  7845, 8630,
        9493, 10442, 11487, 12635, 13899, 15289, 16818, 18500, 20350, 22385, 24623, 27086, 29794, 32767};
    const Bytes& packets = Ima4Packets();
    std::vector<int16_t> out(64 * 128 * 2);
    for (auto _ : state) {
        for (int p = 0; p < 128; ++p)
            for (int c = 0; c < 2; ++c) {
                const uint8_t* packet = packets.data() + (p * 2 + c) * 34;
                int predictor = int16_t((packet[0] << 8 | packet[1]) & 0xFF80);
                int index = packet[1] & 0x7F;
                for (int i = 0; i < 64; ++i) {
                    const int nibble = (packet[2 + i / 2] >> ((i & 1) * 4)) & 0xF;
                    const int step = stepTable[index];
                    int diff = step >> 3;
                    if (nibble & 4) diff += step;
                    if (nibble & 2) diff += step >> 1;
                    if (nibble & 1) diff += step >> 2;
                    predictor += (nibble & 8) ? -diff : diff;
                    predictor = predictor > 32767 ? 32767 : predictor < -32768 ? -32768 : predictor;
                    index += indexTable[nibble];
                    index = index < 0 ? 0 : index > 88 ? 88 : index;
                    out[(p * 64 + i) * 2 + c] = int16_t(predictor);
                }
            }
        benchmark::DoNotOptimize(out.data());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(out.size() * 2));
}
BENCHMARK(BM_Ima4PlainScalarLoop);

// The buffers one lossless read borrows: packet, output and scratch.
void BM_ScratchPoolPerRead(benchmark::State& state) {
    zk::cCaffDecoder keepAlive;  // the pool lives with the decoders
    bool lent = true;
    for (auto _ : state) {
        void* a = zk::cDecoderBase::GetPoolBuffer(4096 * 4 + 512);
        void* b = zk::cDecoderBase::GetPoolBuffer(4096 * 4 + 512);
        void* c = zk::cDecoderBase::GetPoolBuffer(4096 * 12 + 1024);
        lent = lent && a && b && c;
        benchmark::DoNotOptimize(a);
        benchmark::DoNotOptimize(b);
        benchmark::DoNotOptimize(c);
        zk::cDecoderBase::ReturnPoolBuffer(c);
        zk::cDecoderBase::ReturnPoolBuffer(b);
        zk::cDecoderBase::ReturnPoolBuffer(a);
    }
    benchguard::BenchExpect(state, lent, "the pool lent no buffer");
}

void BM_NewDeletePerRead(benchmark::State& state) {
    for (auto _ : state) {
        auto* a = new uint8_t[4096 * 4 + 512];
        auto* b = new uint8_t[4096 * 4 + 512];
        auto* c = new uint8_t[4096 * 12 + 1024];
        benchmark::DoNotOptimize(a);
        benchmark::DoNotOptimize(b);
        benchmark::DoNotOptimize(c);
        delete[] c;
        delete[] b;
        delete[] a;
    }
}
BENCHMARK(BM_ScratchPoolPerRead);
BENCHMARK(BM_NewDeletePerRead);

size_t HeapInUse() {
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

// 16 looping streamed sounds started together, so their refills fall into
// the same passes; the output is pumped 4,096 frames at a time and each
// step is followed by one pass timed here (the working thread runs its own
// passes too). Counters: the worst and mean pass against the 4 ms period,
// and the heap each streamed sound holds.
void BM_WorkingPassSixteenStreams(benchmark::State& state) {
    plat::snd::DeviceConfig config;
    config.output = plat::snd::OutputKind::Manual;
    config.rate = 44100;
    plat::snd::Runtime::SetDefaultConfig(config);
    SDL_InitSubSystem(SDL_INIT_VIDEO);
    SDL_Window* window = SDL_CreateWindow("bench", 0, 0, 64, 64, SDL_WINDOW_HIDDEN);
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "zarnel-audio-bench";
    std::filesystem::create_directories(folder);
    const std::string path = (folder / "music.wav").string();
    {
        std::ofstream file(path, std::ios::binary);
        const Bytes wave = MakeWave(CountingPcm(44100 * 6, 2));
        file.write(reinterpret_cast<const char*>(wave.data()), std::streamsize(wave.size()));
    }
    auto system = std::dynamic_pointer_cast<zk::cDSAudioSystem>(zk::CreateAudioSystem());
    if (!window || !system->Initialize(window)) {
        state.SkipWithError("no audio system");
        return;
    }
    std::vector<std::shared_ptr<zk::ISoundControler>> sounds;
    const size_t heapBefore = HeapInUse();
    for (int i = 0; i < 16; ++i) sounds.push_back(system->CreateSound(path.c_str(), true));
    const size_t heapPerSound = (HeapInUse() - heapBefore) / 16;
    {
        zk::cAudioLockGuard lock(system->GetLock());
        for (auto& sound : sounds) {
            sound->SetLoop(true);
            sound->Play();
        }
    }
    plat::snd::ManualOutput* output = system->GetDevice()->GetManualOutput();
    double worst = 0, total = 0;
    int64_t passes = 0;
    std::vector<double> durations;
    for (auto _ : state) {
        output->Pump(4096);
        zk::cAudioLockGuard lock(system->GetLock());
        const auto start = std::chrono::steady_clock::now();
        system->Update();
        const double micros =
            std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
        worst = std::max(worst, micros);
        total += micros;
        durations.push_back(micros);
        ++passes;
    }
    state.counters["worst_pass_us"] = worst;
    state.counters["mean_pass_us"] = passes ? total / double(passes) : 0;
    std::sort(durations.begin(), durations.end());
    state.counters["p99_pass_us"] = durations.empty() ? 0 : durations[durations.size() * 99 / 100];
    state.counters["period_us"] = 4000;
    state.counters["heap_per_stream_KiB"] = double(heapPerSound) / 1024.0;
    state.counters["ring_KiB"] = zk::cSoundBuffer::kRingBytes / 1024.0;
    benchguard::BenchExpect(state, std::all_of(sounds.begin(), sounds.end(), [](const auto& sound) { return sound; }),
                            "a streamed sound was not created");
    sounds.clear();
    system->Deinitialize();
    system.reset();
    SDL_DestroyWindow(window);
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_WorkingPassSixteenStreams)->Iterations(2000)->Unit(benchmark::kMicrosecond);

}  // namespace

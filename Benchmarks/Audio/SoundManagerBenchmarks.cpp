// The sound manager against its baselines: playing a cached template by
// name (copy and play) against loading the script for every play, the
// frame update with 200 playing sounds, and the memory one playing sound
// costs. The null audio device keeps the figures free of mixing work.

#include "Audio/Source/Audio2/AudioDevice.h"
#include "Benchmarks/Support/BenchGuard.h"
#include "Core/Source/Audio/SoundInstance.h"
#include "Core/Source/Audio/SoundManager.h"
#include "Core/Source/Config/Config.h"
#include "Core/Source/FileSystem/FileSystem.h"
#include "Core/Source/Morl.h"
#include "Core/Source/Services/Services.h"

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <filesystem>
#include <fstream>

namespace {

// A script of three containers over four sample files; the long fade-in
// keeps copies playing on the null device.
const char* kScript =
    "<Sound Volume=\"0.8\"><CRandomContainer>"
    "<CSample Weight=\"2\"><CSampleFile FileName=\"a.wav\" FadeInTime=\"1000\"/></CSample>"
    "<CSample><CSampleFile FileName=\"b.wav\" FadeInTime=\"1000\"/></CSample>"
    "</CRandomContainer><CSequenceContainer WaitAfter=\"0.1\">"
    "<CSample><CSampleFile FileName=\"c.wav\" FadeInTime=\"1000\"/></CSample>"
    "<CSample><CSampleFile FileName=\"d.wav\" FadeInTime=\"1000\"/></CSample>"
    "</CSequenceContainer></Sound>";

class Engine {
public:
    Engine() {
        m_Folder = std::filesystem::temp_directory_path() / ("zarnel-sound-bench-" + std::to_string(getpid()));
        std::filesystem::create_directories(m_Folder);
        for (int i = 0; i < 210; ++i) std::ofstream(m_Folder / ("s" + std::to_string(i) + ".snd")) << kScript;
        auto config = std::make_shared<zk::CConfig>("/nonexistent-zarnel-folder/none");
        config->SetString("FileSystem.RootPaths", m_Folder.string());
        m_Files = std::make_shared<zk::CFileSystem>(config);
        m_Files->Initialize(false, false);
        zk::SetDataServices(zk::GetConfig(), m_Files);
        zk::SetAudioDevice(zk::CreateAudioDevice(m_Files, &m_Root, zk::kAudioDeviceNull));
        m_Manager = zk::CSoundManager::CreateInstance(m_Root.Link());
    }
    ~Engine() {
        m_Manager.reset();
        zk::CSoundManager::DestroyInstance();
        if (std::shared_ptr<zk::IAudioDevice> device = zk::GetAudioDevice()) device->Finalize();
        zk::SetAudioDevice(nullptr);
        zk::SetDataServices(zk::GetConfig(), nullptr);
        std::filesystem::remove_all(m_Folder);
    }
    zk::CSoundManager& Manager() { return *m_Manager; }

private:
    zk::CMorl m_Root;
    std::filesystem::path m_Folder;
    std::shared_ptr<zk::CFileSystem> m_Files;
    std::shared_ptr<zk::CSoundManager> m_Manager;
};

Engine& TheEngine() {
    static Engine engine;
    return engine;
}

void BM_PlayCachedTemplateByName(benchmark::State& state) {
    zk::CSoundManager& manager = TheEngine().Manager();
    int64_t played = 0;
    for (auto _ : state) {
        zk::SoundInstancePtr sound = manager.Play("s0.snd", false);
        played += sound != nullptr;
        benchmark::DoNotOptimize(sound);
        sound.reset();
        manager.StopAllSounds();
        manager.Update(0.0f);  // releases the stopped copy
    }
    benchguard::BenchExpect(state, played == state.iterations(), "a play of the cached template gave no sound");
    benchguard::BenchExpect(state, manager.GetPlayingCount() == 0, "the stopped copies were not released");
}
BENCHMARK(BM_PlayCachedTemplateByName);

// Baseline: the script read and parsed for every play.
void BM_LoadScriptForEveryPlay(benchmark::State& state) {
    zk::CSoundManager& manager = TheEngine().Manager();
    int64_t played = 0;
    for (auto _ : state) {
        zk::SoundInstancePtr sound = manager.DoLoadSound("s0.snd", true);
        zk::SoundInstancePtr playing = manager.PlaySound(sound, true);
        played += playing != nullptr;
        benchmark::DoNotOptimize(playing);
        manager.StopAllSounds();
        manager.Update(0.0f);
    }
    benchguard::BenchExpect(state, played == state.iterations(), "a load of the script gave no playing sound");
    benchguard::BenchExpect(state, manager.GetPlayingCount() == 0, "the stopped sounds were not released");
}
BENCHMARK(BM_LoadScriptForEveryPlay);

void BM_UpdateWith200PlayingSounds(benchmark::State& state) {
    zk::CSoundManager& manager = TheEngine().Manager();
    for (int i = 0; i < 200; ++i) manager.Play("s" + std::to_string(i) + ".snd", false);
    manager.Update(0.016f);
    state.counters["playing"] = double(manager.GetPlayingCount());
    for (auto _ : state) manager.Update(0.016f);
    benchguard::BenchExpect(state, manager.GetPlayingCount() == 200,
                            "the 200 sounds were not all playing through the updates");
    manager.StopAllSounds();
    manager.Update(0.0f);
}
BENCHMARK(BM_UpdateWith200PlayingSounds)->Unit(benchmark::kMicrosecond);

void BM_MemoryPerPlayingSound(benchmark::State& state) {
    zk::CSoundManager& manager = TheEngine().Manager();
    manager.Play("s1.snd", false);  // template cached before measuring
    manager.StopAllSounds();
    manager.Update(0.0f);
    double bytes = 0.0;
    bool allPlaying = true;
    for (auto _ : state) {
        const size_t before = mallinfo2().uordblks;
        for (int i = 0; i < 9; ++i) manager.Play("s1.snd", false);
        manager.Update(0.016f);
        bytes = double(mallinfo2().uordblks - before) / 9.0;
        allPlaying = allPlaying && manager.GetPlayingCount() == 9;
        manager.StopAllSounds();
        manager.Update(0.0f);
    }
    benchguard::BenchExpect(state, allPlaying, "the nine plays did not leave nine sounds playing");
    benchguard::BenchExpect(state, bytes > 0.0, "the playing sounds took no memory");
    state.counters["bytes_per_sound"] = bytes;
}
BENCHMARK(BM_MemoryPerPlayingSound);

}  // namespace

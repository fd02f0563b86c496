#pragma once
// The audio system as the engine runs it, on the manual output of the snd
// layer: a real SDL window (offscreen), the real working thread, sound files
// written to a temporary folder. Pumping is paced: after each step of
// output the test waits for two working passes, as the speakers would give
// the thread time to keep up.

#include "Audio/Source/Audio2/AudioSystem.h"
#include "Audio/Source/Audio2/DSAudioSystem.h"
#include "Audio/Source/Audio2/DSSoundBuffer.h"
#include "Audio/Source/Audio2/SoundControler.h"
#include "Tests/Audio/AudioFixtures.h"
#include "Tests/Support/TempFolder.h"

#include "platform/snd/Device.h"
#include "platform/snd/ManualOutput.h"
#include "platform/snd/Runtime.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <thread>
#include <vector>

namespace audiotest {

class SdlWindow {
public:
    SdlWindow() {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) {
            m_Window = SDL_CreateWindow("audio", 0, 0, 64, 64, SDL_WINDOW_HIDDEN);
            m_Video = true;
        }
    }
    ~SdlWindow() {
        if (m_Window) SDL_DestroyWindow(m_Window);
        if (m_Video) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;
    SDL_Window* Get() const { return m_Window; }

private:
    SDL_Window* m_Window = nullptr;
    bool m_Video = false;
};

// Devices the audio system creates without a configuration go to the manual
// output at 44.1 kHz while this lives.
class ManualOutputDefault {
public:
    ManualOutputDefault() : m_Previous(plat::snd::Runtime::GetDefaultConfig()) {
        plat::snd::DeviceConfig config;
        config.output = plat::snd::OutputKind::Manual;
        config.rate = 44100;
        plat::snd::Runtime::SetDefaultConfig(config);
    }
    ~ManualOutputDefault() { plat::snd::Runtime::SetDefaultConfig(m_Previous); }

private:
    plat::snd::DeviceConfig m_Previous;
};

// Interleaved 16-bit stereo as the mixer gives it.
using Mix = std::vector<int16_t>;

class AudioRig {
public:
    AudioRig() {
        m_System = std::dynamic_pointer_cast<zk::cDSAudioSystem>(zk::CreateAudioSystem());
        if (m_System && m_System->Initialize(m_Window.Get()) && m_System->GetDevice())
            m_Output = m_System->GetDevice()->GetManualOutput();
    }
    ~AudioRig() {
        if (m_System) m_System->Deinitialize();
    }
    bool Ready() const { return m_Output != nullptr; }
    zk::cDSAudioSystem& System() { return *m_System; }
    std::shared_ptr<zk::cDSAudioSystem> SystemPtr() { return m_System; }

    std::string Write(const std::string& name, const Bytes& bytes) { return m_Folder.Write(name, bytes); }
    std::shared_ptr<zk::ISoundControler> Load(const std::string& name, const Bytes& bytes, bool stream = false) {
        return m_System->CreateSound(Write(name, bytes).c_str(), stream);
    }

    // Waits until the working thread has run `passes` more passes.
    void WaitPasses(uint64_t passes = 2) {
        const uint64_t target = m_System->GetPassCount() + passes;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (m_System->GetPassCount() < target && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    // `frames` of output, pumped `step` frames at a time with passes between.
    Mix Pump(uint32_t frames, uint32_t step = 4096) {
        Mix out;
        out.reserve(size_t(frames) * 2);
        for (uint32_t done = 0; done < frames;) {
            const uint32_t n = std::min(step, frames - done);
            Mix part = m_Output->Pump(n);
            out.insert(out.end(), part.begin(), part.end());
            done += n;
            WaitPasses();
        }
        return out;
    }

    // Output without waiting for the working thread.
    Mix PumpOnly(uint32_t frames) { return m_Output->Pump(frames); }

    static std::shared_ptr<zk::cSoundBuffer> BufferOf(const std::shared_ptr<zk::ISoundControler>& sound) {
        auto controler = std::dynamic_pointer_cast<zk::cSoundControler>(sound);
        return controler ? controler->GetBuffer() : nullptr;
    }

private:
    ManualOutputDefault m_Default;
    SdlWindow m_Window;
    ZarnelTest::TempFolder m_Folder{"zarnel-audio"};
    std::shared_ptr<zk::cDSAudioSystem> m_System;
    plat::snd::ManualOutput* m_Output = nullptr;
};

// What a buffer holds, read under the audio system's lock (the working
// thread may be servicing it).
struct BufferFacts {
    bool streamed;
    uint32_t ringSize;
    uint32_t totalSize;
    float volume;
    float pitch;
    float pan;
};
inline BufferFacts FactsOf(const std::shared_ptr<zk::cSoundBuffer>& buffer) {
    std::shared_ptr<zk::cAudioSystem> system = zk::GetAudioSystem();
    zk::cAudioLockGuard lock(system->GetLock());
    return {buffer->IsStreamed(), buffer->GetRingSize(), buffer->GetTotalSize(),
            buffer->GetVolume(),  buffer->GetPitch(),    buffer->GetPan()};
}

// Stereo PCM bytes as mixer output (mono is heard on both sides).
inline Mix AsMix(const Bytes& pcm, uint16_t channels) {
    Mix mix;
    const size_t samples = pcm.size() / 2;
    for (size_t i = 0; i < samples; ++i) {
        const int16_t v = static_cast<int16_t>(pcm[2 * i] | pcm[2 * i + 1] << 8);
        mix.push_back(v);
        if (channels == 1) mix.push_back(v);
    }
    return mix;
}

// Index of the first sample where the two differ, or -1.
inline long FirstDifference(const Mix& a, const Mix& b, size_t from = 0) {
    const size_t n = std::min(a.size(), b.size());
    for (size_t i = from; i < n; ++i)
        if (a[i] != b[i]) return long(i);
    return a.size() == b.size() ? -1 : long(n);
}

inline Mix Slice(const Mix& mix, size_t fromFrame, size_t frames) {
    const size_t begin = std::min(mix.size(), fromFrame * 2);
    const size_t end = std::min(mix.size(), begin + frames * 2);
    return Mix(mix.begin() + long(begin), mix.begin() + long(end));
}

}  // namespace audiotest

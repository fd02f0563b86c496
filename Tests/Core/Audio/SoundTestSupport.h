#pragma once
// The sound manager as the engine runs it: the engine root of the test
// process, the audio device on the manual output, the engine's file system
// over a game folder holding one resource package of sound scripts and
// sound files, and the manager itself.

#include "Core/Source/Audio/SoundInstance.h"
#include "Core/Source/Audio/SoundManager.h"
#include "Core/Source/Morl.h"
#include "Core/Source/Services/Services.h"
#include "Tests/Audio/DeviceTestSupport.h"
#include "Tests/Support/LogCapture.h"
#include "ZarnelKernel/Source/Utilities/Random.h"

#include <cmath>

namespace soundtest {

using audiotest::Bytes;
using audiotest::Mix;

// Mono 16-bit PCM holding one value: its RMS is the gain the mixer applied.
inline Bytes ConstantWave(float seconds, int16_t value = 16000) {
    const uint32_t frames = uint32_t(seconds * 44100.0f);
    Bytes pcm;
    for (uint32_t i = 0; i < frames; ++i) {
        pcm.push_back(uint8_t(value & 0xFF));
        pcm.push_back(uint8_t((value >> 8) & 0xFF));
    }
    audiotest::WaveSpec format;
    format.channels = 1;
    return audiotest::MakeWave(pcm, format);
}

inline std::string AsText(const Bytes& bytes) { return std::string(bytes.begin(), bytes.end()); }

// Left-channel RMS of a stretch of mixer output.
inline double Rms(const Mix& mix) {
    if (mix.empty()) return 0.0;
    double sum = 0.0;
    for (size_t i = 0; i < mix.size(); i += 2) sum += double(mix[i]) * double(mix[i]);
    return std::sqrt(sum / double(mix.size() / 2));
}

// The gain the mixer gives a volume: linear, except that the hundredths of
// a decibel it passes through end at -100 dB.
inline double GainOf(double volume) { return volume < 1e-4 ? 0.0 : volume; }

class SoundRig {
public:
    explicit SoundRig(const fstest::Files& files) {
        m_PreviousFiles = zk::GetFileSystem();
        const std::string package = m_Device.Folder().Path("Sounds") + "/sounds";
        m_Packaged =
            fstest::WritePackage(package, files, false, false) && m_Device.FileSystem()->LoadPackage(package, true);
        zk::SetDataServices(zk::GetConfig(), m_Device.FileSystem());
        m_Manager = zk::CSoundManager::CreateInstance(zk::CMorl::Instance()->Link());
        m_Manager->SetMasterVolume(1.0f);
    }
    ~SoundRig() {
        m_Manager.reset();
        zk::CSoundManager::DestroyInstance();
        zk::SetDataServices(zk::GetConfig(), m_PreviousFiles);
    }
    bool Ready() const { return m_Packaged && m_Device.Created(); }
    zk::CSoundManager& Manager() { return *m_Manager; }
    audiotest::DeviceRig& Device() { return m_Device; }

    // One frame of 10 ms: the manager's update, then that much output.
    Mix Frame(float seconds = 0.01f) {
        m_Manager->Update(seconds);
        return m_Device.Pump(uint32_t(std::lround(seconds * 44100.0f)));
    }

private:
    audiotest::DeviceRig m_Device;
    std::shared_ptr<zk::IFileSystem> m_PreviousFiles;
    std::shared_ptr<zk::CSoundManager> m_Manager;
    bool m_Packaged = false;
};

}  // namespace soundtest

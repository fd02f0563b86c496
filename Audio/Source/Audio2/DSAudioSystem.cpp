#include "Audio/Source/Audio2/DSAudioSystem.h"

#include "Audio/Source/Audio2/AudioFile.h"
#include "Audio/Source/Audio2/CaffDecoder.h"
#include "Audio/Source/Audio2/DSSoundBuffer.h"
#include "Audio/Source/Audio2/SoundControler.h"
#include "Audio/Source/Audio2/VorbisDecoder.h"
#include "Audio/Source/Audio2/WaveDecoder.h"

#include "platform/snd/Device.h"

#include <SDL.h>

#include <atomic>

namespace zk {
namespace {

std::atomic<float> g_EffectiveMasterVolume{1.0f};

// The host's window: an SDL window that SDL knows.
bool IsWindow(void* window) { return window && SDL_GetWindowID(static_cast<SDL_Window*>(window)) != 0; }

}  // namespace

float GetEffectiveMasterVolume() { return g_EffectiveMasterVolume.load(); }

std::shared_ptr<IAudioSystem> CreateAudioSystem() {
    auto system = std::make_shared<cDSAudioSystem>();
    system->SetSelf(system);
    return system;
}

cDSAudioSystem::cDSAudioSystem() {
    // A failure shows later, in Initialize.
    m_RuntimeLoaded = m_Runtime.Load();
}

cDSAudioSystem::~cDSAudioSystem() {
    Deinitialize();
    m_Runtime.Unload();
}

bool cDSAudioSystem::Initialize(void* window) {
    cAudioLockGuard lock(m_Lock);
    if (Internal::HasInitializedAudioSystem() || m_Self.expired()) return false;
    if (!m_RuntimeLoaded) {
        Log(2, "Can't load direct sound dll");
        return false;
    }
    if (!IsWindow(window)) {
        Log(2, "Invalid handle passed to 'Initialize' function");
        return false;
    }
    Log(0, "Initialize of Direct Sound audio system ...");
    if (m_Device) return true;
    if (!plat::snd::Succeeded(m_Runtime.CreateDevice(nullptr, &m_Device)) || !m_Device) {
        m_Device = nullptr;
        Log(2, "Can't create Direct Sound object");
        return false;
    }
    Log(0, "Direct Sound object created ... OK");
    if (!plat::snd::Succeeded(m_Device->SetCooperativeLevel(window, plat::snd::CooperativeLevel::Priority))) {
        Log(2, "Can't set cooperative level");
        m_Device->Release();
        m_Device = nullptr;
        return false;
    }
    Log(0, "Cooperative level set ... OK");
    m_FileSystem = std::make_shared<cAudioFileSystem>();
    RegisterDecoder(std::make_shared<cWaveDecoder>());
    RegisterDecoder(std::make_shared<cVorbisDecoder>());
    RegisterDecoder(std::make_shared<cCaffDecoder>());
    m_Stop = false;
    if (!StartWorkingThread(kWorkingThreadStack)) {
        Log(2, "Can't create working thread");
        Deinitialize();
        return false;
    }
    Log(0, "Working thread created ... OK");
    Internal::SetInitializedAudioSystem(m_Self.lock());
    // The effective master volume is process-wide: it starts from this
    // system's own, not from what an earlier system left.
    ApplyMasterVolume(m_FadeFactor * m_Volume);
    return true;
}

bool cDSAudioSystem::Deinitialize() {
    DeinitializeLocked();
    // The working thread ends at its next pass; waiting for it here (outside
    // the lock) keeps the system's destruction, and the sound layer's, on
    // the thread that deinitialises it.
    JoinWorkingThread();
    return true;
}

void cDSAudioSystem::DeinitializeLocked() {
    cAudioLockGuard lock(m_Lock);
    while (!m_Decoders.empty()) {
        m_Decoders.front()->Close();
        m_Decoders.erase(m_Decoders.begin());
    }
    m_ActiveBuffers.clear();
    while (!m_AllBuffers.empty()) {
        m_AllBuffers.front()->Unload();
        m_AllBuffers.erase(m_AllBuffers.begin());
    }
    if (m_Device) {
        m_Device->Release();
        m_Device = nullptr;
    }
    Internal::ClearInitializedAudioSystem(this);
    Log(0, "Deinitialize of Direct Sound audio system ... OK");
}

std::shared_ptr<ISoundControler> cDSAudioSystem::CreateSound(const char* name, bool stream) {
    if (!name || !m_FileSystem || !m_Device) return {};
    cAudioLockGuard lock(m_Lock);
    auto buffer = std::make_shared<cDSSoundBuffer>();
    if (!buffer->Load(name, stream)) {
        Log(1, "Can't load audio file '%s'", name);
        return {};
    }
    m_AllBuffers.push_back(buffer);
    return std::make_shared<cSoundControler>(buffer);
}

void cDSAudioSystem::ApplyMasterVolume(float volume) {
    cAudioLockGuard lock(m_Lock);
    g_EffectiveMasterVolume = volume;
    for (const auto& buffer : m_AllBuffers) buffer->SetVolume(buffer->GetVolume());
}

}  // namespace zk

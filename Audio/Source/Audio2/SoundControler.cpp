#include "Audio/Source/Audio2/SoundControler.h"

#include "Audio/Source/Audio2/AudioSystem.h"
#include "Audio/Source/Audio2/SoundBuffer.h"

#include <algorithm>

namespace zk {
namespace {

// Runs `body` on the buffer under the initialised system's lock, or answers
// `fallback`.
template <typename Result, typename Body>
Result WithSystem(const std::shared_ptr<cSoundBuffer>& buffer, Result fallback, Body body) {
    std::shared_ptr<cAudioSystem> system = GetAudioSystem();
    if (!system || !buffer) return fallback;
    cAudioLockGuard lock(system->GetLock());
    return body(*system, *buffer);
}

}  // namespace

bool cSoundControler::PlayFrom(float time) {
    return WithSystem(m_Buffer, false, [&](cAudioSystem& system, cSoundBuffer& buffer) {
        const float bytes = buffer.GetPitch() * float(buffer.GetBytesPerSecond()) * time;
        buffer.SetPosition(bytes > 0.0f ? static_cast<uint32_t>(bytes) : 0u);
        if (!buffer.StartPlayback()) return false;
        system.AddActiveBuffer(m_Buffer);
        return true;
    });
}

bool cSoundControler::Play() {
    return WithSystem(m_Buffer, false, [&](cAudioSystem& system, cSoundBuffer& buffer) {
        buffer.SetPosition(0);
        if (!buffer.StartPlayback()) return false;
        system.AddActiveBuffer(m_Buffer);
        return true;
    });
}

void cSoundControler::Stop() {
    WithSystem(m_Buffer, 0, [](cAudioSystem&, cSoundBuffer& buffer) {
        buffer.Stop();
        return 0;
    });
}

void cSoundControler::SetVolume(float volume) {
    WithSystem(m_Buffer, 0, [&](cAudioSystem&, cSoundBuffer& buffer) {
        buffer.SetVolume(std::clamp(volume, 0.0f, 1.0f));
        return 0;
    });
}

void cSoundControler::SetPitch(float pitch) {
    WithSystem(m_Buffer, 0, [&](cAudioSystem&, cSoundBuffer& buffer) {
        buffer.SetPitch(std::clamp(pitch, 0.5f, 2.0f));
        return 0;
    });
}

void cSoundControler::SetPan(float pan) {
    WithSystem(m_Buffer, 0, [&](cAudioSystem&, cSoundBuffer& buffer) {
        buffer.SetPan(std::clamp(pan, -1.0f, 1.0f));
        return 0;
    });
}

void cSoundControler::SetLoop(bool on) {
    WithSystem(m_Buffer, 0, [&](cAudioSystem&, cSoundBuffer& buffer) {
        buffer.SetLoop(on);
        return 0;
    });
}

bool cSoundControler::IsPlaying() {
    return WithSystem(m_Buffer, false, [](cAudioSystem&, cSoundBuffer& buffer) { return buffer.IsPlaying(); });
}

bool cSoundControler::IsLooping() {
    return WithSystem(m_Buffer, false, [](cAudioSystem&, cSoundBuffer& buffer) { return buffer.IsLooping(); });
}

double cSoundControler::GetDuration() {
    return WithSystem(m_Buffer, 0.0, [](cAudioSystem&, cSoundBuffer& buffer) {
        const double rate = double(buffer.GetPitch()) * buffer.GetBytesPerSecond();
        return rate > 0.0 ? buffer.GetTotalSize() / rate : 0.0;
    });
}

double cSoundControler::GetPosition() {
    return WithSystem(m_Buffer, 0.0, [&](cAudioSystem&, cSoundBuffer& buffer) {
        const double rate = double(buffer.GetPitch()) * buffer.GetBytesPerSecond();
        const uint32_t bytes = buffer.IsPlayingFlagSet() ? buffer.GetStreamPosition() : 0;
        return rate > 0.0 ? bytes / rate : 0.0;
    });
}

uint32_t cSoundControler::GetPositionBytes() {
    return WithSystem(m_Buffer, 0u, [](cAudioSystem&, cSoundBuffer& buffer) {
        return buffer.IsPlayingFlagSet() ? buffer.GetStreamPosition() : 0u;
    });
}

float cSoundControler::GetPitch() {
    return WithSystem(m_Buffer, 0.0f, [](cAudioSystem&, cSoundBuffer& buffer) { return buffer.GetPitch(); });
}

float cSoundControler::GetPan() {
    return WithSystem(m_Buffer, 0.0f, [](cAudioSystem&, cSoundBuffer& buffer) { return buffer.GetPan(); });
}

float cSoundControler::GetVolume() {
    return WithSystem(m_Buffer, 0.0f, [](cAudioSystem&, cSoundBuffer& buffer) { return buffer.GetVolume(); });
}

bool cSoundControler::ReservedQuery(uint32_t first, uint32_t second) {
    WithSystem(m_Buffer, false,
               [&](cAudioSystem&, cSoundBuffer& buffer) { return buffer.ReservedQuery(first, second); });
    return false;
}

}  // namespace zk

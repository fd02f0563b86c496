#include "Audio/Source/Audio2/Audio2Sound.h"

#include "Audio/Source/Audio2/AudioInterfaces.h"

#include <algorithm>

namespace zk {

CAudio2Sound::CAudio2Sound(std::weak_ptr<IAudioSystem> system, std::shared_ptr<ISoundControler> controller,
                           float duration, bool streamed)
    : m_Controller(std::move(controller)),
      m_AudioSystem(std::move(system)),
      m_Duration(duration),
      m_Streamed(streamed) {}

bool CAudio2Sound::Load(const std::string& name) {
    std::shared_ptr<IAudioSystem> system = m_AudioSystem.lock();
    if (!system) return false;
    m_Controller = system->CreateSound(name.c_str(), m_Streamed);
    if (!m_Controller) return false;
    m_Duration = static_cast<float>(m_Controller->GetDuration());
    return true;
}

void CAudio2Sound::Unload() { m_Controller.reset(); }

void CAudio2Sound::ApplySettingsAfterStart() {
    m_Controller->SetVolume(m_Volume);
    m_Controller->SetPitch(m_Pitch);
    m_Duration = static_cast<float>(m_Controller->GetDuration());
    m_Controller->SetPan(m_Pan);
}

bool CAudio2Sound::PlayFrom(float time) {
    if (!m_Controller) return false;
    m_Paused = false;
    m_Controller->SetLoop(m_Looped);
    m_Controller->PlayFrom(time);
    ApplySettingsAfterStart();
    return true;
}

bool CAudio2Sound::Play() {
    if (!m_Controller) return false;
    m_Controller->SetLoop(m_Looped);
    if (m_Paused) {
        m_Controller->PlayFrom(m_PausedPosition);
    } else {
        m_Controller->Play();
    }
    ApplySettingsAfterStart();
    m_Paused = false;
    return true;
}

void CAudio2Sound::Stop() {
    if (!m_Controller) return;
    m_Paused = false;
    m_Controller->Stop();
}

void CAudio2Sound::Pause() {
    if (!m_Controller || m_Paused || !m_Controller->IsPlaying()) return;
    m_PausedPosition = static_cast<float>(m_Controller->GetPosition());
    m_Paused = true;
    m_Controller->Stop();
}

bool CAudio2Sound::IsPlaying() { return m_Controller && m_Controller->IsPlaying(); }

bool CAudio2Sound::IsLooping() { return m_Controller && m_Controller->IsLooping(); }

float CAudio2Sound::GetPosition() { return m_Controller ? static_cast<float>(m_Controller->GetPosition()) : 0.0f; }

void CAudio2Sound::SetVolume(float volume) {
    m_Volume = std::clamp(volume, 0.0f, 1.0f);
    if (m_Controller) m_Controller->SetVolume(m_Volume);
}

void CAudio2Sound::SetPitch(float pitch) {
    m_Pitch = std::clamp(pitch, 0.5f, 2.0f);
    if (!m_Controller) return;
    m_Controller->SetPitch(m_Pitch);
    m_Duration = static_cast<float>(m_Controller->GetDuration());
}

void CAudio2Sound::SetPan(float pan) {
    m_Pan = std::clamp(pan, -1.0f, 1.0f);
    if (m_Controller) m_Controller->SetPan(m_Pan);
}

void CAudio2Sound::SetLooped(bool on) {
    m_Looped = on;
    if (m_Controller) m_Controller->SetLoop(on);
}

std::shared_ptr<ISoundLow> CAudio2Sound::Clone() {
    std::shared_ptr<IAudioSystem> system = m_AudioSystem.lock();
    if (!system || !m_Controller) return {};
    std::shared_ptr<ISoundControler> controller = system->DuplicateSound(m_Controller);
    if (!controller) return {};
    return std::make_shared<CAudio2Sound>(m_AudioSystem, controller, m_Duration, m_Streamed);
}

}  // namespace zk

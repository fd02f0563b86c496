#include "Core/Source/Audio/ProjectSong.h"

#include "Audio/Source/Audio2/AudioDevice.h"
#include "Audio/Source/Audio2/SfxBase.h"
#include "Core/Source/Audio/MusicManager.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/Services/EngineRoot.h"
#include "Core/Source/Services/Services.h"
#include "Include/RTTI/ClassRegistration.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"
#include "ZarnelKernel/Source/Utilities/Random.h"

#include <algorithm>
#include <cmath>

namespace zk {

ZK_RTTI_IMPLEMENT(CProject_Song, CHierarchyObject, 0)

bool CProject_Song::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CProject_Song;
    FieldTable<C> fields(type);
    fields.Field("Filename", &C::m_Filename, kFieldResourceName).Description("Music file to play.");
    fields.Field("Volume", &C::m_Volume);
    fields.Field("Min Delay", &C::m_MinDelay);
    fields.Field("Max Delay", &C::m_MaxDelay);
    return true;
}

namespace {

bool SongOnIos(const CHierarchyObject& song) {
    IMorl* root = song.GetCore();
    return root && root->GetPlatform() == 2;
}

float ClampUnit(float value) { return std::isnan(value) ? 0.0f : std::clamp(value, 0.0f, 1.0f); }

}  // namespace

void CProject_Song::ApplyVolume() {
    if (m_Music) m_Music->SetVolume(GetOutputVolume());
}

void CProject_Song::SetManagerVolume(float volume) {
    m_ManagerVolume = volume;
    ApplyVolume();
}

void CProject_Song::StartMusic() {
    if (m_Music) m_Music->PlayFrom(m_StartPosition);
}

void CProject_Song::LoadAudioData() {
    std::shared_ptr<IAudioDevice> device = GetAudioDevice();
    if (m_Filename.empty() || !device) return;
    m_Music = device->CreateMusic();
    if (!m_Music) {
        LogError(__FILE__, __LINE__, "zk::CProject_Song::LoadAudioData", 1, "Failed to create music object: %s",
                 m_Filename.c_str());
        return;
    }
    std::string name = m_Filename;
    // The iOS builds carry their music as CAF files.
    if (SongOnIos(*this) && name.find(".ogg") != std::string::npos) name.replace(name.size() - 3, 3, "caf");
    if (!m_Music->Load(name)) {
        LogError(__FILE__, __LINE__, "zk::CProject_Song::LoadAudioData", 1, "Failed to load music: %s", name.c_str());
        m_Music.reset();
    }
    if (m_Music && m_ResumeFraction != 0.0f) m_Music->PlayFrom(m_ResumeFraction * m_Music->GetDuration());
    m_ResumeFraction = 0.0f;
}

void CProject_Song::UnloadAudioData() {
    if (!m_Music) return;
    const float duration = m_Music->GetDuration();
    m_ResumeFraction = m_Music->IsPlaying() && duration > 0.0f ? m_Music->GetPosition() / duration : 0.0f;
    m_Music->Stop();
    m_Music.reset();
}

bool CProject_Song::Play(bool loop, float fadeInTime, float delay, float startPosition) {
    LogMessage(__FILE__, __LINE__, "zk::CProject_Song::Play", 0,
               "Play on song %s with fade %f delay %f loop %d start position %f", GetName().c_str(), double(fadeInTime),
               double(delay), int(loop), double(startPosition));
    if (IsFadingOut()) {
        m_PendingFadeInTime = fadeInTime;
        m_PendingDelay = delay;
        m_StartPosition = startPosition;
        m_RestartPending = true;
        return true;
    }
    if (!m_Filename.empty() && !m_Music) LoadAudioData();
    if (m_Music) m_Music->SetLooped(loop);
    const float r = float(Rand()) / 32768.0f;
    const float totalDelay = r * (m_MaxDelay - m_MinDelay) + m_MinDelay + delay;
    if (!m_Music && !(totalDelay > 0.0f)) return false;
    m_StartPosition = startPosition;
    if (totalDelay > 0.0f) {
        m_DelayLeft = totalDelay;
        m_DelayPending = true;
    } else {
        m_DelayPending = false;
        StartMusic();
    }
    if (fadeInTime > 0.0f) {
        m_Fading = true;
        m_FadeLevel = 0.0f;
        m_FadeRate = 1.0f / fadeInTime;
    } else {
        m_Fading = false;
        m_FadeRate = 1.0f;
        m_FadeLevel = 1.0f;
    }
    ApplyVolume();
    return true;
}

bool CProject_Song::Stop(float fadeOutTime) {
    m_DelayPending = false;
    if (!m_Music) return false;
    LogMessage(__FILE__, __LINE__, "zk::CProject_Song::Stop", 0, "Stop on song %s with fade %f", GetName().c_str(),
               double(fadeOutTime));
    if (fadeOutTime > 0.0f) {
        m_Fading = true;
        m_FadeLevel = 1.0f;
        m_FadeRate = -1.0f / fadeOutTime;
    } else {
        m_Fading = false;
        m_FadeRate = 1.0f;
        m_FadeLevel = 0.0f;
        m_Music->Stop();
    }
    m_RestartPending = false;
    ApplyVolume();
    return true;
}

void CProject_Song::Update(float timeStep) {
    CHierarchyObject::Update(timeStep);
    if (m_DelayPending) {
        m_DelayLeft -= timeStep;
        if (m_DelayLeft > 0.0f) return;
        m_DelayLeft = 0.0f;
        m_DelayPending = false;
        StartMusic();
    }
    UpdateFade(timeStep);
}

void CProject_Song::UpdateFade(float elapsed) {
    if (!m_Fading || !m_Music) return;
    m_FadeLevel += m_FadeRate * elapsed;
    if (m_FadeRate < 0.0f && m_FadeLevel <= 0.0f) {
        m_FadeLevel = 0.0f;
        m_Fading = false;
        // Stop forgets the restart, so it is taken first.
        const bool restart = m_RestartPending;
        Stop(0.0f);
        if (restart) {
            m_RestartPending = false;
            Play(false, m_PendingFadeInTime, m_PendingDelay, m_StartPosition);
        }
    } else if (m_FadeRate > 0.0f && m_FadeLevel >= 1.0f) {
        m_FadeLevel = 1.0f;
        m_Fading = false;
    }
    ApplyVolume();
}

float CProject_Song::GetTimeLeft() {
    if (!m_Music) return m_DelayPending ? m_DelayLeft : 0.0f;
    const float duration = m_Music->GetDuration();
    if (m_DelayPending) return duration + m_DelayLeft - m_StartPosition;
    if (!m_Fading && !m_Music->IsPlaying() && !m_Music->IsPaused()) return 0.0f;
    return duration - m_Music->GetPosition();
}

bool CProject_Song::IsActive() {
    if (m_DelayPending) return true;
    return m_Music && m_Music->IsPlaying();
}

void CProject_Song::OnPropertyChange(const std::shared_ptr<CClassField>& field) {
    CHierarchyObject::OnPropertyChange(field);
    if (field && field->GetName() == "Volume") m_Volume = ClampUnit(m_Volume);
}

void CProject_Song::OnLoad() {
    CHierarchyObject::OnLoad();
    if (std::shared_ptr<CMusicManager> manager = CMusicManager::GetInstance())
        manager->RegisterSong(rtti_pointer_cast<CProject_Song>(GetSelf()));
}

void CProject_Song::Uninitialize() {
    if (std::shared_ptr<CMusicManager> manager = CMusicManager::GetInstance()) manager->UnregisterSong(this);
    // A song that leaves its scene must not go on sounding without an owner.
    if (m_Music) m_Music->Stop();
    m_Music.reset();
    CHierarchyObject::Uninitialize();
}

}  // namespace zk

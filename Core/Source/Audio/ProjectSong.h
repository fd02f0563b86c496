#pragma once
// One piece of background music as project data: a music file with its own
// volume, a random start delay, and the fade and delay timing the music
// manager asks for. It plays through a music object of the audio device,
// made on first play and dropped when the audio is unloaded.

#include "Core/Source/HierarchyAndObjects/HierarchyObject.h"

#include <memory>
#include <string>

namespace zk {

class IMusicLow;

class CProject_Song : public CHierarchyObject {
    ZK_RTTI_CLASS(CProject_Song)

public:
    CProject_Song() = default;

    // Moves the fade level by its rate; stops the song when a fade-out ends
    // and starts a stored restart.
    virtual void UpdateFade(float elapsed);

    void LoadAudioData();
    void UnloadAudioData();
    // True when the song plays or will after its delay.
    bool Play(bool loop, float fadeInTime, float delay, float startPosition);
    bool Stop(float fadeOutTime);
    float GetTimeLeft();
    bool IsActive();

    void Update(float timeStep) override;
    void Uninitialize() override;
    void OnLoad() override;
    void OnPropertyChange(const std::shared_ptr<CClassField>& field) override;

    // The music manager's volume product; applied at once.
    void SetManagerVolume(float volume);
    float GetManagerVolume() const { return m_ManagerVolume; }
    const std::string& GetFilename() const { return m_Filename; }
    const std::shared_ptr<IMusicLow>& GetMusic() const { return m_Music; }
    bool HasPendingDelay() const { return m_DelayPending; }
    bool IsFading() const { return m_Fading; }
    bool IsFadingOut() const { return m_Fading && m_FadeRate < 0.0f; }
    float GetFadeLevel() const { return m_FadeLevel; }
    bool HasPendingRestart() const { return m_RestartPending; }
    float GetDelayLeft() const { return m_DelayLeft; }
    // The volume the music object gets: own volume x fade x manager volume.
    float GetOutputVolume() const { return m_Volume * m_FadeLevel * m_ManagerVolume; }

    float m_DelayLeft = 0.0f;
    bool m_DelayPending = false;
    bool m_Fading = false;
    float m_FadeRate = 0.25f;
    float m_FadeLevel = 1.0f;
    float m_ManagerVolume = 1.0f;
    float m_Volume = 1.0f;    // "Volume"
    float m_MinDelay = 0.0f;  // "Min Delay"
    float m_MaxDelay = 0.0f;  // "Max Delay"
    float m_ResumeFraction = 0.0f;
    std::string m_Filename;  // "Filename"
    std::shared_ptr<IMusicLow> m_Music;
    bool m_RestartPending = false;
    float m_PendingFadeInTime = 0.0f;
    float m_PendingDelay = 0.0f;
    float m_StartPosition = 0.0f;

private:
    void ApplyVolume();
    // Starts the music object at the start position.
    void StartMusic();
};

}  // namespace zk

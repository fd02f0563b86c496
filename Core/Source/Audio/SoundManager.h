#pragma once
// The sound manager: the engine-wide volumes of sound effects and of
// voice-overs. One exists per process, made by the engine root after the
// audio device; everyone else reaches it through GetInstance.

#include <memory>

namespace zk {

class CSoundManager {
public:
    // Empty before creation and after shut-down.
    static std::shared_ptr<CSoundManager> GetInstance();
    static std::shared_ptr<CSoundManager> CreateInstance();
    static void DestroyInstance();

    // Both setters clamp to 0..1: a stored preference from an older or
    // edited profile must never drive the mixer past full scale.
    void SetSoundVolume(float volume);
    void SetVoiceoversVolume(float volume);
    float GetSoundVolume() const { return m_SoundVolume; }
    float GetVoiceoversVolume() const { return m_VoiceoversVolume; }

    // The frame's step: sounds advance by it (the playing time is what the
    // least form keeps).
    void Update(float step) { m_PlayedTime += step; }
    double GetPlayedTime() const { return m_PlayedTime; }

private:
    double m_PlayedTime = 0.0;
    float m_SoundVolume = 1.0f;
    float m_VoiceoversVolume = 1.0f;
};

}  // namespace zk

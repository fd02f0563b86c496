#pragma once
// A low-level sound over one controller of the audio system; the null
// sound does nothing and reports success.

#include "Audio/Source/Audio2/SfxBase.h"

namespace zk {

class IAudioSystem;
class ISoundControler;

class CAudio2Sound : public ISoundLow, public IMusicLow {
public:
    explicit CAudio2Sound(std::weak_ptr<IAudioSystem> system) : m_AudioSystem(std::move(system)) {}
    CAudio2Sound(std::weak_ptr<IAudioSystem> system, std::shared_ptr<ISoundControler> controller, float duration,
                 bool streamed);

    bool Load(const std::string& name) override;
    void Unload() override;
    bool PlayFrom(float time) override;
    bool Play() override;
    void Stop() override;
    void Pause() override;
    void Update(float) override {}
    bool IsPlaying() override;
    bool IsPaused() override { return m_Paused; }
    bool IsLoaded() override { return m_Controller != nullptr; }
    bool IsLooping() override;
    float GetDuration() override { return m_Duration; }
    float GetPosition() override;
    float GetPitch() override { return m_Pitch; }
    float GetPan() override { return m_Pan; }
    float GetVolume() override { return m_Volume; }
    void SetVolume(float volume) override;
    void SetPitch(float pitch) override;
    void SetPan(float pan) override;
    void SetLooped(bool on) override;
    std::shared_ptr<ISoundLow> Clone() override;
    void SetStreamed(bool on) { m_Streamed = on; }
    const std::shared_ptr<ISoundControler>& GetController() const { return m_Controller; }

private:
    // Sends the stored settings after a start.
    void ApplySettingsAfterStart();

    std::shared_ptr<ISoundControler> m_Controller;
    std::weak_ptr<IAudioSystem> m_AudioSystem;
    float m_Duration = 0.0f;
    float m_Volume = 1.0f;
    float m_Pan = 0.0f;
    float m_Pitch = 1.0f;
    bool m_Paused = false;
    bool m_Streamed = false;
    bool m_Looped = false;
    float m_PausedPosition = 0.0f;
};

class CNullSound : public ISoundLow, public IMusicLow {
public:
    bool Load(const std::string&) override { return true; }
    void Unload() override {}
    bool PlayFrom(float) override { return true; }
    bool Play() override { return true; }
    void Stop() override {}
    void Pause() override {}
    void Update(float) override {}
    bool IsPlaying() override { return false; }
    bool IsPaused() override { return false; }
    bool IsLoaded() override { return true; }
    bool IsLooping() override { return false; }
    float GetDuration() override { return 0.0f; }
    float GetPosition() override { return 0.0f; }
    float GetPitch() override { return 0.0f; }
    float GetPan() override { return 0.0f; }
    float GetVolume() override { return 1.0f; }
    void SetVolume(float) override {}
    void SetPitch(float) override {}
    void SetPan(float) override {}
    void SetLooped(bool) override {}
    std::shared_ptr<ISoundLow> Clone() override { return {}; }
};

}  // namespace zk

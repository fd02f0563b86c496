#pragma once
// The sound manager: plays named sounds (sound scripts or single sound
// files) and voice-overs as copies of cached templates, keeps the copies
// that play, applies the master, ambient and voice-over volumes, fades the
// ambient volume, pauses, stops and force-ends sounds, and updates every
// playing sound once per frame. One exists per process.

#include "Core/Source/Services/RootLink.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace zk {

class CSoundInstance;
class IMorl;
class IStreamReader;
class IStreamWriter;

using SoundInstancePtr = std::shared_ptr<CSoundInstance>;

class ISoundManager {
public:
    virtual ~ISoundManager() = default;
    virtual SoundInstancePtr PlayInstance(const SoundInstancePtr& instance) = 0;
    virtual SoundInstancePtr Play(const std::string& name, bool reuse) = 0;
    virtual SoundInstancePtr PlayScript(const std::string& xml) = 0;
    virtual SoundInstancePtr PlaySample(const std::string& fileName) = 0;
    virtual void StopSound(const std::string& name, bool fade) = 0;
    virtual void StopAllSounds() = 0;
    virtual void SetActive(bool active) = 0;
    virtual void ReloadSounds() = 0;
    virtual void Update(float frameTime) = 0;
    virtual void SetMasterVolume(float volume) = 0;
    virtual void SetAmbientMasterVolume(float volume, float fadeTime) = 0;
    virtual void SetVoiceoverMasterVolume(float volume) = 0;
    virtual bool CanLoadSound(const std::string& name) = 0;
    virtual void SetDebugStream(const std::shared_ptr<IStreamWriter>& writer) = 0;
    virtual bool GatherSampleFiles(const std::string& name, std::vector<std::string>& list, bool platform) = 0;
    virtual void Disable() = 0;
    virtual void ForceEndLater(const SoundInstancePtr& instance) = 0;
};

class CSoundManager : public ISoundManager {
public:
    // Empty before creation and after shut-down.
    static std::shared_ptr<CSoundManager> GetInstance();
    // root: where the manager reads scripts and samples, draws its overlay
    // and learns the device; the engine root hands itself in.
    static std::shared_ptr<CSoundManager> CreateInstance(TRootLink<IMorl> root);
    static void DestroyInstance();

    explicit CSoundManager(TRootLink<IMorl> root);
    ~CSoundManager() override;

    SoundInstancePtr PlayInstance(const SoundInstancePtr& instance) override;
    SoundInstancePtr Play(const std::string& name, bool reuse) override;
    SoundInstancePtr PlayScript(const std::string& xml) override;
    SoundInstancePtr PlaySample(const std::string& fileName) override;
    void StopSound(const std::string& name, bool fade) override;
    void StopAllSounds() override;
    void SetActive(bool active) override;
    void ReloadSounds() override;
    void Update(float frameTime) override;
    // Clamped to [0, 1]: a stored preference from an older or edited profile
    // must never drive the mixer past full scale.
    void SetMasterVolume(float volume) override;
    void SetAmbientMasterVolume(float volume, float fadeTime) override;
    void SetVoiceoverMasterVolume(float volume) override;
    bool CanLoadSound(const std::string& name) override;
    void SetDebugStream(const std::shared_ptr<IStreamWriter>& writer) override;
    bool GatherSampleFiles(const std::string& name, std::vector<std::string>& list, bool platform) override;
    void Disable() override;
    void ForceEndLater(const SoundInstancePtr& instance) override;

    virtual SoundInstancePtr ReloadSound(const std::string& name);
    virtual void UnloadSoundData(const SoundInstancePtr& instance);
    virtual float GetMasterVolume() const { return MasterVolume; }
    virtual float GetAmbientMasterVolume() const;
    virtual float GetVoiceoverMasterVolume() const { return VoiceoverMasterVolume; }
    virtual void UnloadSamplesData();
    virtual void LoadSamplesData();
    virtual void ExecuteCommand(const std::string& line);
    virtual void SetDebugLog(bool on) { m_LogPlayingSounds = on; }
    virtual bool ToggleDebugLog() { return m_LogPlayingSounds = !m_LogPlayingSounds; }
    virtual void SetWorkLog(bool on) { m_LogSoundWork = on; }
    virtual bool ToggleWorkLog() { return m_LogSoundWork = !m_LogSoundWork; }
    virtual void SetSoundFilter(const std::string& filter) { m_Filter = filter; }
    // The time the frames have given the manager (paused frames included).
    double GetPlayedTime() const { return m_PlayedTime; }
    virtual void DisplayStats();
    virtual SoundInstancePtr GetOrLoadSound(const std::string& name, bool log);
    virtual SoundInstancePtr GetOrLoadSample(const std::string& name, bool log);
    virtual SoundInstancePtr PlaySound(const SoundInstancePtr& instance, bool load);
    virtual SoundInstancePtr PlaySoundByName(const std::string& name, bool reuse, bool log);
    virtual SoundInstancePtr PlayVoiceover(const std::string& name, bool log);
    // Stops that one instance at once (other plays of its sound go on); it
    // waits among the stopped sounds until it is let go or played again.
    virtual void StopSound(const SoundInstancePtr& instance);
    virtual void ForceEndAllSounds();
    virtual void PauseAll(bool paused);
    virtual SoundInstancePtr DoLoadSound(const std::shared_ptr<IStreamReader>& reader, const std::string& name);
    virtual SoundInstancePtr DoLoadSound(const std::string& fileName, bool log);
    virtual SoundInstancePtr DoLoadSample(const std::string& fileName, bool log);
    virtual SoundInstancePtr FindSound(const std::string& name) const;
    virtual SoundInstancePtr TakeForceEndingSound(const std::string& name);
    virtual bool ForgetSound(const std::string& name);
    virtual void ApplyAmbientMasterVolume(float volume);

    // A line of the debug stream ("\r\n" is added); nothing without one.
    void WriteDebugLine(const std::string& line);
    size_t GetPlayingCount() const { return m_Playing.size(); }
    size_t GetStoppedCount() const { return m_Stopped.size(); }
    bool IsPaused() const { return m_Paused; }
    bool AreSoundsDisabled() const { return m_SoundsDisabled; }
    const std::string& GetSoundFilter() const { return m_Filter; }

    bool m_LogPlayingSounds = false;
    bool m_LogSoundWork = false;

private:
    bool PassesFilter(const std::string& name) const;
    void DrawOverlay() const;

    std::map<std::string, SoundInstancePtr> m_Sounds;
    std::vector<SoundInstancePtr> m_Playing;
    std::vector<std::weak_ptr<CSoundInstance>> m_Stopped;
    std::vector<std::weak_ptr<CSoundInstance>> m_ForceEndQueue;
    bool m_SoundsDisabled = false;
    bool m_Paused = false;
    float MasterVolume = 0.7f;
    float AmbientMasterVolume = 1.0f;
    float m_AmbientTarget = 1.0f;
    float m_AmbientFadeSpeed = 0.0f;
    float VoiceoverMasterVolume = 0.7f;
    uint32_t m_PlayCounter = 0;
    // Owned: a writer handed over (the console's "teststream") must stay open
    // for the lines to reach its file.
    TRootLink<IMorl> m_Root;
    std::shared_ptr<IStreamWriter> m_DebugStream;
    std::string m_Filter;
    double m_PlayedTime = 0.0;
};

// Module functions the engine root and the project's frame use.
void CreateSoundManager(TRootLink<IMorl> root);
void ReleaseSoundManager();
void UpdateSoundManager(float frameTime);

}  // namespace zk

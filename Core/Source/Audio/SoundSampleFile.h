#pragma once
// The leaf of a sound tree: one sound file played through one low-level
// sound of the audio device, with the fade-in at its start, the fade-out
// near its end and the fade-out of a forced end.

#include "Core/Source/Services/RootLink.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace zk {

class IRootServices;
class ISoundLow;
class IXMLNode;

class CSampleFile {
public:
    // root: the file system that tells whether a sound's CAF twin exists
    // and the audio device that makes the low-level sound; the sound tree
    // hands on the manager's.
    explicit CSampleFile(TRootLink<IRootServices> root);
    // A copy for playing: settings without play state, a fresh low-level
    // sound, or (withData) a clone of the source's loaded one.
    CSampleFile(const CSampleFile& source, bool withData);
    virtual ~CSampleFile();
    CSampleFile& operator=(const CSampleFile&) = delete;

    virtual void Play();
    virtual void Stop();
    virtual bool IsPlaying() const;
    virtual void LoadData();
    virtual void UnloadData();
    virtual int GetKind() const { return 1; }
    virtual void SetVolume(float volume);
    virtual void SetPitch(float pitch);
    virtual void SetPan(float pan);
    virtual void SetLooped(bool looped);
    virtual void SetParentVolume(float volume);
    virtual void SetParentPitch(float pitch);
    virtual void SetParentPan(float pan);
    virtual void SetFadeInTime(float time);
    virtual void SetFadeOutTime(float time);
    virtual void SetForcedEndTime(float time);
    virtual void SetMasterVolume(float volume);
    virtual bool Load(const IXMLNode& element);
    virtual bool Save(IXMLNode& element) const;
    virtual void Update(float frameTime);
    virtual void SetPaused(bool paused);
    virtual void ForceEnd();
    virtual void FadeVolume(float volume, float time);
    virtual float GetDuration() const { return m_Duration; }
    virtual void SetFileName(const std::string& name);
    virtual void CollectLowSounds(std::vector<std::shared_ptr<ISoundLow>>& list);
    virtual void CollectFileNames(std::vector<std::string>& list) const;
    virtual bool CreateLowSound();

    const std::string& GetFileName() const { return m_FileName; }
    float GetVolume() const { return m_Volume; }
    float GetParentVolume() const { return m_ParentVolume; }
    float GetFadeInTime() const { return m_FadeInTime; }
    float GetFadeOutTime() const { return m_FadeOutTime; }
    float GetForcedEndTime() const { return m_ForcedEndTime; }
    bool IsFading() const { return m_Fading; }
    bool IsLooped() const { return m_Looped; }
    const std::shared_ptr<ISoundLow>& GetLowSound() const { return m_Low; }
    void SetDepth(uint16_t depth) { m_Depth = depth; }
    void SetId(int16_t id) { m_Id = id; }

private:
    void StartFade(float from, float to, float time);
    float CurrentFadeValue() const;
    void SendVolume();
    void SendPitch();
    void SendPan();
    void Work(bool error, const std::string& message) const;

    std::string m_FileName;
    float m_Duration = 0.0f;
    float m_Pitch = 1.0f;
    float m_Pan = 0.0f;
    float m_Volume = 1.0f;
    float m_ParentPitch = 1.0f;
    float m_ParentPan = 0.0f;
    float m_ParentVolume = 1.0f;
    float m_Master = 1.0f;
    TRootLink<IRootServices> m_Root;
    std::shared_ptr<ISoundLow> m_Low;
    bool m_Looped = false;
    bool m_Fading = false;
    bool m_Playing = false;
    float m_FadeStart = 0.0f;
    float m_FadeTarget = 1.0f;
    float m_FadeRemaining = 0.0f;
    float m_FadeTotal = 0.0f;
    float m_FadeInTime = 0.0f;
    float m_FadeOutTime = 0.0f;
    float m_ForcedEndTime = 2.0f;
    bool m_OwnFadeIn = false;
    bool m_OwnFadeOut = false;
    bool m_OwnForcedEnd = false;
    bool m_Paused = false;
    uint16_t m_Depth = 0;
    int16_t m_Id = 0;
};

// The pan of a node under its parent: gains L = 1 - max(p, 0) and
// R = 1 + min(p, 0) multiply per side, so the result stays in [-1, 1].
float CombinePan(float own, float parent);

// Attribute readers of sound scripts; present (when given) tells whether
// the attribute was there.
float ReadSoundFloat(const IXMLNode& element, const char* name, float fallback, bool* present = nullptr);
int ReadSoundInt(const IXMLNode& element, const char* name, int fallback);
bool ReadSoundBool(const IXMLNode& element, const char* name, bool fallback);

}  // namespace zk

#pragma once
// The root of a sound tree: a template loaded once per sound name, or a copy
// of one made for a single play. The live count, shared by a template and
// all its copies, is what the sound manager's instance cap reads.

#include "Core/Source/Audio/SoundContainer.h"

#include <memory>
#include <string>

namespace zk {

class CSoundInstance : public CSoundContainer {
public:
    CSoundInstance();
    ~CSoundInstance() override;

    const char* GetClassName() const override { return "CSoundInstance"; }
    void Play() override;
    void ForceEnd() override;
    void Update(float frameTime) override;
    std::shared_ptr<ISoundInstance> Clone(bool withData) const override;
    bool Load(const IXMLNode& element) override;
    bool Save(IXMLNode& element) const override;
    void SetPaused(bool paused) override;
    void SetMasterVolume(float volume) override;
    void SetAmbientVolume(float volume) override;
    void SetUserPaused(bool paused) override;

    virtual bool LoadFromSampleFile(const std::string& name);
    virtual bool IsForceEnded() const { return m_ForceEnded; }
    virtual const std::string& GetName() const { return m_Name; }
    virtual void SetName(const std::string& name) { m_Name = name; }
    std::string GetScriptName() const override { return m_Name.empty() ? "sound script" : m_Name; }
    virtual int GetInstanceCount() const { return *m_LiveCount; }
    virtual void SetVoiceover(bool on) { m_Voiceover = on; }
    virtual bool IsVoiceover() const { return m_Voiceover; }

    bool IsPausedByOwner() const { return m_PausedByOwner; }
    bool IsAmbient() const { return m_Ambient; }
    float GetAmbientFactor() const { return m_AmbientFactor; }
    float GetMaster() const { return m_Master; }

private:
    std::shared_ptr<int32_t> m_LiveCount;
    std::string m_Name;
    bool m_PausedByOwner = false;
    bool m_Ambient = false;
    bool m_ForceEnded = false;
    bool m_Voiceover = false;
    float m_Master = 1.0f;
    float m_AmbientFactor = 1.0f;
};

}  // namespace zk

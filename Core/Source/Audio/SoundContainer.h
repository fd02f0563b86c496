#pragma once
// The nodes of a sound tree above the sample files: the shared settings of
// every node, samples (the leaves that hold sample files) and the three
// containers that decide what plays when (all children together, one drawn
// by weight, or one after another).

#include "Core/Source/Audio/SoundSampleFile.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace zk {

class CSoundAction;
class CSoundModifier;
class ISoundInstance;

class ISoundComponent {
public:
    virtual ~ISoundComponent() = default;
    virtual int GetChildCount() const = 0;
    virtual std::shared_ptr<ISoundInstance> GetChild(int index) const = 0;
    virtual const char* GetClassName() const = 0;
};

class ISoundInstance : public ISoundComponent {
public:
    virtual void Play() = 0;
    virtual void Stop() = 0;
    virtual void ForceEnd() = 0;
    virtual bool IsActive() const = 0;
    virtual void SetVolume(float volume) = 0;
    virtual void SetPitch(float pitch) = 0;
    virtual void SetPan(float pan) = 0;
    virtual void CollectLowSounds(std::vector<std::shared_ptr<ISoundLow>>& list) = 0;
    virtual void CollectFileNames(std::vector<std::string>& list) const = 0;
    virtual void SetForcedEndTime(float time) = 0;
    virtual void FadeVolume(float volume, float time) = 0;
    virtual void MovePan(float pan, float time) = 0;
    virtual void StopLooping() = 0;
    virtual int GetWeight() const = 0;
    virtual void Update(float frameTime) = 0;
    virtual void LoadData() = 0;
    virtual void UnloadData() = 0;
    virtual std::shared_ptr<ISoundInstance> Clone(bool withData) const = 0;
    virtual bool Load(const IXMLNode& element) = 0;
    virtual bool Save(IXMLNode& element) const = 0;
    virtual void SetParentVolume(float volume) = 0;
    virtual void SetParentPitch(float pitch) = 0;
    virtual void SetParentPan(float pan) = 0;
    virtual void SetPaused(bool paused) = 0;
    virtual void SetFadeInTime(float time) = 0;
    virtual void SetFadeOutTime(float time) = 0;
    virtual void SetMasterVolume(float volume) = 0;
    virtual void SetAmbientVolume(float volume) = 0;
    virtual void SetId(int16_t id) = 0;
    virtual void SetDepth(uint16_t depth) = 0;
};

// What one load of a script shares down its tree while it runs: the
// script's name for the messages about it.
struct SSoundLoadScope {
    std::string source;
};

class CContainerContent : public ISoundInstance {
public:
    void Play() override {}
    bool IsActive() const override { return m_Active; }
    int GetWeight() const override { return m_Weight; }
    void Update(float) override {}
    void SetParentVolume(float volume) override;
    void SetParentPitch(float pitch) override;
    void SetParentPan(float pan) override;
    void SetForcedEndTime(float time) override;
    void SetFadeInTime(float time) override;
    void SetFadeOutTime(float time) override;
    void SetAmbientVolume(float) override {}
    void SetId(int16_t id) override { m_Id = id; }
    void SetDepth(uint16_t depth) override { m_Depth = depth; }

    float GetVolume() const { return m_Volume; }
    float GetPan() const { return m_Pan; }
    float GetPitch() const { return m_Pitch; }
    float GetParentVolume() const { return m_ParentVolume; }
    float GetFadeOutTime() const { return m_FadeOutTime; }
    float GetFadeInTime() const { return m_FadeInTime; }
    float GetForcedEndTime() const { return m_ForcedEndTime; }
    bool IsLooped() const { return m_Looped; }
    int16_t GetId() const { return m_Id; }
    uint16_t GetDepth() const { return m_Depth; }
    // The root's services the tree's sample files use; the sound manager
    // hands in its own, every node hands it on to what it makes.
    void SetRootServices(TRootLink<IRootServices> root) { m_RootServices = std::move(root); }
    // The load this node is read in; a container hands its own to each child
    // it reads, and nothing else keeps it.
    void SetLoadScope(SSoundLoadScope* scope) { m_LoadScope = scope; }
    // The name a script's messages give it.
    virtual std::string GetScriptName() const { return "sound script"; }

protected:
    // Reads the attributes every node has.
    void LoadCommon(const IXMLNode& element);
    void SaveCommon(IXMLNode& element) const;
    void CopySettingsFrom(const CContainerContent& source);
    void Work(bool error, const std::string& message) const;

    float m_Pitch = 1.0f;
    float m_Pan = 0.0f;
    float m_Volume = 1.0f;
    float m_ParentPitch = 1.0f;
    float m_ParentPan = 0.0f;
    float m_ParentVolume = 1.0f;
    float m_FadeInTime = 0.0f;
    float m_FadeOutTime = 0.0f;
    float m_ForcedEndTime = 2.0f;
    bool m_Looped = false;
    bool m_Active = false;
    bool m_OwnFadeIn = false;
    bool m_OwnFadeOut = false;
    bool m_OwnForcedEnd = false;
    int32_t m_Weight = 1;
    uint16_t m_Depth = 0;
    int16_t m_Id = -1;
    TRootLink<IRootServices> m_RootServices;
    SSoundLoadScope* m_LoadScope = nullptr;
};

class CSample : public CContainerContent {
public:
    int GetChildCount() const override { return 0; }
    std::shared_ptr<ISoundInstance> GetChild(int) const override { return nullptr; }
    const char* GetClassName() const override { return "CSample"; }
    void Play() override;
    void Stop() override;
    void ForceEnd() override;
    bool IsActive() const override;
    void SetVolume(float volume) override;
    void SetPitch(float pitch) override;
    void SetPan(float pan) override;
    void CollectLowSounds(std::vector<std::shared_ptr<ISoundLow>>& list) override;
    void CollectFileNames(std::vector<std::string>& list) const override;
    void SetForcedEndTime(float time) override;
    void FadeVolume(float volume, float time) override;
    void MovePan(float pan, float time) override;
    void StopLooping() override;
    void Update(float frameTime) override;
    void LoadData() override;
    void UnloadData() override;
    std::shared_ptr<ISoundInstance> Clone(bool withData) const override;
    bool Load(const IXMLNode& element) override;
    bool Save(IXMLNode& element) const override;
    void SetPaused(bool paused) override;
    void SetFadeInTime(float time) override;
    void SetFadeOutTime(float time) override;
    void SetMasterVolume(float volume) override;
    void SetId(int16_t id) override;
    virtual bool CreateFromFile(const std::string& name);

    const std::vector<std::shared_ptr<CSampleFile>>& GetSampleFiles() const { return m_SampleFiles; }

private:
    std::vector<std::shared_ptr<CSampleFile>> m_SampleFiles;
};

class CSoundContainer : public CContainerContent {
public:
    CSoundContainer();
    ~CSoundContainer() override;
    int GetChildCount() const override { return int(m_Children.size()); }
    std::shared_ptr<ISoundInstance> GetChild(int index) const override;
    const char* GetClassName() const override { return "CSoundContainer"; }
    void Play() override;
    void Stop() override;
    void ForceEnd() override;
    void SetVolume(float volume) override;
    void SetPitch(float pitch) override;
    void SetPan(float pan) override;
    void CollectLowSounds(std::vector<std::shared_ptr<ISoundLow>>& list) override;
    void CollectFileNames(std::vector<std::string>& list) const override;
    void SetForcedEndTime(float time) override;
    void FadeVolume(float volume, float time) override;
    void MovePan(float pan, float time) override;
    void StopLooping() override;
    void Update(float frameTime) override;
    void LoadData() override;
    void UnloadData() override;
    std::shared_ptr<ISoundInstance> Clone(bool withData) const override;
    bool Load(const IXMLNode& element) override;
    bool Save(IXMLNode& element) const override;
    void SetPaused(bool paused) override;
    void SetFadeInTime(float time) override;
    void SetFadeOutTime(float time) override;
    void SetMasterVolume(float volume) override;
    void SetId(int16_t id) override;
    virtual void SetUserPaused(bool) {}
    virtual void ReplayIfLooped();
    virtual void ExecutePlay();
    // Updates every child; true while any is active afterwards.
    virtual bool UpdateChildren(float frameTime);

    void AddChild(const std::shared_ptr<ISoundInstance>& child) { m_Children.push_back(child); }
    size_t GetActionCount() const { return m_Actions.size(); }
    size_t GetModifierCount() const { return m_Modifiers.size(); }
    float GetDelayMin() const { return m_DelayMin; }
    float GetDelayMax() const { return m_DelayMax; }
    float GetWaitAfterMin() const { return m_WaitAfterMin; }
    float GetWaitAfterMax() const { return m_WaitAfterMax; }

protected:
    // A node of the same class with this one's settings and cloned children.
    virtual std::shared_ptr<CSoundContainer> MakeEmpty() const;
    // Reads the container's settings and children. Each child gets the
    // times it inherits before it is read, so it hands them on while it reads
    // its own children and no subtree is walked twice; the volume, pan and
    // pitch go down once, from the node the load started at.
    bool LoadTree(const IXMLNode& element);
    void CopyContainerFrom(const CSoundContainer& source, bool withData);
    void QueuePlay();
    // Queues a wait drawn from the wait-after bounds; its length, 0 when none.
    float QueueWaitAfter();
    void PushSettingsDown();

    float m_DelayMin = 0.0f;
    float m_DelayMax = 0.0f;
    float m_WaitAfterMin = 0.0f;
    float m_WaitAfterMax = 0.0f;
    std::vector<std::shared_ptr<CSoundAction>> m_Actions;
    std::vector<std::shared_ptr<CSoundModifier>> m_Modifiers;
    std::vector<std::shared_ptr<ISoundInstance>> m_Children;
};

class CRandomContainer : public CSoundContainer {
public:
    const char* GetClassName() const override { return "CRandomContainer"; }
    void ExecutePlay() override;

protected:
    std::shared_ptr<CSoundContainer> MakeEmpty() const override;
};

class CSequenceContainer : public CSoundContainer {
public:
    const char* GetClassName() const override { return "CSequenceContainer"; }
    void Play() override;
    void ExecutePlay() override;

protected:
    std::shared_ptr<CSoundContainer> MakeEmpty() const override;

private:
    uint32_t m_NextIndex = 0;
};

// Draws min + (max - min) * r / 32768 from the engine's random source.
float DrawSoundTime(float minimum, float maximum);

}  // namespace zk

#pragma once
// The sound device: owns the audio system and reads sounds through the
// engine's file system; the null device plays nothing.

#include "Audio/Source/Audio2/AudioDeviceMuteController.h"

namespace zk {

class IAudioSystem;

class CAudio2Device : public CAudioDeviceMuteController {
public:
    // The engine root the device serves; it is not initialised without one.
    explicit CAudio2Device(IMorl* root) : m_Root(root) {}
    ~CAudio2Device() override;
    bool Initialize(const std::shared_ptr<IFileSystem>& fileSystem) override;
    bool Finalize() override;
    std::shared_ptr<ISoundLow> CreateSound() override;
    std::shared_ptr<IMusicLow> CreateMusic() override;
    void SetMasterVolume(float volume) override;
    float GetMasterVolume() override;
    void Suspend() override;
    void Resume() override;

    const std::shared_ptr<IAudioSystem>& GetAudioSystem() const { return m_AudioSystem; }
    IMorl* GetRoot() const { return m_Root; }

protected:
    void FadeOut(float seconds) override;
    void FadeIn(float seconds) override;

private:
    IMorl* m_Root = nullptr;
    std::shared_ptr<IFileSystem> m_FileSystem;
    std::shared_ptr<IAudioSystem> m_AudioSystem;
};

class CNullDevice : public CAudioDeviceMuteController {
public:
    bool Initialize(const std::shared_ptr<IFileSystem>&) override { return true; }
    bool Finalize() override { return true; }
    std::shared_ptr<ISoundLow> CreateSound() override;
    std::shared_ptr<IMusicLow> CreateMusic() override;
    void SetMasterVolume(float volume) override { m_MasterVolume = volume; }
    float GetMasterVolume() override { return m_MasterVolume; }
    void Suspend() override {}
    void Resume() override {}

protected:
    void FadeOut(float) override {}
    void FadeIn(float) override {}

private:
    float m_MasterVolume = 0.0f;
};

}  // namespace zk

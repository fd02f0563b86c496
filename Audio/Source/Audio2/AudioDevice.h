#pragma once
// The engine's single entry into sound output: sound objects, master
// volume, keyed mutes and suspension. One device exists per process.

#include <cstdint>
#include <memory>

namespace zk {

class IFileSystem;
class IMorl;
class ISoundLow;
class IMusicLow;

// Keys of Mute and Unmute: any value that identifies the caller (its
// address, or a constant such as the console's 0xDEADBEEF).
using MuteKey = uintptr_t;

class IAudioDevice {
public:
    virtual ~IAudioDevice() = default;
    virtual bool Initialize(const std::shared_ptr<IFileSystem>& fileSystem) = 0;
    virtual bool Finalize() = 0;
    virtual std::shared_ptr<ISoundLow> CreateSound() = 0;
    virtual std::shared_ptr<IMusicLow> CreateMusic() = 0;
    virtual void SetMasterVolume(float volume) = 0;
    virtual float GetMasterVolume() = 0;
    virtual void Mute(MuteKey key, float fadeTime) = 0;
    virtual void Unmute(MuteKey key, float fadeTime) = 0;
    // Audio time is trusted while this answers false; every device does.
    virtual bool IsSuspended() { return false; }
    virtual void Suspend() = 0;
    virtual void Resume() = 0;
};

// Kinds of CreateAudioDevice: 2 the null device, anything else the sound
// device.
constexpr int kAudioDeviceNull = 2;

// A new, initialised device for the engine root, reading sounds through the
// file system; empty without either or when initialisation fails. The root
// keeps the process's one device in its services and ends it with Finalize.
std::shared_ptr<IAudioDevice> CreateAudioDevice(const std::shared_ptr<IFileSystem>& fileSystem, IMorl* root, int kind);

}  // namespace zk

#pragma once
// The engine's single entry into sound output: sound objects, master
// volume, keyed mutes and suspension. One device exists per process.

#include <cstdint>
#include <memory>

// GetAudioDevice and SetAudioDevice: the root's service slot of the device.
#include "Core/Source/Services/Services.h"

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

// Creates and initialises the process's device and registers it with the
// engine root's services, where GetAudioDevice (Services.h) finds it.
bool CreateAudioDevice(const std::shared_ptr<IFileSystem>& fileSystem, IMorl* root, int kind);
void ReleaseAudioDevice();
IMorl* GetAudioDeviceRoot();

}  // namespace zk

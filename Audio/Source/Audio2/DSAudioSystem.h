#pragma once
// The one concrete audio system: binds the base to the sound device layer
// (plat::snd), registers the Wave, Vorbis and CAF decoders and starts the
// working thread.

#include "Audio/Source/Audio2/AudioSystem.h"

#include "platform/snd/Runtime.h"

namespace plat::snd {
class Device;
}

namespace zk {

class cDSAudioSystem : public cAudioSystem {
public:
    cDSAudioSystem();
    ~cDSAudioSystem() override;

    bool Initialize(void* window) override;
    bool Deinitialize() override;
    std::shared_ptr<ISoundControler> CreateSound(const char* name, bool stream) override;
    bool IsInitialized() override { return m_Device != nullptr; }
    void ApplyMasterVolume(float volume) override;

    plat::snd::Device* GetDevice() const { return m_Device; }

    static constexpr uint32_t kWorkingThreadStack = 65536;

private:
    void DeinitializeLocked();

    plat::snd::Device* m_Device = nullptr;
    // This system's hold on the sound layer (the device library).
    plat::snd::Runtime m_Runtime;
    bool m_RuntimeLoaded = false;
};

// The effective master volume every buffer multiplies into its own.
float GetEffectiveMasterVolume();

}  // namespace zk

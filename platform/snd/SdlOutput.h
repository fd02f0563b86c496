#pragma once
// The mix played through an SDL audio device: SDL's callback thread asks the
// mixer for 16-bit stereo frames. The device's own rate is accepted and the
// mixer works at it.

#include "platform/snd/Output.h"

#include <cstdint>
#include <memory>

namespace plat::snd {

class Mixer;

class SdlOutput final : public Output {
public:
    // Opens the default device, paused; empty (with a log line) when SDL has
    // none. SDL's audio subsystem must be initialised.
    static std::unique_ptr<SdlOutput> Open(uint32_t rate, uint32_t frames);
    // Closes the device; SDL waits for a running callback to return first.
    ~SdlOutput() override;

    uint32_t GetRate() const override { return m_Rate; }
    // Feeds the device from the mixer and unpauses it.
    void Start(std::shared_ptr<Mixer> mixer);

private:
    SdlOutput() = default;
    static void Callback(void* self, uint8_t* stream, int bytes);

    uint32_t m_Device = 0;
    uint32_t m_Rate = 0;
    std::shared_ptr<Mixer> m_Mixer;
};

}  // namespace plat::snd

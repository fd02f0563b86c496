#pragma once
// An output without a thread: the owner asks for frames and gets the mix, as
// the speakers would have. Tests drive the mixer with it, frame-exactly.

#include "platform/snd/Output.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace plat::snd {

class Mixer;

class ManualOutput final : public Output {
public:
    explicit ManualOutput(std::shared_ptr<Mixer> mixer);
    uint32_t GetRate() const override;

    // Mixes `frames` interleaved 16-bit stereo frames into `out`.
    void Pump(int16_t* out, uint32_t frames);
    std::vector<int16_t> Pump(uint32_t frames);

private:
    std::shared_ptr<Mixer> m_Mixer;
};

}  // namespace plat::snd

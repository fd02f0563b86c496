#include "platform/snd/ManualOutput.h"

#include "platform/snd/Mixer.h"

namespace plat::snd {

ManualOutput::ManualOutput(std::shared_ptr<Mixer> mixer) : m_Mixer(std::move(mixer)) {}

uint32_t ManualOutput::GetRate() const { return m_Mixer->GetOutputRate(); }

void ManualOutput::Pump(int16_t* out, uint32_t frames) { m_Mixer->Mix(out, frames); }

std::vector<int16_t> ManualOutput::Pump(uint32_t frames) {
    std::vector<int16_t> out(size_t(frames) * 2);
    m_Mixer->Mix(out.data(), frames);
    return out;
}

}  // namespace plat::snd

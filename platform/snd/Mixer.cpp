#include "platform/snd/Mixer.h"

#include <algorithm>
#include <cmath>

namespace plat::snd {

Mixer::Mixer(uint32_t outputRate) : m_OutputRate(outputRate) { m_Playing.reserve(64); }

void Mixer::AddPlaying(Voice* voice) {
    if (voice->inMixer) return;
    voice->inMixer = true;
    m_Playing.push_back(voice);
}

void Mixer::RemovePlaying(Voice* voice) {
    if (!voice->inMixer) return;
    voice->inMixer = false;
    m_Playing.erase(std::find(m_Playing.begin(), m_Playing.end(), voice));
}

void Mixer::Mix(int16_t* out, uint32_t frames) {
    float accumulator[BlockFrames * 2];
    while (frames > 0) {
        const uint32_t count = std::min(frames, BlockFrames);
        std::fill_n(accumulator, count * 2, 0.0f);
        {
            std::lock_guard lock(m_Mutex);
            for (Voice* voice : m_Playing) {
                if (!voice->MixInto(accumulator, count)) voice->inMixer = false;
            }
            std::erase_if(m_Playing, [](const Voice* voice) { return !voice->inMixer; });
        }
        for (uint32_t i = 0; i < count * 2; ++i) {
            const float value = std::clamp(accumulator[i], -32768.0f, 32767.0f);
            out[i] = static_cast<int16_t>(std::lrint(value));
        }
        out += count * 2;
        frames -= count;
    }
}

}  // namespace plat::snd

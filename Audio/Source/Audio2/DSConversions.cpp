#include "Audio/Source/Audio2/DSConversions.h"

#include <cmath>

namespace zk {

int32_t VolumeToHundredths(float volume) {
    if (volume <= 0.0f) return -10000;
    const float value = -1000.0f * std::log(1.0f / volume);
    return value < -10000.0f ? -10000 : static_cast<int32_t>(value);
}

int32_t PanToHundredths(float pan) {
    if (pan < 0.0f) return -PanToHundredths(-pan);
    if (pan >= 1.0f) return 10000;
    const float value = 1000.0f * std::log(1.0f / (1.0f - pan));
    return value > 10000.0f ? 10000 : static_cast<int32_t>(value);
}

uint32_t PitchToFrequency(uint32_t sampleRate, float pitch) {
    const float frequency = float(sampleRate) * pitch;
    return frequency > 0.0f ? static_cast<uint32_t>(frequency) : 0u;
}

}  // namespace zk

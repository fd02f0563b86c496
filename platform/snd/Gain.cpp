#include "platform/snd/Gain.h"

#include "platform/snd/Types.h"

#include <algorithm>
#include <cmath>

namespace plat::snd {

float GainFromVolume(int32_t volume) {
    volume = std::clamp(volume, VolumeMin, VolumeMax);
    if (volume == VolumeMin) return 0.0f;
    return static_cast<float>(std::exp(volume / 1000.0));
}

void GainsFromPan(int32_t pan, float& left, float& right) {
    pan = std::clamp(pan, PanLeft, PanRight);
    left = 1.0f;
    right = 1.0f;
    if (pan > 0)
        left = GainFromVolume(-pan);
    else if (pan < 0)
        right = GainFromVolume(pan);
}

}  // namespace plat::snd

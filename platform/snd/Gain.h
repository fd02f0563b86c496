#pragma once
// The level law of the sound layer. Volumes and pans are given in hundredths
// of the engine's decibel scale, whose conversion (hundredths = 1000 x ln g)
// is the natural-log one: -693 is a gain of 0.5, so an engine volume of 0.5
// really plays at half amplitude. The extremes are exact: 0 is unity and
// -10000 is silence.

#include <cstdint>

namespace plat::snd {

// Linear gain of a volume in [VolumeMin, VolumeMax]; values outside are clamped.
float GainFromVolume(int32_t volume);

// Linear gains of the two channels for a pan in [PanLeft, PanRight] (clamped):
// the channel away from the pan is attenuated by |pan|, the other stays at 1.
void GainsFromPan(int32_t pan, float& left, float& right);

}  // namespace plat::snd

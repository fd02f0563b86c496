#pragma once
// The engine's volume and pan in the sound device's hundredths of a
// decibel (natural-log scale: -693 is half amplitude), truncated toward zero.

#include <cstdint>

namespace zk {

int32_t VolumeToHundredths(float volume);
int32_t PanToHundredths(float pan);
// Sample rate x pitch in single precision, truncated.
uint32_t PitchToFrequency(uint32_t sampleRate, float pitch);

}  // namespace zk

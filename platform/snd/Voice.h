#pragma once
// One buffer's playback state and its mixing into the output accumulator.
// Every field is guarded by the owning mixer's mutex.

#include "platform/snd/Types.h"

#include <cstdint>
#include <memory>

namespace plat::snd {

// Sample memory, shared by a buffer and its duplicates.
struct SampleBlock {
    std::unique_ptr<uint8_t[]> bytes;
    uint32_t size = 0;
};

struct Voice {
    std::shared_ptr<SampleBlock> block;
    uint16_t channels = 0;       // 1 or 2
    uint16_t bitsPerSample = 0;  // 8, 16, 24 or 32
    uint16_t blockAlign = 0;
    uint32_t frameCount = 0;  // whole frames in the block (at least 1)
    uint32_t outputRate = 0;

    // Source position in frames, 32.32 fixed point, always below frameCount.
    uint64_t position = 0;
    // Source frames per output frame, 32.32 fixed point (1 << 32: same rate).
    uint64_t step = 0;
    float gainLeft = 1.0f;
    float gainRight = 1.0f;

    bool playing = false;
    bool looping = false;
    bool inMixer = false;  // listed among the mixer's playing voices
    // Stop mark: playback ends when the cursor next arrives at this frame,
    // 1..frameCount (frame 0 is kept as frameCount, the same point of the ring).
    bool markArmed = false;
    uint32_t markFrame = 0;

    void SetFrequency(uint32_t frequency);

    // Adds up to `frames` output frames (interleaved stereo) into `mix`.
    // Answers false when the voice stopped (its end or its stop mark).
    bool MixInto(float* mix, uint32_t frames);
};

}  // namespace plat::snd

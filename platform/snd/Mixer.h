#pragma once
// The software mixer: adds every playing voice into a float accumulator and
// writes 16-bit stereo frames at the output rate. One mutex guards the voice
// list and every voice's state; it is held for one block at a time.
//
// Lock order: callers (the engine's audio system) may hold their own locks
// while they call into buffers, which take this mutex. Mix, which runs on the
// output's thread, takes only this mutex and calls nothing outside the mixer,
// so it can never wait on a lock a caller holds.

#include "platform/snd/Voice.h"

#include <cstdint>
#include <mutex>
#include <vector>

namespace plat::snd {

class Mixer {
public:
    explicit Mixer(uint32_t outputRate);
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;

    uint32_t GetOutputRate() const { return m_OutputRate; }

    // Writes `frames` interleaved stereo frames (left, right) to `out`.
    void Mix(int16_t* out, uint32_t frames);

    // Guards the voices; buffers hold it while they change a voice.
    std::mutex& GetMutex() { return m_Mutex; }

    // With the mutex held: lists a voice that started playing / removes one.
    void AddPlaying(Voice* voice);
    void RemovePlaying(Voice* voice);

private:
    static constexpr uint32_t BlockFrames = 512;

    const uint32_t m_OutputRate;
    std::mutex m_Mutex;
    std::vector<Voice*> m_Playing;
};

}  // namespace plat::snd

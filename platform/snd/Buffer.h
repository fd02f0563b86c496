#pragma once
// A sound buffer: PCM memory with its own play cursor, looping or one-shot
// playback, volume, pan and frequency. Made by Device::CreateSoundBuffer or
// Device::DuplicateSoundBuffer (a duplicate shares the memory, nothing else).
// Reference counted: the creator holds one reference and calls Release.
// Every call may come from any thread.

#include "platform/snd/Types.h"
#include "platform/snd/Voice.h"

#include <atomic>
#include <cstdint>
#include <memory>

namespace plat::snd {

class Mixer;

class Buffer {
public:
    uint32_t AddRef();
    uint32_t Release();

    // Write access to `bytes` bytes from `offset`. When the range runs past the
    // end it wraps: the first region ends at the end of the buffer, the second
    // starts at its beginning (both pointers are then needed). Offset beyond
    // the buffer, zero bytes or more bytes than the buffer holds: InvalidCall.
    Result Lock(uint32_t offset, uint32_t bytes, void** first, uint32_t* firstBytes, void** second = nullptr,
                uint32_t* secondBytes = nullptr);
    // Ends a write; the regions and counts written (at most those locked).
    Result Unlock(void* first, uint32_t firstBytes, void* second = nullptr, uint32_t secondBytes = 0);

    // Starts, or goes on, from the cursor; PlayFlags::Looping wraps at the
    // end, otherwise playback stops there and the cursor returns to 0. On a
    // playing buffer only the looping choice changes.
    Result Play(uint32_t flags);
    // Stops; the cursor stays where it is.
    Result Stop();
    // Moves the cursor (rounded down to a whole frame), playing or not.
    Result SetCurrentPosition(uint32_t offset);
    // The next byte to be mixed; nothing before it will be read again in this
    // pass, so the write cursor is the same byte.
    Result GetCurrentPosition(uint32_t* play, uint32_t* write) const;
    // Status bits (Status::Playing, Status::Looping).
    Result GetStatus(uint32_t* status) const;

    // Volume VolumeMin..VolumeMax and pan PanLeft..PanRight (hundredths,
    // Gain.h); values outside the range are clamped. Need the matching control.
    Result SetVolume(int32_t volume);
    Result GetVolume(int32_t* volume) const;
    Result SetPan(int32_t pan);
    Result GetPan(int32_t* pan) const;
    // Playback rate in frames per second, FrequencyMin..FrequencyMax
    // (clamped); starts at the format's rate. Needs BufferCaps::CtrlFrequency.
    Result SetFrequency(uint32_t frequency);
    Result GetFrequency(uint32_t* frequency) const;

    // Playback ends when the cursor next arrives at `offset` (0..size, rounded
    // down to a frame; 0 and the size are the same point of a looping
    // buffer), so a ring stops right after its last written data. Cleared when
    // it fires, by Stop, by SetCurrentPosition and by ClearStopMark.
    Result SetStopMark(uint32_t offset);
    Result ClearStopMark();

    uint32_t GetSize() const { return m_Voice.block->size; }
    const WaveFormat& GetFormat() const { return m_Format; }

private:
    friend class Device;
    Buffer(std::shared_ptr<Mixer> mixer, std::shared_ptr<SampleBlock> block, const WaveFormat& format, uint32_t caps);
    ~Buffer();
    Buffer(const Buffer&) = delete;
    Buffer& operator=(const Buffer&) = delete;

    void ApplyGains();

    std::atomic<uint32_t> m_References{1};
    const std::shared_ptr<Mixer> m_Mixer;
    const WaveFormat m_Format;
    const uint32_t m_Caps;
    // Guarded by the mixer's mutex.
    Voice m_Voice;
    int32_t m_Volume = VolumeMax;
    int32_t m_Pan = PanCenter;
    uint32_t m_Frequency = 0;
};

}  // namespace plat::snd

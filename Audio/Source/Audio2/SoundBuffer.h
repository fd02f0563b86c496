#pragma once
// The device-independent half of one loaded sound: whole or streamed
// through a two-half ring, read position in the decoded stream, looping,
// volume, pitch and pan. The device half fills the virtual operations.
// Every operation runs under the audio system's lock.

#include "Audio/Source/Audio2/AudioInterfaces.h"

#include <cstdint>
#include <memory>
#include <string>

namespace zk {

class cAudioSystem;

class cSoundBuffer {
public:
    enum Flags : uint8_t {
        kStreamed = 0x01,
        kRing = 0x02,
        kLoop = 0x04,
        kPlaying = 0x08,
        kInActiveList = 0x10,
    };
    // At most this much PCM is always held whole; above kAlwaysStream always
    // streamed; in between streamed on request.
    static constexpr uint32_t kStreamThreshold = 0x40001;
    static constexpr uint32_t kAlwaysStream = 0x500001;
    static constexpr uint32_t kRingBytes = 0x40000;
    static constexpr uint32_t kHalfBytes = 0x20000;
    // The ring of a streamed sound with frames of `blockAlign` bytes: each
    // half holds whole frames (three or six-byte frames do not divide
    // kHalfBytes), so the ring is a little smaller for them.
    static constexpr uint32_t RingBytesFor(uint32_t blockAlign) {
        return blockAlign == 0 ? kRingBytes : 2 * (kHalfBytes - kHalfBytes % blockAlign);
    }

    cSoundBuffer() = default;
    virtual ~cSoundBuffer() = default;
    cSoundBuffer(const cSoundBuffer&) = delete;
    cSoundBuffer& operator=(const cSoundBuffer&) = delete;

    virtual std::shared_ptr<cSoundBuffer> Duplicate() = 0;
    virtual void Unload();
    virtual void Update();
    virtual bool ReservedQuery(uint32_t, uint32_t) { return false; }
    virtual bool Refill() = 0;
    virtual bool CreateDeviceBuffer(uint32_t bytes, cAudioSystem* system, const SPcmFormat* format) = 0;
    virtual uint32_t Fill(uint32_t position, const std::shared_ptr<IDecoder>& decoder) = 0;
    virtual uint32_t FillFrom(uint32_t position);
    virtual void SetDevicePosition(uint32_t offset) = 0;
    virtual void ApplyPan() = 0;
    virtual void ApplyVolume() = 0;
    virtual void ApplyPitch() = 0;
    virtual void StartDevice(bool loop) = 0;
    virtual void StopDevice() = 0;
    virtual bool IsCreated() = 0;
    virtual bool IsDevicePlaying() = 0;
    virtual uint32_t GetPlayCursor() = 0;
    virtual uint32_t GetStreamPosition() = 0;

    bool Load(const char* name, bool stream);
    // Fills `count` bytes from the read position; `ended` tells that the
    // stream ran out inside them (a looping sound then goes on from its start).
    bool ReadChunk(uint8_t* destination, uint32_t count, bool& ended);
    std::shared_ptr<IDecoder> GetDecoderAt(uint32_t position);
    void SetRing(bool on);
    void SetLoop(bool on);
    bool IsLooping() const { return m_Flags & kLoop; }
    bool StartPlayback();
    bool SetPosition(uint32_t position);
    void Stop();
    bool IsPlaying();
    void SetVolume(float volume);
    void SetPitch(float pitch);
    void SetPan(float pan);
    float GetVolume() const { return m_Volume; }
    float GetPitch() const { return m_Pitch; }
    float GetPan() const { return m_Pan; }
    uint32_t GetTotalSize() const { return m_TotalSize; }
    uint32_t GetBytesPerSecond() const { return m_BytesPerSecond; }
    uint32_t GetRingSize() const { return m_RingSize; }
    uint32_t GetReadPosition() const { return m_ReadPosition; }
    bool IsStreamed() const { return m_Flags & kStreamed; }
    bool IsRing() const { return m_Flags & kRing; }
    bool IsPlayingFlagSet() const { return m_Flags & kPlaying; }
    bool IsInActiveList() const { return m_Flags & kInActiveList; }
    void SetInActiveList(bool on) { SetFlag(kInActiveList, on); }
    const std::string& GetFileName() const { return m_FileName; }

protected:
    void SetFlag(uint8_t flag, bool on) { m_Flags = on ? (m_Flags | flag) : (m_Flags & ~flag); }

    std::string m_FileName;
    std::shared_ptr<IDecoder> m_Decoder;
    uint32_t m_TotalSize = 0;
    uint32_t m_ReadPosition = 0;
    uint32_t m_RingSize = 0;
    uint32_t m_BytesPerSecond = 0;
    uint32_t m_SampleRate = 0;
    uint16_t m_BlockAlign = 0;
    float m_Pitch = 1.0f;
    float m_Volume = 1.0f;
    float m_Pan = 0.0f;
    uint8_t m_Flags = 0;
};

}  // namespace zk

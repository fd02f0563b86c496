#pragma once
// A sound buffer over a device buffer of the sound layer: the whole sound,
// or a 256 KiB ring of two halves refilled while the other half plays.

#include "Audio/Source/Audio2/SoundBuffer.h"

namespace plat::snd {
class Buffer;
}

namespace zk {

class cDSSoundBuffer : public cSoundBuffer {
public:
    cDSSoundBuffer() = default;
    ~cDSSoundBuffer() override;

    std::shared_ptr<cSoundBuffer> Duplicate() override;
    void Unload() override;
    bool Refill() override;
    bool CreateDeviceBuffer(uint32_t bytes, cAudioSystem* system, const SPcmFormat* format) override;
    uint32_t Fill(uint32_t position, const std::shared_ptr<IDecoder>& decoder) override;
    void SetDevicePosition(uint32_t offset) override;
    void ApplyPan() override;
    void ApplyVolume() override;
    void ApplyPitch() override;
    void StartDevice(bool loop) override;
    void StopDevice() override;
    bool IsCreated() override { return m_Device != nullptr; }
    bool IsDevicePlaying() override;
    uint32_t GetPlayCursor() override;
    uint32_t GetStreamPosition() override;

    // Write access to n bytes from offset; null beyond the buffer. Every
    // write ends with Unlock of the same pointer and count.
    uint8_t* Lock(uint32_t offset, uint32_t count);
    void Unlock(uint8_t* data, uint32_t count);

    plat::snd::Buffer* GetDeviceBuffer() const { return m_Device; }

private:
    void ReleaseDevice();

    plat::snd::Buffer* m_Device = nullptr;
    uint32_t m_NextRefillHalf = 0;
    uint32_t m_HalfStart[2] = {0, 0};
    // A one-shot stream's last data is in the ring: nothing more to refill.
    bool m_TailWritten = false;
};

}  // namespace zk

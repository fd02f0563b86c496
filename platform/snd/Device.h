#pragma once
// The sound device: one output and its mixer; makes buffers. Reference
// counted like the buffers: the creator holds one reference and calls
// Release. Buffers keep the mixer alive, so they may outlive the device (they
// are then silent).

#include "platform/snd/Types.h"

#include <atomic>
#include <cstdint>
#include <memory>

namespace plat::snd {

class Buffer;
class ManualOutput;
class Mixer;
class Output;

class Device {
public:
    uint32_t AddRef();
    uint32_t Release();

    // Accepted for a window (any non-null handle of the host); no effect.
    Result SetCooperativeLevel(const void* window, CooperativeLevel level);
    // A new, silent, stopped buffer: volume VolumeMax, pan PanCenter, the
    // format's rate. Refused (InvalidCall) for a format other than 8- or
    // 16-bit PCM with one or two channels, a zero rate, channel count or
    // block alignment, a block alignment that does not match, unknown flags,
    // or a size outside MinBufferBytes..MaxBufferBytes or below one frame.
    Result CreateSoundBuffer(const BufferDesc& desc, Buffer** buffer);
    // A buffer that shares `original`'s memory, format and controls, with its
    // own cursor, status, volume, pan and frequency (set as for a new buffer).
    Result DuplicateSoundBuffer(Buffer* original, Buffer** duplicate);

    uint32_t GetOutputRate() const;
    // The output to pump by hand; null for an SDL device.
    ManualOutput* GetManualOutput() const { return m_Manual; }

private:
    friend class Runtime;
    Device(std::shared_ptr<Mixer> mixer, std::unique_ptr<Output> output, ManualOutput* manual);
    ~Device();
    Device(const Device&) = delete;
    Device& operator=(const Device&) = delete;

    std::atomic<uint32_t> m_References{1};
    std::shared_ptr<Mixer> m_Mixer;
    std::unique_ptr<Output> m_Output;
    ManualOutput* m_Manual = nullptr;
};

}  // namespace plat::snd

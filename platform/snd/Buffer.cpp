#include "platform/snd/Buffer.h"

#include "platform/snd/Gain.h"
#include "platform/snd/Mixer.h"

#include "ZarnelKernel/Source/Utilities/Logger.h"

#include <algorithm>
#include <mutex>

namespace plat::snd {

Buffer::Buffer(std::shared_ptr<Mixer> mixer, std::shared_ptr<SampleBlock> block, const WaveFormat& format,
               uint32_t caps)
    : m_Mixer(std::move(mixer)), m_Format(format), m_Caps(caps) {
    m_Voice.block = std::move(block);
    m_Voice.channels = format.channels;
    m_Voice.bitsPerSample = format.bitsPerSample;
    m_Voice.blockAlign = format.blockAlign;
    m_Voice.frameCount = m_Voice.block->size / format.blockAlign;
    m_Voice.outputRate = m_Mixer->GetOutputRate();
    m_Frequency = std::clamp(format.samplesPerSec, FrequencyMin, FrequencyMax);
    m_Voice.SetFrequency(m_Frequency);
    ApplyGains();
}

Buffer::~Buffer() = default;

uint32_t Buffer::AddRef() { return m_References.fetch_add(1, std::memory_order_relaxed) + 1; }

uint32_t Buffer::Release() {
    const uint32_t left = m_References.fetch_sub(1, std::memory_order_acq_rel) - 1;
    if (left == 0) {
        {
            std::lock_guard lock(m_Mixer->GetMutex());
            m_Mixer->RemovePlaying(&m_Voice);
        }
        delete this;
    }
    return left;
}

Result Buffer::Lock(uint32_t offset, uint32_t bytes, void** first, uint32_t* firstBytes, void** second,
                    uint32_t* secondBytes) {
    const uint32_t size = GetSize();
    if (first == nullptr || firstBytes == nullptr || offset >= size || bytes == 0 || bytes > size) {
        ZK_LOG_WARNING(1, "Sound buffer lock refused: %u bytes at %u of a %u-byte buffer", bytes, offset, size);
        return Result::InvalidCall;
    }
    uint8_t* data = m_Voice.block->bytes.get();
    const uint32_t tail = size - offset;
    if (bytes <= tail) {
        *first = data + offset;
        *firstBytes = bytes;
        if (second != nullptr) *second = nullptr;
        if (secondBytes != nullptr) *secondBytes = 0;
        return Result::Ok;
    }
    if (second == nullptr || secondBytes == nullptr) {
        ZK_LOG_WARNING(1, "Sound buffer lock refused: %u bytes at %u wrap, with no second region", bytes, offset);
        return Result::InvalidCall;
    }
    *first = data + offset;
    *firstBytes = tail;
    *second = data;
    *secondBytes = bytes - tail;
    return Result::Ok;
}

Result Buffer::Unlock(void* first, uint32_t firstBytes, void* second, uint32_t secondBytes) {
    const uint8_t* data = m_Voice.block->bytes.get();
    const uint32_t size = GetSize();
    const auto* start = static_cast<const uint8_t*>(first);
    const bool firstInside =
        start >= data && start < data + size && firstBytes <= static_cast<uint32_t>(data + size - start);
    const bool secondInside = second == nullptr ? secondBytes == 0 : (second == data && secondBytes <= size);
    if (!firstInside || !secondInside) {
        ZK_LOG_WARNING(1, "Sound buffer unlock refused: the regions are not of this buffer");
        return Result::InvalidCall;
    }
    // Taking the mutex orders the caller's writes before the next mix.
    std::lock_guard lock(m_Mixer->GetMutex());
    return Result::Ok;
}

Result Buffer::Play(uint32_t flags) {
    if ((flags & ~PlayFlags::Looping) != 0) {
        ZK_LOG_WARNING(1, "Sound buffer play refused: unknown flags 0x%x", flags);
        return Result::InvalidCall;
    }
    std::lock_guard lock(m_Mixer->GetMutex());
    m_Voice.looping = (flags & PlayFlags::Looping) != 0;
    m_Voice.playing = true;
    m_Mixer->AddPlaying(&m_Voice);
    return Result::Ok;
}

Result Buffer::Stop() {
    std::lock_guard lock(m_Mixer->GetMutex());
    m_Voice.playing = false;
    m_Voice.markArmed = false;
    m_Mixer->RemovePlaying(&m_Voice);
    return Result::Ok;
}

Result Buffer::SetCurrentPosition(uint32_t offset) {
    const uint32_t frame = offset / m_Format.blockAlign;
    if (offset >= GetSize() || frame >= m_Voice.frameCount) {
        ZK_LOG_WARNING(1, "Sound buffer position %u refused: the buffer holds %u bytes", offset, GetSize());
        return Result::InvalidCall;
    }
    std::lock_guard lock(m_Mixer->GetMutex());
    m_Voice.position = uint64_t(frame) << 32;
    m_Voice.markArmed = false;
    return Result::Ok;
}

Result Buffer::GetCurrentPosition(uint32_t* play, uint32_t* write) const {
    std::lock_guard lock(m_Mixer->GetMutex());
    const uint32_t cursor = static_cast<uint32_t>(m_Voice.position >> 32) * m_Format.blockAlign;
    if (play != nullptr) *play = cursor;
    if (write != nullptr) *write = cursor;
    return Result::Ok;
}

Result Buffer::GetStatus(uint32_t* status) const {
    if (status == nullptr) return Result::InvalidCall;
    std::lock_guard lock(m_Mixer->GetMutex());
    *status = 0;
    if (m_Voice.playing) {
        *status |= Status::Playing;
        if (m_Voice.looping) *status |= Status::Looping;
    }
    return Result::Ok;
}

void Buffer::ApplyGains() {
    const float gain = GainFromVolume(m_Volume);
    float left = 1.0f;
    float right = 1.0f;
    GainsFromPan(m_Pan, left, right);
    m_Voice.gainLeft = gain * left;
    m_Voice.gainRight = gain * right;
}

Result Buffer::SetVolume(int32_t volume) {
    if ((m_Caps & BufferCaps::CtrlVolume) == 0) return Result::ControlUnavailable;
    std::lock_guard lock(m_Mixer->GetMutex());
    m_Volume = std::clamp(volume, VolumeMin, VolumeMax);
    ApplyGains();
    return Result::Ok;
}

Result Buffer::GetVolume(int32_t* volume) const {
    if ((m_Caps & BufferCaps::CtrlVolume) == 0) return Result::ControlUnavailable;
    if (volume == nullptr) return Result::InvalidCall;
    std::lock_guard lock(m_Mixer->GetMutex());
    *volume = m_Volume;
    return Result::Ok;
}

Result Buffer::SetPan(int32_t pan) {
    if ((m_Caps & BufferCaps::CtrlPan) == 0) return Result::ControlUnavailable;
    std::lock_guard lock(m_Mixer->GetMutex());
    m_Pan = std::clamp(pan, PanLeft, PanRight);
    ApplyGains();
    return Result::Ok;
}

Result Buffer::GetPan(int32_t* pan) const {
    if ((m_Caps & BufferCaps::CtrlPan) == 0) return Result::ControlUnavailable;
    if (pan == nullptr) return Result::InvalidCall;
    std::lock_guard lock(m_Mixer->GetMutex());
    *pan = m_Pan;
    return Result::Ok;
}

Result Buffer::SetFrequency(uint32_t frequency) {
    if ((m_Caps & BufferCaps::CtrlFrequency) == 0) return Result::ControlUnavailable;
    std::lock_guard lock(m_Mixer->GetMutex());
    m_Frequency = std::clamp(frequency, FrequencyMin, FrequencyMax);
    m_Voice.SetFrequency(m_Frequency);
    return Result::Ok;
}

Result Buffer::GetFrequency(uint32_t* frequency) const {
    if ((m_Caps & BufferCaps::CtrlFrequency) == 0) return Result::ControlUnavailable;
    if (frequency == nullptr) return Result::InvalidCall;
    std::lock_guard lock(m_Mixer->GetMutex());
    *frequency = m_Frequency;
    return Result::Ok;
}

Result Buffer::SetStopMark(uint32_t offset) {
    if (offset > GetSize()) {
        ZK_LOG_WARNING(1, "Sound buffer stop mark %u refused: the buffer holds %u bytes", offset, GetSize());
        return Result::InvalidCall;
    }
    uint32_t frame = std::min(offset / m_Format.blockAlign, m_Voice.frameCount);
    if (frame == 0) frame = m_Voice.frameCount;
    std::lock_guard lock(m_Mixer->GetMutex());
    m_Voice.markFrame = frame;
    m_Voice.markArmed = true;
    return Result::Ok;
}

Result Buffer::ClearStopMark() {
    std::lock_guard lock(m_Mixer->GetMutex());
    m_Voice.markArmed = false;
    return Result::Ok;
}

}  // namespace plat::snd

#include "platform/snd/Buffer.h"

#include "platform/snd/Gain.h"
#include "platform/snd/Mixer.h"

#include "ZarnelKernel/Source/Utilities/Logger.h"

#include <algorithm>
#include <mutex>

namespace plat::snd {

Buffer::Buffer(std::shared_ptr<Mixer> mixer, std::shared_ptr<SampleBlock> block, const WaveFormat& format,
               uint32_t caps)
    : mixer_(std::move(mixer)), format_(format), caps_(caps) {
    voice_.block = std::move(block);
    voice_.channels = format.channels;
    voice_.bitsPerSample = format.bitsPerSample;
    voice_.blockAlign = format.blockAlign;
    voice_.frameCount = voice_.block->size / format.blockAlign;
    voice_.outputRate = mixer_->GetOutputRate();
    frequency_ = std::clamp(format.samplesPerSec, FrequencyMin, FrequencyMax);
    voice_.SetFrequency(frequency_);
    ApplyGains();
}

Buffer::~Buffer() = default;

uint32_t Buffer::AddRef() { return references_.fetch_add(1, std::memory_order_relaxed) + 1; }

uint32_t Buffer::Release() {
    const uint32_t left = references_.fetch_sub(1, std::memory_order_acq_rel) - 1;
    if (left == 0) {
        {
            std::lock_guard lock(mixer_->GetMutex());
            mixer_->RemovePlaying(&voice_);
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
    uint8_t* data = voice_.block->bytes.get();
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
    const uint8_t* data = voice_.block->bytes.get();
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
    std::lock_guard lock(mixer_->GetMutex());
    return Result::Ok;
}

Result Buffer::Play(uint32_t flags) {
    if ((flags & ~PlayFlags::Looping) != 0) {
        ZK_LOG_WARNING(1, "Sound buffer play refused: unknown flags 0x%x", flags);
        return Result::InvalidCall;
    }
    std::lock_guard lock(mixer_->GetMutex());
    voice_.looping = (flags & PlayFlags::Looping) != 0;
    voice_.playing = true;
    mixer_->AddPlaying(&voice_);
    return Result::Ok;
}

Result Buffer::Stop() {
    std::lock_guard lock(mixer_->GetMutex());
    voice_.playing = false;
    voice_.markArmed = false;
    mixer_->RemovePlaying(&voice_);
    return Result::Ok;
}

Result Buffer::SetCurrentPosition(uint32_t offset) {
    const uint32_t frame = offset / format_.blockAlign;
    if (offset >= GetSize() || frame >= voice_.frameCount) {
        ZK_LOG_WARNING(1, "Sound buffer position %u refused: the buffer holds %u bytes", offset, GetSize());
        return Result::InvalidCall;
    }
    std::lock_guard lock(mixer_->GetMutex());
    voice_.position = uint64_t(frame) << 32;
    voice_.markArmed = false;
    return Result::Ok;
}

Result Buffer::GetCurrentPosition(uint32_t* play, uint32_t* write) const {
    std::lock_guard lock(mixer_->GetMutex());
    const uint32_t cursor = static_cast<uint32_t>(voice_.position >> 32) * format_.blockAlign;
    if (play != nullptr) *play = cursor;
    if (write != nullptr) *write = cursor;
    return Result::Ok;
}

Result Buffer::GetStatus(uint32_t* status) const {
    if (status == nullptr) return Result::InvalidCall;
    std::lock_guard lock(mixer_->GetMutex());
    *status = 0;
    if (voice_.playing) {
        *status |= Status::Playing;
        if (voice_.looping) *status |= Status::Looping;
    }
    return Result::Ok;
}

void Buffer::ApplyGains() {
    const float gain = GainFromVolume(volume_);
    float left = 1.0f;
    float right = 1.0f;
    GainsFromPan(pan_, left, right);
    voice_.gainLeft = gain * left;
    voice_.gainRight = gain * right;
}

Result Buffer::SetVolume(int32_t volume) {
    if ((caps_ & BufferCaps::CtrlVolume) == 0) return Result::ControlUnavailable;
    std::lock_guard lock(mixer_->GetMutex());
    volume_ = std::clamp(volume, VolumeMin, VolumeMax);
    ApplyGains();
    return Result::Ok;
}

Result Buffer::GetVolume(int32_t* volume) const {
    if ((caps_ & BufferCaps::CtrlVolume) == 0) return Result::ControlUnavailable;
    if (volume == nullptr) return Result::InvalidCall;
    std::lock_guard lock(mixer_->GetMutex());
    *volume = volume_;
    return Result::Ok;
}

Result Buffer::SetPan(int32_t pan) {
    if ((caps_ & BufferCaps::CtrlPan) == 0) return Result::ControlUnavailable;
    std::lock_guard lock(mixer_->GetMutex());
    pan_ = std::clamp(pan, PanLeft, PanRight);
    ApplyGains();
    return Result::Ok;
}

Result Buffer::GetPan(int32_t* pan) const {
    if ((caps_ & BufferCaps::CtrlPan) == 0) return Result::ControlUnavailable;
    if (pan == nullptr) return Result::InvalidCall;
    std::lock_guard lock(mixer_->GetMutex());
    *pan = pan_;
    return Result::Ok;
}

Result Buffer::SetFrequency(uint32_t frequency) {
    if ((caps_ & BufferCaps::CtrlFrequency) == 0) return Result::ControlUnavailable;
    std::lock_guard lock(mixer_->GetMutex());
    frequency_ = std::clamp(frequency, FrequencyMin, FrequencyMax);
    voice_.SetFrequency(frequency_);
    return Result::Ok;
}

Result Buffer::GetFrequency(uint32_t* frequency) const {
    if ((caps_ & BufferCaps::CtrlFrequency) == 0) return Result::ControlUnavailable;
    if (frequency == nullptr) return Result::InvalidCall;
    std::lock_guard lock(mixer_->GetMutex());
    *frequency = frequency_;
    return Result::Ok;
}

Result Buffer::SetStopMark(uint32_t offset) {
    if (offset > GetSize()) {
        ZK_LOG_WARNING(1, "Sound buffer stop mark %u refused: the buffer holds %u bytes", offset, GetSize());
        return Result::InvalidCall;
    }
    uint32_t frame = std::min(offset / format_.blockAlign, voice_.frameCount);
    if (frame == 0) frame = voice_.frameCount;
    std::lock_guard lock(mixer_->GetMutex());
    voice_.markFrame = frame;
    voice_.markArmed = true;
    return Result::Ok;
}

Result Buffer::ClearStopMark() {
    std::lock_guard lock(mixer_->GetMutex());
    voice_.markArmed = false;
    return Result::Ok;
}

}  // namespace plat::snd

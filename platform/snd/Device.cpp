#include "platform/snd/Device.h"

#include "platform/snd/Buffer.h"
#include "platform/snd/Mixer.h"
#include "platform/snd/Output.h"

#include "ZarnelKernel/Source/Utilities/Logger.h"

#include <new>

namespace plat::snd {

namespace {

bool IsPlayableFormat(const WaveFormat& format) {
    return format.formatTag == FormatTagPcm && (format.channels == 1 || format.channels == 2) &&
           (format.bitsPerSample == 8 || format.bitsPerSample == 16 || format.bitsPerSample == 24 ||
            format.bitsPerSample == 32) &&
           format.samplesPerSec != 0 && format.blockAlign == format.channels * format.bitsPerSample / 8;
}

}  // namespace

Device::Device(std::shared_ptr<Mixer> mixer, std::unique_ptr<Output> output, ManualOutput* manual)
    : m_Mixer(std::move(mixer)), m_Output(std::move(output)), m_Manual(manual) {}

// The output goes first: an SDL device is closed, which waits for its
// callback, before the mixer may go.
Device::~Device() { m_Output.reset(); }

uint32_t Device::AddRef() { return m_References.fetch_add(1, std::memory_order_relaxed) + 1; }

uint32_t Device::Release() {
    const uint32_t left = m_References.fetch_sub(1, std::memory_order_acq_rel) - 1;
    if (left == 0) delete this;
    return left;
}

uint32_t Device::GetOutputRate() const { return m_Mixer->GetOutputRate(); }

Result Device::SetCooperativeLevel(const void* window, CooperativeLevel level) {
    if (window == nullptr || (level != CooperativeLevel::Normal && level != CooperativeLevel::Priority)) {
        ZK_LOG_WARNING(1, "Sound cooperative level refused: no window or an unknown level");
        return Result::InvalidCall;
    }
    return Result::Ok;
}

Result Device::CreateSoundBuffer(const BufferDesc& desc, Buffer** buffer) {
    if (buffer == nullptr) return Result::InvalidCall;
    *buffer = nullptr;
    const WaveFormat* format = desc.format;
    if (format == nullptr || !IsPlayableFormat(*format)) {
        ZK_LOG_WARNING(1,
                       "Sound buffer refused: not 8- or 16-bit PCM with 1 or 2 channels, a rate "
                       "and a matching block alignment");
        return Result::InvalidCall;
    }
    if ((desc.flags & ~BufferCaps::All) != 0 || desc.bufferBytes < MinBufferBytes ||
        desc.bufferBytes > MaxBufferBytes || desc.bufferBytes < format->blockAlign) {
        ZK_LOG_WARNING(1, "Sound buffer refused: flags 0x%x, %u bytes", desc.flags, desc.bufferBytes);
        return Result::InvalidCall;
    }
    auto block = std::make_shared<SampleBlock>();
    block->bytes.reset(new (std::nothrow) uint8_t[desc.bufferBytes]());
    if (block->bytes == nullptr) {
        ZK_LOG_ERROR(1, "Sound buffer of %u bytes: out of memory", desc.bufferBytes);
        return Result::OutOfMemory;
    }
    block->size = desc.bufferBytes;
    *buffer = new Buffer(m_Mixer, std::move(block), *format, desc.flags);
    return Result::Ok;
}

Result Device::DuplicateSoundBuffer(Buffer* original, Buffer** duplicate) {
    if (duplicate == nullptr) return Result::InvalidCall;
    *duplicate = nullptr;
    if (original == nullptr || original->m_Mixer != m_Mixer) {
        ZK_LOG_WARNING(1, "Sound buffer duplicate refused: no buffer of this device");
        return Result::InvalidCall;
    }
    *duplicate = new Buffer(m_Mixer, original->m_Voice.block, original->m_Format, original->m_Caps);
    return Result::Ok;
}

}  // namespace plat::snd

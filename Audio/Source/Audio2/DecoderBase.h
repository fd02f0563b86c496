#pragma once
// Common base of the decoders: counts the live ones and keeps a
// process-wide pool of scratch blocks that compressed decoders borrow for
// each read, so a steady stream stops allocating after its first reads.

#include "Audio/Source/Audio2/AudioInterfaces.h"

#include <cstddef>
#include <cstdint>

namespace zk {

struct SDecoderPoolStats {
    uint32_t freeBytes = 0;
    uint32_t bytesInUse = 0;
    uint32_t blockCount = 0;
    int32_t liveDecoders = 0;
};

class cDecoderBase : public IDecoder {
public:
    cDecoderBase();
    ~cDecoderBase() override;
    cDecoderBase(const cDecoderBase&) = delete;
    cDecoderBase& operator=(const cDecoderBase&) = delete;

    // A block of at least `bytes` bytes; null when memory runs out.
    static void* GetPoolBuffer(uint32_t bytes);
    static void ReturnPoolBuffer(void* buffer);
    static void FreePool();
    static SDecoderPoolStats GetPoolStats();

    // Free blocks are kept while their sizes add up to at most this.
    static constexpr uint32_t kPoolKeepBytes = 0x80000;
};

// Borrows a pool block for a scope.
class cPoolBuffer {
public:
    explicit cPoolBuffer(uint32_t bytes) : m_Data(static_cast<uint8_t*>(cDecoderBase::GetPoolBuffer(bytes))) {}
    ~cPoolBuffer() { cDecoderBase::ReturnPoolBuffer(m_Data); }
    cPoolBuffer(const cPoolBuffer&) = delete;
    cPoolBuffer& operator=(const cPoolBuffer&) = delete;
    uint8_t* Get() const { return m_Data; }

private:
    uint8_t* m_Data;
};

}  // namespace zk

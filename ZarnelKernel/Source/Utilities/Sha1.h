#pragma once
// SHA-1 (FIPS 180-4): an incremental digest object and a one-shot digest of
// a buffer. Used for content checks and for digests of class layouts.

#include "ZarnelKernel/Source/Platform/KernelCopy.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

namespace ZK_NS {

class Sha1 {
public:
    static constexpr size_t kDigestSize = 20;
    static constexpr size_t kBlockSize = 64;

    Sha1() { Reset(); }

    // Starts a new digest: the standard initial words and a zero bit count.
    void Reset();
    void Update(const void* data, size_t length);
    // Pads the message, stores the digest and leaves the object finished;
    // call Reset before hashing another message.
    void Final();

    // Valid after Final.
    const std::array<uint8_t, kDigestSize>& Digest() const { return m_Digest; }
    // 40 upper-case hexadecimal digits.
    std::string HexDigest() const;

private:
    void ProcessBlock(const uint8_t* block);

    uint32_t m_BitCountLow = 0;
    uint32_t m_BitCountHigh = 0;
    uint32_t m_State[5] = {};
    uint8_t m_Buffer[kBlockSize] = {};
    std::array<uint8_t, kDigestSize> m_Digest = {};
};

// One-shot SHA-1 of a buffer: the five state words big-endian into out.
void Sha1Digest(uint8_t out[Sha1::kDigestSize], const void* data, size_t length);

}  // namespace ZK_NS

#pragma once
// Streaming 32-bit text hash (xxHash32 with a fixed seed), used to key caches
// of drawn text.

#include "ZarnelKernel/Source/Platform/KernelCopy.h"

#include <cstddef>
#include <cstdint>

namespace ZK_NS {

class TextHash {
public:
    static constexpr uint32_t kSeed = 46947589;  // 0x02CC5D05

    TextHash() { Reset(); }

    // Starts over with the seed.
    void Reset();
    void Update(const void* data, size_t length);
    // Digest of everything fed since the last start; also kept as Result().
    // Feeding may continue afterwards.
    uint32_t Finish();
    uint32_t Result() const { return m_Result; }

private:
    uint32_t m_Result = 0;
    // The library's XXH32 state, kept in place so the object stays a plain
    // value (the size is checked against the library's header).
    alignas(8) unsigned char m_State[48];
};

}  // namespace ZK_NS

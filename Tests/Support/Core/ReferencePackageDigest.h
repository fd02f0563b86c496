#pragma once
// The package digest computed step by step from its definition, written apart
// from the engine's digest object so that tests compare the two. Only the
// fixed inputs (mixing table, initial value, fill pattern) come from the
// engine: a package written by the engine must match them.

#include "Core/Source/FileSystem/PackageFormat.h"

#include <cstdint>
#include <string>

namespace ZarnelTest {

inline uint32_t ReferenceRotateLeft(uint32_t value, uint32_t bits) {
    bits %= 32u;
    if (bits == 0) return value;
    return (value << bits) | (value >> (32u - bits));
}

// Digest of bytes, starting at the table index min(startIndex, 19).
inline uint32_t ReferencePackageDigest(const std::string& bytes, uint32_t startIndex) {
    uint32_t i = startIndex < 19u ? startIndex : 19u;
    uint32_t h = zk::kPackageHashInitialValue;
    for (const char c : bytes) {
        const uint32_t b = static_cast<unsigned char>(c);
        // 1. h = rotate-left(h, b mod 32)
        h = ReferenceRotateLeft(h, b % 32u);
        // 2. d = b XOR T[i]
        const uint32_t d = (b ^ zk::kPackageHashMixTable[i]) & 0xFFu;
        // 3. w = d in the low byte, the 24-bit fill pattern above it
        const uint32_t w = ((zk::kPackageHashFillPattern & 0xFFFFFFu) << 8) | d;
        h = ReferenceRotateLeft(ReferenceRotateLeft(w, 8u * (i % 4u)) ^ h, d % 32u);
        // 4. next table index, wrapping at 20
        i = i + 1 == 20u ? 0u : i + 1;
    }
    return h;
}

}  // namespace ZarnelTest

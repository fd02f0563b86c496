#include "Core/Source/FileSystem/PackageFormat.h"

#include "ZarnelKernel/Source/Profiler/Profiler.h"
#include "ZarnelKernel/Source/Utilities/Random.h"

#include <algorithm>

namespace zk {
namespace {

inline uint32_t RotateLeft(uint32_t value, uint32_t bits) {
    bits &= 31u;
    return bits == 0 ? value : (value << bits) | (value >> (32u - bits));
}

}  // namespace

void ScramblePackageBytes(void* buffer, uint32_t length) {
    ZK_NS::Profiler::BeginSample("Encrypt");
    uint8_t* bytes = static_cast<uint8_t*>(buffer);
    for (uint32_t i = 0; i < length; ++i) bytes[i] ^= kPackageScrambleByte;
    ZK_NS::Profiler::EndSample();
}

void CPackageHash::Reset() { Start(0); }

void CPackageHash::Start(uint32_t index) {
    m_StartIndex = std::min(index, kTableSize - 1);
    m_TableIndex = m_StartIndex;
    m_Value = kPackageHashInitialValue;
}

void CPackageHash::Randomize() {
    // Whole part of rand() / 32768 * 20, from the engine's own source.
    const uint32_t index = static_cast<uint32_t>(ZK_NS::Rand()) * kTableSize / (ZK_NS::kRandMax + 1u);
    Start(index);
}

void CPackageHash::Update(const void* bytes, uint32_t length) {
    const uint8_t* data = static_cast<const uint8_t*>(bytes);
    uint32_t h = m_Value;
    uint32_t i = m_TableIndex;
    for (uint32_t n = 0; n < length; ++n) {
        const uint8_t b = data[n];
        h = RotateLeft(h, b);
        const uint8_t d = static_cast<uint8_t>(b ^ kPackageHashMixTable[i]);
        const uint32_t w = (kPackageHashFillPattern << 8) | d;
        h = RotateLeft(RotateLeft(w, 8u * (i % 4u)) ^ h, d);
        if (++i == kTableSize) i = 0;
    }
    m_Value = h;
    m_TableIndex = i;
}

void CPackageHash::UpdateString(const std::string& text) { Update(text.data(), static_cast<uint32_t>(text.size())); }

void CPackageHash::UpdateU32(uint32_t value) {
    const uint8_t bytes[4] = {static_cast<uint8_t>(value), static_cast<uint8_t>(value >> 8),
                              static_cast<uint8_t>(value >> 16), static_cast<uint8_t>(value >> 24)};
    Update(bytes, 4);
}

}  // namespace zk

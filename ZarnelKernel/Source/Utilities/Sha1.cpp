// SHA-1 compression function and message padding (FIPS 180-4).

#include "ZarnelKernel/Source/Utilities/Sha1.h"

#include "ZarnelKernel/Source/Utilities/TextUtils.h"

#include <algorithm>
#include <cstring>

namespace ZK_NS {

namespace {

inline uint32_t Rotl(uint32_t value, int bits) { return (value << bits) | (value >> (32 - bits)); }

inline uint32_t LoadBigEndian(const uint8_t* p) {
    return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | uint32_t{p[3]};
}

inline void StoreBigEndian(uint8_t* p, uint32_t value) {
    p[0] = static_cast<uint8_t>(value >> 24);
    p[1] = static_cast<uint8_t>(value >> 16);
    p[2] = static_cast<uint8_t>(value >> 8);
    p[3] = static_cast<uint8_t>(value);
}

}  // namespace

void Sha1::Reset() {
    m_BitCountLow = 0;
    m_BitCountHigh = 0;
    m_State[0] = 0x67452301u;
    m_State[1] = 0xEFCDAB89u;
    m_State[2] = 0x98BADCFEu;
    m_State[3] = 0x10325476u;
    m_State[4] = 0xC3D2E1F0u;
    std::memset(m_Buffer, 0, sizeof m_Buffer);
    m_Digest.fill(0);
}

void Sha1::ProcessBlock(const uint8_t* block) {
    // Message schedule kept as a 16-word ring; rounds are unrolled by five so
    // the working variables rotate by name instead of being moved.
    uint32_t w[16];
    for (int i = 0; i < 16; ++i) w[i] = LoadBigEndian(block + 4 * i);
    auto word = [&w](int i) -> uint32_t {
        if (i < 16) return w[i];
        const uint32_t next = Rotl(w[(i + 13) & 15] ^ w[(i + 8) & 15] ^ w[(i + 2) & 15] ^ w[i & 15], 1);
        w[i & 15] = next;
        return next;
    };

    uint32_t a = m_State[0], b = m_State[1], c = m_State[2], d = m_State[3], e = m_State[4];
#define ZK_SHA1_STEP(f, k, v, w_, x, y, z, i) \
    z += Rotl(v, 5) + (f) + (k) + word(i);    \
    w_ = Rotl(w_, 30);
#define ZK_SHA1_FIVE(f1, f2, f3, f4, f5, k, i) \
    ZK_SHA1_STEP(f1, k, a, b, c, d, e, i)      \
    ZK_SHA1_STEP(f2, k, e, a, b, c, d, i + 1)  \
    ZK_SHA1_STEP(f3, k, d, e, a, b, c, i + 2)  \
    ZK_SHA1_STEP(f4, k, c, d, e, a, b, i + 3)  \
    ZK_SHA1_STEP(f5, k, b, c, d, e, a, i + 4)
#define ZK_SHA1_CHOOSE(x, y, z) ((z) ^ ((x) & ((y) ^ (z))))
#define ZK_SHA1_PARITY(x, y, z) ((x) ^ (y) ^ (z))
#define ZK_SHA1_MAJORITY(x, y, z) (((x) & (y)) | ((z) & ((x) | (y))))
    for (int i = 0; i < 20; i += 5) {
        ZK_SHA1_FIVE(ZK_SHA1_CHOOSE(b, c, d), ZK_SHA1_CHOOSE(a, b, c), ZK_SHA1_CHOOSE(e, a, b), ZK_SHA1_CHOOSE(d, e, a),
                     ZK_SHA1_CHOOSE(c, d, e), 0x5A827999u, i)
    }
    for (int i = 20; i < 40; i += 5) {
        ZK_SHA1_FIVE(ZK_SHA1_PARITY(b, c, d), ZK_SHA1_PARITY(a, b, c), ZK_SHA1_PARITY(e, a, b), ZK_SHA1_PARITY(d, e, a),
                     ZK_SHA1_PARITY(c, d, e), 0x6ED9EBA1u, i)
    }
    for (int i = 40; i < 60; i += 5) {
        ZK_SHA1_FIVE(ZK_SHA1_MAJORITY(b, c, d), ZK_SHA1_MAJORITY(a, b, c), ZK_SHA1_MAJORITY(e, a, b),
                     ZK_SHA1_MAJORITY(d, e, a), ZK_SHA1_MAJORITY(c, d, e), 0x8F1BBCDCu, i)
    }
    for (int i = 60; i < 80; i += 5) {
        ZK_SHA1_FIVE(ZK_SHA1_PARITY(b, c, d), ZK_SHA1_PARITY(a, b, c), ZK_SHA1_PARITY(e, a, b), ZK_SHA1_PARITY(d, e, a),
                     ZK_SHA1_PARITY(c, d, e), 0xCA62C1D6u, i)
    }
#undef ZK_SHA1_MAJORITY
#undef ZK_SHA1_PARITY
#undef ZK_SHA1_CHOOSE
#undef ZK_SHA1_FIVE
#undef ZK_SHA1_STEP

    m_State[0] += a;
    m_State[1] += b;
    m_State[2] += c;
    m_State[3] += d;
    m_State[4] += e;
}

void Sha1::Update(const void* data, size_t length) {
    if (length == 0) return;
    const auto* bytes = static_cast<const uint8_t*>(data);
    size_t used = (m_BitCountLow >> 3) & (kBlockSize - 1);

    // 64-bit bit count kept as two halves, carried by hand.
    const uint64_t addedBits = static_cast<uint64_t>(length) << 3;
    const uint32_t oldLow = m_BitCountLow;
    m_BitCountLow += static_cast<uint32_t>(addedBits);
    m_BitCountHigh += static_cast<uint32_t>(addedBits >> 32) + (m_BitCountLow < oldLow ? 1u : 0u);

    if (used != 0) {
        const size_t take = std::min(kBlockSize - used, length);
        std::memcpy(m_Buffer + used, bytes, take);
        used += take;
        bytes += take;
        length -= take;
        if (used < kBlockSize) return;
        ProcessBlock(m_Buffer);
    }
    // Whole blocks straight from the caller's data.
    for (; length >= kBlockSize; bytes += kBlockSize, length -= kBlockSize) ProcessBlock(bytes);
    if (length != 0) std::memcpy(m_Buffer, bytes, length);
}

void Sha1::Final() {
    uint8_t lengthBytes[8];
    StoreBigEndian(lengthBytes, m_BitCountHigh);
    StoreBigEndian(lengthBytes + 4, m_BitCountLow);

    // 0x80, then zeros up to 56 bytes modulo 64, then the bit count.
    static const uint8_t kPadding[kBlockSize] = {0x80};
    const size_t used = (m_BitCountLow >> 3) & (kBlockSize - 1);
    const size_t padLength = used < 56 ? 56 - used : 120 - used;
    Update(kPadding, padLength);
    Update(lengthBytes, sizeof lengthBytes);

    for (int i = 0; i < 5; ++i) StoreBigEndian(m_Digest.data() + 4 * i, m_State[i]);
}

std::string Sha1::HexDigest() const { return BytesToHex(m_Digest.data(), m_Digest.size()); }

void Sha1Digest(uint8_t out[Sha1::kDigestSize], const void* data, size_t length) {
    Sha1 sha;
    sha.Update(data, length);
    sha.Final();
    std::memcpy(out, sha.Digest().data(), Sha1::kDigestSize);
}

}  // namespace ZK_NS

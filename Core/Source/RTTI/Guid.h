#pragma once
// MORL_GUID: the identity of every reflected object. Sixteen identifier bytes
// in the usual GUID layout plus a 32-bit tag word that tells loaded copies of
// one hierarchy apart. Identity look-ups compare all twenty bytes.

#include <cstdint>
#include <cstring>
#include <map>
#include <string>

namespace zk {

struct MORL_GUID {
    uint32_t data1 = 0;
    uint16_t data2 = 0;
    uint16_t data3 = 0;
    uint8_t data4[8] = {};
    uint32_t tag = 0;

    bool IsNull() const;
    // Eleven decimal numbers joined by ":" (the tag is left out of the text).
    static std::string ToString(const MORL_GUID& guid);
    static void ToString(const MORL_GUID& guid, std::string& out);

    friend bool operator==(const MORL_GUID& a, const MORL_GUID& b) {
        return std::memcmp(&a, &b, sizeof(MORL_GUID)) == 0;
    }
    friend bool operator<(const MORL_GUID& a, const MORL_GUID& b) { return std::memcmp(&a, &b, sizeof(MORL_GUID)) < 0; }
};
static_assert(sizeof(MORL_GUID) == 20, "MORL_GUID is stored as a 20-byte record");

inline bool MORL_GUID::IsNull() const {
    static const MORL_GUID kNull;
    return *this == kNull;
}

// A fresh identifier from the kernel's generator, tag 0.
void NewGuid(MORL_GUID& out);
MORL_GUID NewGuid();

std::string GuidToString(const MORL_GUID& guid);
// Parses the eleven-number text; a text that ends before the tenth ":" gives
// the null identifier. Numbers follow the atoi rule and are cut to their
// field's width; the tag is always 0.
MORL_GUID CharsToGuid(const char* text);
MORL_GUID StringToGuid(const std::string& text);

// Hash for identity-keyed tables; inline, as every look-up of the object
// tables computes it.
inline uint32_t HashGuid(const MORL_GUID& guid) {
    // The identity bytes mix as ((d4[2] << 24) | d4[7]) ^ ((d2 << 16) | d3)
    // ^ d1; the tag joins so copies of one hierarchy spread apart too.
    const uint32_t a = (static_cast<uint32_t>(guid.data4[2]) << 24) | guid.data4[7];
    const uint32_t b = (static_cast<uint32_t>(guid.data2) << 16) | guid.data3;
    return a ^ b ^ guid.data1 ^ (guid.tag * 0x9E3779B1u);
}

// While a hierarchy is read, a stored identity that is already live gets a
// fresh one; this map, one per load, records the pairs. The replacement of
// id, or id itself when it has none.
const MORL_GUID* FindGuidReplacement(const std::map<MORL_GUID, MORL_GUID>& replacements, const MORL_GUID& id);

struct GuidHasher {
    size_t operator()(const MORL_GUID& guid) const { return HashGuid(guid); }
};

}  // namespace zk

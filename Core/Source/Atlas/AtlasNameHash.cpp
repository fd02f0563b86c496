#include "Core/Source/Atlas/AtlasNameHash.h"

#include <cstring>

namespace zk {
namespace {

constexpr uint64_t kOnes = 0x0101010101010101ull;
constexpr uint64_t kHighBits = 0x8080808080808080ull;

// Lower-cases the ASCII capitals among eight bytes at once: a byte gets 0x20
// added where its 7-bit value lies in 'A'..'Z' and its high bit is clear.
uint64_t LowerWord(uint64_t word) {
    const uint64_t low7 = word & ~kHighBits;
    const uint64_t atLeastA = low7 + kOnes * (0x80 - 'A');
    const uint64_t aboveZ = low7 + kOnes * (0x80 - 'Z' - 1);
    const uint64_t capitals = atLeastA & ~aboveZ & ~word & kHighBits;
    return word | (capitals >> 2);
}

// The word at offset, zero-padded past the end (a fixed-size copy for whole
// words: a copy of variable length would be a library call). A short last
// word of a text of eight bytes or more is read as the text's last eight
// bytes shifted down, without a loop over its bytes.
uint64_t WordAt(std::string_view text, size_t offset) {
    uint64_t word = 0;
    const size_t left = text.size() - offset;
    if (left >= 8) {
        std::memcpy(&word, text.data() + offset, 8);
        return word;
    }
    if (text.size() >= 8) {
        std::memcpy(&word, text.data() + text.size() - 8, 8);
        return word >> (8 * (8 - left));
    }
    for (size_t i = 0; i < left; ++i) word |= uint64_t(uint8_t(text[offset + i])) << (8 * i);
    return word;
}

}  // namespace

size_t SAtlasNameHash::operator()(std::string_view name) const {
    uint64_t hash = 0x9E3779B97F4A7C15ull ^ name.size();
    for (size_t offset = 0; offset < name.size(); offset += 8) {
        hash = (hash ^ LowerWord(WordAt(name, offset))) * 0xBF58476D1CE4E5B9ull;
        hash ^= hash >> 31;
    }
    hash ^= hash >> 29;
    hash *= 0x94D049BB133111EBull;
    return static_cast<size_t>(hash ^ (hash >> 32));
}

bool SAtlasNameEqual::operator()(SAtlasLoweredName query, std::string_view stored) const {
    if (query.text.size() != stored.size()) return false;
    for (size_t offset = 0; offset < stored.size(); offset += 8)
        if (LowerWord(WordAt(query.text, offset)) != WordAt(stored, offset)) return false;
    return true;
}

}  // namespace zk

#pragma once
// Code points of a UTF-8 text as texts and fonts walk them: the lead byte
// gives the length (a stray byte is one character), and any malformed
// sequence reads as U+FFFD, so that counting and decoding always agree.

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace zk {

constexpr uint32_t kReplacementCodePoint = 0xFFFD;

// Bytes of the character whose lead byte this is.
inline size_t Utf8SequenceLength(uint8_t lead) {
    if (lead < 0x80) return 1;
    if ((lead & 0xE0) == 0xC0) return 2;
    if ((lead & 0xF0) == 0xE0) return 3;
    if ((lead & 0xF8) == 0xF0) return 4;
    return 1;
}

// The character at position (advanced past it; never past the end).
inline uint32_t NextUtf8CodePoint(std::string_view text, size_t& position) {
    const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
    const uint8_t lead = bytes[position];
    const size_t length = Utf8SequenceLength(lead);
    if (length == 1) {
        ++position;
        return lead < 0x80 ? lead : kReplacementCodePoint;
    }
    if (position + length > text.size()) {
        position = text.size();
        return kReplacementCodePoint;
    }
    static const uint32_t kLeadMask[5] = {0, 0, 0x1F, 0x0F, 0x07};
    static const uint32_t kSmallest[5] = {0, 0, 0x80, 0x800, 0x10000};
    uint32_t codePoint = lead & kLeadMask[length];
    bool valid = true;
    for (size_t i = 1; i < length; ++i) {
        const uint8_t next = bytes[position + i];
        valid = valid && (next & 0xC0) == 0x80;
        codePoint = (codePoint << 6) | (next & 0x3F);
    }
    position += length;
    if (!valid || codePoint < kSmallest[length] || codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF))
        return kReplacementCodePoint;
    return codePoint;
}

inline size_t CountUtf8CodePoints(std::string_view text) {
    size_t count = 0;
    for (size_t position = 0; position < text.size(); ++count) {
        const size_t length = Utf8SequenceLength(uint8_t(text[position]));
        position = position + length > text.size() ? text.size() : position + length;
    }
    return count;
}

}  // namespace zk

#pragma once
// Code points of a UTF-8 text as texts and fonts walk them: the lead byte
// gives the length (a stray byte is one character), and any malformed
// sequence reads as U+FFFD; counting and decoding step alike.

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

// The character at position (advanced past it; never past the end). A
// malformed sequence reads as U+FFFD and covers its lead byte with the
// continuation bytes that follow it, so a broken sequence never swallows the
// next character. A sequence cut short by the end of the text (a text
// appended byte by byte, or cut at a byte count) is also reported as
// incomplete: texts draw and measure nothing for it.
inline uint32_t NextUtf8CodePoint(std::string_view text, size_t& position, bool* incomplete = nullptr) {
    const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
    const uint8_t lead = bytes[position];
    const size_t length = Utf8SequenceLength(lead);
    if (incomplete) *incomplete = false;
    if (length == 1) {
        ++position;
        return lead < 0x80 ? lead : kReplacementCodePoint;
    }
    size_t present = 1;
    while (present < length && position + present < text.size() && (bytes[position + present] & 0xC0) == 0x80)
        ++present;
    if (present < length) {
        if (incomplete) *incomplete = position + present == text.size();
        position += present;
        return kReplacementCodePoint;
    }
    static const uint32_t kLeadMask[5] = {0, 0, 0x1F, 0x0F, 0x07};
    static const uint32_t kSmallest[5] = {0, 0, 0x80, 0x800, 0x10000};
    uint32_t codePoint = lead & kLeadMask[length];
    for (size_t i = 1; i < length; ++i) codePoint = (codePoint << 6) | (bytes[position + i] & 0x3F);
    position += length;
    if (codePoint < kSmallest[length] || codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF))
        return kReplacementCodePoint;
    return codePoint;
}

// Characters as NextUtf8CodePoint steps over them (incomplete ones count).
inline size_t CountUtf8CodePoints(std::string_view text) {
    size_t count = 0;
    for (size_t position = 0; position < text.size(); ++count) NextUtf8CodePoint(text, position);
    return count;
}

}  // namespace zk

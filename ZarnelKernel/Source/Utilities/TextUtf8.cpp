// UTF-8 encoding and decoding, UTF-16 and code page 1250 conversion.

#include "ZarnelKernel/Source/Utilities/TextUtils.h"

#include <utf8.h>

namespace ZK_NS {

namespace {

// Windows code page 1250, bytes 0x80 to 0xFF. The five positions the code
// page leaves unassigned (0x81, 0x83, 0x88, 0x90, 0x98) keep their own value.
constexpr uint16_t kWindows1250High[128] = {
    0x20AC, 0x0081, 0x201A, 0x0083, 0x201E, 0x2026, 0x2020, 0x2021,  // 80
    0x0088, 0x2030, 0x0160, 0x2039, 0x015A, 0x0164, 0x017D, 0x0179,  // 88
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90
    0x0098, 0x2122, 0x0161, 0x203A, 0x015B, 0x0165, 0x017E, 0x017A,  // 98
    0x00A0, 0x02C7, 0x02D8, 0x0141, 0x00A4, 0x0104, 0x00A6, 0x00A7,  // A0
    0x00A8, 0x00A9, 0x015E, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x017B,  // A8
    0x00B0, 0x00B1, 0x02DB, 0x0142, 0x00B4, 0x00B5, 0x00B6, 0x00B7,  // B0
    0x00B8, 0x0105, 0x015F, 0x00BB, 0x013D, 0x02DD, 0x013E, 0x017C,  // B8
    0x0154, 0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7,  // C0
    0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD, 0x00CE, 0x010E,  // C8
    0x0110, 0x0143, 0x0147, 0x00D3, 0x00D4, 0x0150, 0x00D6, 0x00D7,  // D0
    0x0158, 0x016E, 0x00DA, 0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF,  // D8
    0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7,  // E0
    0x010D, 0x00E9, 0x0119, 0x00EB, 0x011B, 0x00ED, 0x00EE, 0x010F,  // E8
    0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4, 0x0151, 0x00F6, 0x00F7,  // F0
    0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9,  // F8
};

constexpr uint32_t kReplacementChar = 0xFFFD;

bool IsHighSurrogate(uint32_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool IsLowSurrogate(uint32_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

}  // namespace

char* EncodeUtf8Char(uint32_t cp, char* out) {
    // No validation: surrogates and values above U+10FFFF use the same
    // formulas, so ill-formed text survives a round trip.
    if (cp < 0x80) {
        *out++ = static_cast<char>(cp);
    } else if (cp < 0x800) {
        *out++ = static_cast<char>(0xC0 | (cp >> 6));
        *out++ = static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        *out++ = static_cast<char>(0xE0 | (cp >> 12));
        *out++ = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        *out++ = static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        *out++ = static_cast<char>(0xF0 | (cp >> 18));
        *out++ = static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        *out++ = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        *out++ = static_cast<char>(0x80 | (cp & 0x3F));
    }
    return out;
}

void AppendUtf8(std::string& text, uint32_t codePoint) {
    char bytes[4];
    const char* end = EncodeUtf8Char(codePoint, bytes);
    text.append(bytes, static_cast<size_t>(end - bytes));
}

uint32_t DecodeUtf8Char(const char*& cursor, const char* end) {
    if (cursor >= end) return 0;
    const auto* p = reinterpret_cast<const unsigned char*>(cursor);
    const uint32_t b0 = p[0];
    size_t length = 1;
    if ((b0 & 0xE0) == 0xC0)
        length = 2;
    else if ((b0 & 0xF0) == 0xE0)
        length = 3;
    else if ((b0 & 0xF8) == 0xF0)
        length = 4;

    // A sequence cut short by the end of the input is taken like a stray
    // byte: the lead byte alone, so nothing past end is ever read.
    if (length > static_cast<size_t>(end - cursor)) length = 1;

    uint32_t cp = b0;
    switch (length) {
        case 2:
            cp = ((b0 << 6) & 0x7FF) | (p[1] & 0x3F);
            break;
        case 3:
            cp = ((b0 << 12) & 0xFFFF) | ((p[1] << 6) & 0xFFF) | (p[2] & 0x3F);
            break;
        case 4:
            cp = ((b0 << 18) & 0x1FFFFF) | ((p[1] << 12) & 0x3FFFF) | ((p[2] << 6) & 0xFFF) | (p[3] & 0x3F);
            break;
        default:
            break;
    }
    cursor += length;
    return cp;
}

bool IsValidUtf8(std::string_view text) { return utf8::is_valid(text.begin(), text.end()); }

std::string WideToUtf8(std::u16string_view wide) {
    std::string out;
    out.reserve(wide.size());
    for (size_t i = 0; i < wide.size(); ++i) {
        uint32_t unit = wide[i];
        // Combine a surrogate pair into its character; a lone half is kept
        // as its own three-byte sequence so nothing is lost.
        if (IsHighSurrogate(unit) && i + 1 < wide.size() && IsLowSurrogate(wide[i + 1])) {
            unit = 0x10000 + ((unit - 0xD800) << 10) + (wide[i + 1] - 0xDC00);
            ++i;
        }
        AppendUtf8(out, unit);
    }
    return out;
}

std::u16string Utf8ToWide(std::string_view text) {
    std::u16string out;
    out.reserve(text.size());
    const char* cursor = text.data();
    const char* end = cursor + text.size();
    while (cursor < end) {
        uint32_t cp = DecodeUtf8Char(cursor, end);
        if (cp > 0x10FFFF) cp = kReplacementChar;  // no UTF-16 form exists
        if (cp >= 0x10000) {
            cp -= 0x10000;
            out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
        } else {
            out.push_back(static_cast<char16_t>(cp));
        }
    }
    return out;
}

std::string CodePointsToUtf8(std::u32string_view codePoints) {
    std::string out;
    out.reserve(codePoints.size());
    for (char32_t cp : codePoints) AppendUtf8(out, static_cast<uint32_t>(cp));
    return out;
}

std::string Windows1250ToUtf8(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    for (char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x80)
            out.push_back(c);
        else
            AppendUtf8(out, kWindows1250High[byte - 0x80]);
    }
    return out;
}

}  // namespace ZK_NS

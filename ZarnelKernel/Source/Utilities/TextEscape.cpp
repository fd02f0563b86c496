// Escaping and encoding of text: hexadecimal, percent encoding, backslash
// escapes, HTML references, and the 32-bit string hash.

#include "ZarnelKernel/Source/Utilities/TextUtils.h"

#include <utf8.h>

#include <iterator>

namespace ZK_NS {

namespace {

constexpr char kUpperHexDigits[] = "0123456789ABCDEF";
constexpr char kLowerHexDigits[] = "0123456789abcdef";

// Digit value for the byte decoders: anything that is not a hexadecimal
// digit counts as 0.
unsigned HexValueOrZero(char c) {
    const int value = HexDigitValue(c);
    return value < 0 ? 0u : static_cast<unsigned>(value);
}

bool IsHexDigit(char c) { return HexDigitValue(c) >= 0; }

// Reserved URL characters that UrlEncode leaves alone (it encodes whole URLs).
bool IsUrlReservedChar(unsigned char byte) {
    switch (byte) {
        case '!':
        case '#':
        case '$':
        case '&':
        case '\'':
        case '(':
        case ')':
        case '*':
        case '+':
        case ',':
        case '/':
        case ':':
        case ';':
        case '=':
        case '?':
        case '[':
        case ']':
        case '@':
            return true;
        default:
            return false;
    }
}

void AppendHexByte(std::string& out, unsigned char byte, const char* digits) {
    out.push_back(digits[byte >> 4]);
    out.push_back(digits[byte & 0x0F]);
}

}  // namespace

std::string BytesToHex(const void* data, size_t length) {
    std::string out;
    out.reserve(length * 2);
    const auto* bytes = static_cast<const unsigned char*>(data);
    for (size_t i = 0; i < length; ++i) AppendHexByte(out, bytes[i], kUpperHexDigits);
    return out;
}

std::string BytesToHexLiteral(const void* data, size_t length, bool withZero) {
    std::string out = withZero ? "0x" : "x";
    out.reserve(out.size() + length * 2);
    const auto* bytes = static_cast<const unsigned char*>(data);
    for (size_t i = 0; i < length; ++i) AppendHexByte(out, bytes[i], kLowerHexDigits);
    return out;
}

bool HexLiteralToBytes(const char* text, uint8_t* buffer, size_t size, bool zeroRequired) {
    if (text == nullptr || text[0] == '\0' || text[1] == '\0') return false;
    const char* digits = nullptr;
    if (zeroRequired) {
        if (text[0] != '0' || (text[1] != 'x' && text[1] != 'X')) return false;
        digits = text + 2;
    } else {
        if (text[0] != 'x' && text[0] != 'X') return false;
        digits = text + 1;
    }
    size_t written = 0;
    // A lone last digit is ignored.
    while (written < size && digits[0] != '\0' && digits[1] != '\0') {
        buffer[written++] = static_cast<uint8_t>(HexValueOrZero(digits[0]) * 16 + HexValueOrZero(digits[1]));
        digits += 2;
    }
    for (; written < size; ++written) buffer[written] = 0;
    return true;
}

std::string HexToBytes(std::string_view text) {
    std::string out;
    out.resize(text.size() / 2);
    for (size_t i = 0; i < out.size(); ++i) {
        out[i] = static_cast<char>(HexValueOrZero(text[2 * i]) * 16 + HexValueOrZero(text[2 * i + 1]));
    }
    return out;
}

bool IsUrlSafeChar(unsigned char byte) {
    return (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') || (byte >= '0' && byte <= '9') ||
           byte == '-' || byte == '.' || byte == '_' || byte == '~';
}

std::string UrlEncode(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    for (char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        if (IsUrlSafeChar(byte) || IsUrlReservedChar(byte)) {
            out.push_back(c);
        } else {
            out.push_back('%');
            AppendHexByte(out, byte, kUpperHexDigits);
        }
    }
    return out;
}

std::string UrlDecode(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 2 < text.size() && IsHexDigit(text[i + 1]) && IsHexDigit(text[i + 2])) {
            out.push_back(static_cast<char>(HexValueOrZero(text[i + 1]) * 16 + HexValueOrZero(text[i + 2])));
            i += 2;
        } else {
            out.push_back(text[i]);
        }
    }
    return out;
}

void UnescapeText(std::string& text) {
    size_t write = 0;
    for (size_t read = 0; read < text.size(); ++read) {
        char c = text[read];
        if (c == '\\' && read + 1 < text.size()) {
            const char next = text[read + 1];
            if (next == '\\' || next == 'n') {
                c = next == 'n' ? '\n' : '\\';
                ++read;  // the produced character never starts a new escape
            }
        }
        text[write++] = c;
    }
    text.resize(write);
}

std::string EscapeHtml(std::string_view text) {
    std::string valid;
    valid.reserve(text.size());
    utf8::replace_invalid(text.begin(), text.end(), std::back_inserter(valid), '?');

    std::string out;
    out.reserve(valid.size());
    const char* cursor = valid.data();
    const char* end = cursor + valid.size();
    while (cursor < end) {
        const uint32_t cp = DecodeUtf8Char(cursor, end);
        if (cp < 0x20 || cp >= 0x80) {
            out += "&#";
            out += std::to_string(cp);
            out.push_back(';');
            continue;
        }
        switch (cp) {
            case '"':
                out += "&quot;";
                break;
            case '\'':
                out += "&#39;";
                break;
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            default:
                out.push_back(static_cast<char>(cp));
                break;
        }
    }
    return out;
}

uint32_t HashString(const char* text) {
    uint32_t hash = 0x811C9DC5u;
    if (text == nullptr) return hash;
    for (const char* p = text; *p != '\0'; ++p) {
        // Sign-extended like a signed char: stored package tables hold this
        // form of the hash.
        hash ^= static_cast<uint32_t>(static_cast<int32_t>(static_cast<signed char>(*p)));
        hash *= 0x01000193u;
    }
    return hash;
}

}  // namespace ZK_NS

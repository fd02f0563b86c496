#include "Core/Source/XMLParser/XMLEntities.h"

#include "ZarnelKernel/Source/Utilities/TextUtils.h"

#include <cstdint>
#include <cstring>

namespace zk {

namespace {

// Longest reference decoded: "&#x0010FFFF;" with some leading zeros.
constexpr size_t kMaxReferenceLength = 16;

struct NamedEntity {
    const char* name;
    size_t length;
    char character;
};

constexpr NamedEntity kNamedEntities[] = {
    {"amp", 3, '&'}, {"lt", 2, '<'}, {"gt", 2, '>'}, {"quot", 4, '"'}, {"apos", 4, '\''},
};

int DigitValue(char c, bool hex) {
    if (hex) return HexDigitValue(c);
    return c >= '0' && c <= '9' ? c - '0' : -1;
}

// The code point of "#..." between '&' and ';', or 0 when it is none.
uint32_t ParseNumericReference(const char* body, size_t length) {
    if (length < 2 || body[0] != '#') return 0;
    const bool hex = body[1] == 'x' || body[1] == 'X';
    size_t at = hex ? 2 : 1;
    if (at == length) return 0;
    uint32_t value = 0;
    for (; at < length; ++at) {
        const int digit = DigitValue(body[at], hex);
        if (digit < 0) return 0;
        value = value * (hex ? 16 : 10) + static_cast<uint32_t>(digit);
        if (value > 0x10FFFF) return 0;
    }
    if (value >= 0xD800 && value <= 0xDFFF) return 0;
    return value;
}

// Decodes the reference at text (text[0] == '&') into out; answers the bytes
// consumed, or 0 when it is no reference. out may overlap text: every
// reference is at least as long as its UTF-8 form.
size_t DecodeOne(const char* text, const char* end, char*& out, std::vector<const char*>* lineFeeds) {
    const size_t available = static_cast<size_t>(end - text);
    const size_t limit = available < kMaxReferenceLength ? available : kMaxReferenceLength;
    const void* semicolon = std::memchr(text + 1, ';', limit > 1 ? limit - 1 : 0);
    if (!semicolon) return 0;
    const char* body = text + 1;
    const size_t length = static_cast<size_t>(static_cast<const char*>(semicolon) - body);
    for (const NamedEntity& entity : kNamedEntities)
        if (length == entity.length && std::memcmp(body, entity.name, length) == 0) {
            *out++ = entity.character;
            return length + 2;
        }
    const uint32_t codePoint = ParseNumericReference(body, length);
    if (codePoint == 0) return 0;
    if (codePoint == '\n' && lineFeeds) lineFeeds->push_back(out);
    char encoded[4];
    const char* encodedEnd = EncodeUtf8Char(codePoint, encoded);
    for (const char* byte = encoded; byte != encodedEnd; ++byte) *out++ = *byte;
    return length + 2;
}

}  // namespace

void AppendXMLEscaped(std::string& out, std::string_view text) {
    size_t run = 0;
    for (size_t at = 0; at < text.size(); ++at) {
        const char* replacement = nullptr;
        switch (text[at]) {
            case '&':
                replacement = "&amp;";
                break;
            case '<':
                replacement = "&lt;";
                break;
            case '>':
                replacement = "&gt;";
                break;
            case '"':
                replacement = "&quot;";
                break;
            case '\'':
                replacement = "&apos;";
                break;
            default:
                continue;
        }
        out.append(text.substr(run, at - run));
        out.append(replacement);
        run = at + 1;
    }
    out.append(text.substr(run));
}

void AppendXMLEscaped(std::string& out, const char* text) {
    if (text) AppendXMLEscaped(out, std::string_view(text));
}

size_t DecodeXMLReferences(char* text, size_t length, std::vector<const char*>* lineFeeds) {
    char* const end = text + length;
    char* in = static_cast<char*>(std::memchr(text, '&', length));
    if (!in) return length;
    char* out = in;
    while (in < end) {
        if (*in == '&') {
            const size_t consumed = DecodeOne(in, end, out, lineFeeds);
            if (consumed) {
                in += consumed;
            } else {
                *out++ = *in++;
            }
            continue;
        }
        // Move the plain run up to the next '&' in one piece.
        const char* next = static_cast<const char*>(std::memchr(in, '&', static_cast<size_t>(end - in)));
        const size_t run = static_cast<size_t>((next ? next : end) - in);
        std::memmove(out, in, run);
        out += run;
        in += run;
    }
    const size_t newLength = static_cast<size_t>(out - text);
    std::memset(out, 0, static_cast<size_t>(end - out));
    return newLength;
}

}  // namespace zk

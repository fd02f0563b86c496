#include "ZarnelKernel/Source/IO/Compression/Base64.h"

#include "ZarnelKernel/Source/Utilities/Logger.h"

namespace ZK_NS {

#if ZK_PRIVATE_COPY

namespace {

// These lines have always been reported from the utilities unit, under the
// bare function name.
constexpr const char* kLogFile = "ZarnelKernel/Source/Utilities/Utilities";
constexpr const char* kLogFunction = "Base64Decode";

int DigitValue(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
}

std::vector<uint8_t> Fail(int line, const char* message) {
    LogError(kLogFile, line, kLogFunction, 0, "%s", message);
    return {};
}

}  // namespace

std::vector<uint8_t> Base64Decode(std::string_view text) {
    std::vector<uint8_t> out;
    const size_t length = text.size();
    if (length == 0) return out;
    // Only whole groups of four can be decoded; a shorter or ragged text
    // would have its padding looked for outside it.
    if (length % 4 != 0) return Fail(__LINE__, "Non-Valid Character in Base 64!");

    const size_t padding = (text[length - 1] == '=') + (text[length - 2] == '=');
    out.reserve(length / 4 * 3 - padding);
    uint32_t accumulator = 0;
    int digits = 0;
    for (size_t i = 0; i < length; ++i) {
        const char c = text[i];
        if (c == '=') {
            accumulator <<= 6;
            if (i == length - 1) {
                out.push_back(static_cast<uint8_t>(accumulator >> 16));
                out.push_back(static_cast<uint8_t>(accumulator >> 8));
                return out;
            }
            if (i == length - 2) {
                out.push_back(static_cast<uint8_t>(accumulator >> 10));
                return out;
            }
            return Fail(__LINE__, "Invalid Padding in Base 64!");
        }
        const int value = DigitValue(c);
        if (value < 0) return Fail(__LINE__, "Non-Valid Character in Base 64!");
        accumulator = (accumulator << 6) | static_cast<uint32_t>(value);
        if (++digits == 4) {
            out.push_back(static_cast<uint8_t>(accumulator >> 16));
            out.push_back(static_cast<uint8_t>(accumulator >> 8));
            out.push_back(static_cast<uint8_t>(accumulator));
            accumulator = 0;
            digits = 0;
        }
    }
    return out;
}

std::string Base64DecodeToString(const char* text) {
    if (!text) return {};
    const std::vector<uint8_t> bytes = Base64Decode(text);
    return std::string(bytes.begin(), bytes.end());
}

#endif

}  // namespace ZK_NS

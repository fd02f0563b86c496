// printf-style formatting and number / boolean conversion in both directions.

#include "ZarnelKernel/Source/Utilities/TextUtils.h"

#include <locale.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace ZK_NS {

namespace {

constexpr size_t kLocalFormatSize = 1024;
constexpr size_t kFirstHeapFormatSize = 2049;

// The runtime conversions need a terminated string; slices need not have one.
struct TerminatedCopy {
    explicit TerminatedCopy(std::string_view text) : text(text) {}
    const char* begin() const { return text.c_str(); }
    const char* end() const { return text.c_str() + text.size(); }
    std::string text;
};

bool IsAsciiCaseless(std::string_view text, std::string_view lowerWord) {
    if (text.size() != lowerWord.size()) return false;
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != lowerWord[i]) return false;
    }
    return true;
}

template <typename Unsigned>
bool ParseHexDigitsAs(std::string_view text, Unsigned& out) {
    Unsigned value = 0;
    for (char c : text) {
        const int digit = HexDigitValue(c);
        if (digit < 0) return false;
        value = static_cast<Unsigned>(value * 16u + static_cast<Unsigned>(digit));  // wraps by design
    }
    out = value;
    return true;
}

bool HasHexPrefix(std::string_view text) {
    return text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X');
}

// Base-10 conversion of the whole slice (leading blanks and a sign allowed).
bool ParseDecimal64(std::string_view text, long long& value) {
    const TerminatedCopy copy(text);
    char* stop = nullptr;
    errno = 0;
    const long long parsed = std::strtoll(copy.begin(), &stop, 10);
    if (errno == ERANGE || stop == copy.begin() || stop != copy.end()) return false;
    value = parsed;
    return true;
}

}  // namespace

int HexDigitValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

ClassicNumberLocale::ClassicNumberLocale() {
    // Made once; a failure leaves the thread's locale as it is.
    static const locale_t classic = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    m_Previous = classic ? uselocale(classic) : nullptr;
}

ClassicNumberLocale::~ClassicNumberLocale() {
    if (m_Previous) uselocale(static_cast<locale_t>(m_Previous));
}

std::string StringFormatV(const char* format, va_list args) {
    const ClassicNumberLocale classicNumbers;
    char local[kLocalFormatSize];
    va_list attempt;
    va_copy(attempt, args);
    const int needed = std::vsnprintf(local, sizeof local, format, attempt);
    va_end(attempt);
    if (needed < 0) return std::string();  // encoding error: nothing sensible to show
    if (static_cast<size_t>(needed) < sizeof local) return std::string(local, static_cast<size_t>(needed));

    // Grow the way the engine always has (2049, then by half) until it fits.
    size_t size = kFirstHeapFormatSize;
    while (size - 1 <= static_cast<size_t>(needed)) size += size / 2;
    std::unique_ptr<char[]> heap(new char[size]);
    va_copy(attempt, args);
    const int written = std::vsnprintf(heap.get(), size - 1, format, attempt);
    va_end(attempt);
    if (written < 0) return std::string();
    return std::string(heap.get(), static_cast<size_t>(written));
}

std::string StringFormat(const char* format, ...) {
    va_list args;
    va_start(args, format);
    std::string result = StringFormatV(format, args);
    va_end(args);
    return result;
}

std::string ToString(int32_t value) {
    char buffer[17];
    std::snprintf(buffer, sizeof buffer, "%d", value);
    return buffer;
}

std::string ToString(uint32_t value) {
    char buffer[17];
    std::snprintf(buffer, sizeof buffer, "%u", value);
    return buffer;
}

std::string ToString(int64_t value) {
    char buffer[33];
    std::snprintf(buffer, sizeof buffer, "%lld", static_cast<long long>(value));
    return buffer;
}

std::string ToString(float value) { return ToString(static_cast<double>(value)); }

std::string ToString(double value) {
    // "%g" keeps six significant digits, so 32 bytes always suffice.
    char buffer[32];
    const ClassicNumberLocale classicNumbers;
    std::snprintf(buffer, sizeof buffer, "%g", value);
    return buffer;
}

std::string ToString(bool value) { return value ? "true" : "false"; }

bool ParseHexDigits(std::string_view text, uint32_t& out) { return ParseHexDigitsAs(text, out); }

bool ParseHexDigits64(std::string_view text, uint64_t& out) { return ParseHexDigitsAs(text, out); }

bool ParseHexLiteral(std::string_view text, bool zeroRequired, uint32_t& out) {
    if (text.size() <= 2) return false;
    if (zeroRequired) {
        if (!HasHexPrefix(text)) return false;
        return ParseHexDigits(text.substr(2), out);
    }
    if (text[0] != 'x' && text[0] != 'X') return false;
    return ParseHexDigits(text.substr(1), out);
}

bool ParseInt(std::string_view text, int32_t& out) {
    if (HasHexPrefix(text)) {
        uint32_t value = 0;
        if (ParseHexDigits(text.substr(2), value)) {
            out = static_cast<int32_t>(value);  // 0x80000000 and above read as negative
            return true;
        }
        // Falls through: the decimal conversion then stops at the "x".
    }
    long long value = 0;
    if (!ParseDecimal64(text, value)) return false;
    if (value < INT32_MIN || value > INT32_MAX) return false;
    out = static_cast<int32_t>(value);
    return true;
}

bool ParseInt64(std::string_view text, int64_t& out) {
    if (HasHexPrefix(text)) {
        uint64_t value = 0;
        if (ParseHexDigits64(text.substr(2), value)) {
            out = static_cast<int64_t>(value);
            return true;
        }
    }
    long long value = 0;
    if (!ParseDecimal64(text, value)) return false;
    out = static_cast<int64_t>(value);
    return true;
}

bool ParseFloat(std::string_view text, float& out) {
    const TerminatedCopy copy(text);
    const ClassicNumberLocale classicNumbers;
    char* stop = nullptr;
    errno = 0;
    const float value = std::strtof(copy.begin(), &stop);
    if (errno == ERANGE || stop == copy.begin() || stop != copy.end()) return false;
    out = value;
    return true;
}

bool ParseBool(std::string_view text, bool& out) {
    if (text == "1" || IsAsciiCaseless(text, "true")) {
        out = true;
        return true;
    }
    if (text == "0" || IsAsciiCaseless(text, "false")) {
        out = false;
        return true;
    }
    return false;
}

bool ParseString(std::string_view text, std::string& out) {
    out.assign(text);
    return true;
}

}  // namespace ZK_NS

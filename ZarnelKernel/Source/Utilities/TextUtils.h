#pragma once
// Text utilities shared by every subsystem: formatting, number and boolean
// conversion, UTF-8 / UTF-16 / code page 1250, case mapping, trimming,
// tokenizing, hexadecimal and percent encoding, unescaping, HTML escaping and
// the 32-bit string hash. Their exact edge behaviour is part of the engine's
// data formats. Parse functions return false and leave the output untouched
// on failure; nothing here logs.

#include "ZarnelKernel/Source/Platform/KernelCopy.h"

#include <cstdarg>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace ZK_NS {

inline constexpr std::string_view kDefaultTrimSet = " \t\r\n";

// Numbers are written and read with a dot as the decimal mark whatever
// locale the process (or a library it loads) has set: the texts end up in
// files that move between machines. While one of these lives, the calling
// thread formats and parses numbers as in the "C" locale.
class ClassicNumberLocale {
public:
    ClassicNumberLocale();
    ~ClassicNumberLocale();
    ClassicNumberLocale(const ClassicNumberLocale&) = delete;
    ClassicNumberLocale& operator=(const ClassicNumberLocale&) = delete;

private:
    void* m_Previous;
};

std::string StringFormat(const char* format, ...) __attribute__((format(printf, 1, 2)));
std::string StringFormatV(const char* format, va_list args) __attribute__((format(printf, 1, 0)));

std::string ToString(int32_t value);
std::string ToString(uint32_t value);
std::string ToString(int64_t value);
std::string ToString(float value);
std::string ToString(double value);
std::string ToString(bool value);

bool ParseInt(std::string_view text, int32_t& out);
bool ParseInt64(std::string_view text, int64_t& out);
bool ParseFloat(std::string_view text, float& out);
bool ParseBool(std::string_view text, bool& out);
bool ParseString(std::string_view text, std::string& out);
bool ParseHexDigits(std::string_view text, uint32_t& out);
bool ParseHexDigits64(std::string_view text, uint64_t& out);
bool ParseHexLiteral(std::string_view text, bool zeroRequired, uint32_t& out);

// Writes 1 to 4 bytes at out and returns the end of the written bytes.
char* EncodeUtf8Char(uint32_t codePoint, char* out);
void AppendUtf8(std::string& text, uint32_t codePoint);
// Reads one character at cursor, never past end, and advances the cursor.
uint32_t DecodeUtf8Char(const char*& cursor, const char* end);
// True when the bytes are well-formed UTF-8 (RFC 3629).
bool IsValidUtf8(std::string_view text);

// Surrogate pairs are combined into one character and characters beyond
// U+FFFF become pairs; lone surrogate halves pass through unchanged.
std::string WideToUtf8(std::u16string_view wide);
std::u16string Utf8ToWide(std::string_view text);
std::string CodePointsToUtf8(std::u32string_view codePoints);
std::string Windows1250ToUtf8(std::string_view bytes);

// Maps whole code points with a fixed UTF-8 locale (never the user's);
// characters without a single-character counterpart stay as they are.
std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);

std::string TrimLeft(std::string_view text, std::string_view set = kDefaultTrimSet);
std::string TrimRight(std::string_view text, std::string_view set = kDefaultTrimSet);
std::string Trim(std::string_view text, std::string_view set = kDefaultTrimSet);

void SplitFirst(std::string& token, std::string& rest, std::string_view delimiters, bool trim);
void Tokenize(std::string_view text, std::vector<std::string>& out, std::string_view delimiters, bool trim,
              bool skipEmpty);
std::string JoinStrings(const std::vector<std::string>& list, const char* separator, bool trim);

// The value 0..15 of a hexadecimal digit of either case, or -1 for any other byte.
int HexDigitValue(char c);

std::string BytesToHex(const void* data, size_t length);
std::string BytesToHexLiteral(const void* data, size_t length, bool withZero);
bool HexLiteralToBytes(const char* text, uint8_t* buffer, size_t size, bool zeroRequired);
std::string HexToBytes(std::string_view text);

std::string UrlEncode(std::string_view bytes);
bool IsUrlSafeChar(unsigned char byte);
std::string UrlDecode(std::string_view text);

void UnescapeText(std::string& text);
// Invalid UTF-8 becomes "?"; control and non-ASCII characters become
// numeric references.
std::string EscapeHtml(std::string_view text);

// 32-bit FNV-1a; each byte is sign-extended before the XOR (stored package
// tables depend on it).
uint32_t HashString(const char* text);

}  // namespace ZK_NS

#pragma once
// Byte-wise string helpers of the engine core: ASCII-only case folding and
// comparison, prefix and suffix tests, splitting and replacing, path parts,
// and UTF-8 text walked by lead bytes (no validation: a byte 110xxxxx starts
// two bytes, 1110xxxx three, 11110xxx four, any other byte is one character).

#include "ZarnelKernel/Source/Platform/KernelCopy.h"

#include <cstddef>
#include <string>
#include <vector>

namespace ZK_NS {

// Difference of the first differing bytes with A-Z folded to lower case; 0
// when equal.
int CompareNoCase(const char* a, const char* b);
bool EqualsNoCase(const std::string& a, const std::string& b);
bool EqualsNoCaseChars(const char* a, const char* b);
bool StartsWith(const std::string& text, const std::string& prefix);
bool EndsWith(const std::string& text, const std::string& suffix);
void ToLowerInPlace(std::string& text);
void ToUpperInPlace(std::string& text);

// Appends the pieces between separators; an empty text gives none, a
// trailing separator an empty last piece.
void SplitString(std::vector<std::string>& out, char separator, const std::string& text);
// Replaces every occurrence left to right, going on after each inserted
// replacement. An empty find text changes nothing.
std::string ReplaceAll(const std::string& text, const std::string& find, const std::string& replacement);

// The text up to and including the last '/', '\\' or ':'; empty without one.
std::string GetDirectory(const std::string& path);
// The path without the extension of its file name.
std::string RemoveExtension(const std::string& path);
// The text after the last '/' or '\\'.
std::string GetFileName(const std::string& path);
// The file name cut before its last '.'.
std::string GetFileBaseName(const std::string& path);
// The text after the last '.', when no '/' or '\\' follows it; else empty.
std::string GetFileExtension(const std::string& path);
// Inserts the suffix before the last '.', or appends it without one.
std::string AddFileNameSuffix(const std::string& name, const std::string& suffix);
// Replaces every byte other than digits, ASCII letters, '.', '/', '\\', ' '
// and '_' by '_'.
void SanitizeFileName(std::string& name);

size_t Utf8Length(const std::string& text);
// The byte position of code point n (the text's size when n is past the end).
size_t Utf8Advance(const std::string& text, size_t n);
std::string Utf8Substring(const std::string& text, size_t start, size_t count);
void Utf8Erase(std::string& text, size_t start, size_t count);

}  // namespace ZK_NS

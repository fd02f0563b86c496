#include "ZarnelKernel/Source/Utilities/StringOps.h"

#include <cstring>

namespace ZK_NS {
namespace {

unsigned char FoldLower(unsigned char c) { return (c >= 'A' && c <= 'Z') ? static_cast<unsigned char>(c + 32) : c; }

size_t Utf8CharBytes(unsigned char lead) {
    if ((lead & 0xE0) == 0xC0) return 2;
    if ((lead & 0xF0) == 0xE0) return 3;
    if ((lead & 0xF8) == 0xF0) return 4;
    return 1;
}

}  // namespace

int CompareNoCase(const char* a, const char* b) {
    const auto* x = reinterpret_cast<const unsigned char*>(a);
    const auto* y = reinterpret_cast<const unsigned char*>(b);
    for (;; ++x, ++y) {
        const int difference = int(FoldLower(*x)) - int(FoldLower(*y));
        if (difference != 0 || *x == 0) return difference;
    }
}

bool EqualsNoCase(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (FoldLower(static_cast<unsigned char>(a[i])) != FoldLower(static_cast<unsigned char>(b[i]))) return false;
    return true;
}

bool EqualsNoCaseChars(const char* a, const char* b) { return CompareNoCase(a, b) == 0; }

bool StartsWith(const std::string& text, const std::string& prefix) {
    return text.size() >= prefix.size() && text.compare(0, prefix.size(), prefix) == 0;
}

bool EndsWith(const std::string& text, const std::string& suffix) {
    return text.size() >= suffix.size() && text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

void ToLowerInPlace(std::string& text) {
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
}

void ToUpperInPlace(std::string& text) {
    for (char& c : text)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
}

void SplitString(std::vector<std::string>& out, char separator, const std::string& text) {
    if (text.empty()) return;
    size_t start = 0;
    for (;;) {
        const size_t end = text.find(separator, start);
        if (end == std::string::npos) {
            out.push_back(text.substr(start));
            return;
        }
        out.push_back(text.substr(start, end - start));
        start = end + 1;
    }
}

std::string ReplaceAll(const std::string& text, const std::string& find, const std::string& replacement) {
    if (find.empty()) return text;
    std::string result;
    result.reserve(text.size());
    size_t start = 0;
    for (size_t at; (at = text.find(find, start)) != std::string::npos; start = at + find.size()) {
        result.append(text, start, at - start);
        result += replacement;
    }
    result.append(text, start, std::string::npos);
    return result;
}

std::string GetDirectory(const std::string& path) {
    const size_t last = path.find_last_of("/\\:");
    return last == std::string::npos ? std::string() : path.substr(0, last + 1);
}

std::string RemoveExtension(const std::string& path) {
    const size_t dot = path.rfind('.');
    const size_t separator = path.find_last_of("/\\");
    if (dot == std::string::npos || (separator != std::string::npos && dot < separator)) return path;
    return path.substr(0, dot);
}

std::string GetFileName(const std::string& path) {
    const size_t separator = path.find_last_of("/\\");
    return separator == std::string::npos ? path : path.substr(separator + 1);
}

std::string GetFileBaseName(const std::string& path) {
    const std::string name = GetFileName(path);
    const size_t dot = name.rfind('.');
    return dot == std::string::npos ? name : name.substr(0, dot);
}

std::string GetFileExtension(const std::string& path) {
    const size_t last = path.find_last_of("./\\");
    if (last == std::string::npos || path[last] != '.') return std::string();
    return path.substr(last + 1);
}

std::string AddFileNameSuffix(const std::string& name, const std::string& suffix) {
    const size_t dot = name.rfind('.');
    if (dot == std::string::npos) return name + suffix;
    return name.substr(0, dot) + suffix + name.substr(dot);
}

void SanitizeFileName(std::string& name) {
    for (char& c : name) {
        const bool kept = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '.' ||
                          c == '/' || c == '\\' || c == ' ' || c == '_';
        if (!kept) c = '_';
    }
}

size_t Utf8Length(const std::string& text) {
    size_t count = 0;
    for (size_t i = 0; i < text.size(); i += Utf8CharBytes(static_cast<unsigned char>(text[i]))) ++count;
    return count;
}

size_t Utf8Advance(const std::string& text, size_t n) {
    size_t position = 0;
    for (; n > 0 && position < text.size(); --n) position += Utf8CharBytes(static_cast<unsigned char>(text[position]));
    return position < text.size() ? position : text.size();
}

std::string Utf8Substring(const std::string& text, size_t start, size_t count) {
    if (start >= Utf8Length(text)) return std::string();
    const size_t from = Utf8Advance(text, start);
    const size_t to = from + Utf8Advance(text.substr(from), count);
    return text.substr(from, to - from);
}

void Utf8Erase(std::string& text, size_t start, size_t count) {
    const size_t from = Utf8Advance(text, start);
    const size_t length = Utf8Advance(text.substr(from), count);
    text.erase(from, length);
}

}  // namespace ZK_NS

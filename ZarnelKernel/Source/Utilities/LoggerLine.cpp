// Message formatting and the text form of one log line.
#include "ZarnelKernel/Source/Utilities/LoggerImpl.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string_view>

namespace ZK_NS {
namespace Internal {
namespace {

// Appends printf output to text, growing it as needed; padding never cuts.
__attribute__((format(printf, 2, 3))) void AppendFormat(std::string& text, const char* format, ...) {
    const size_t start = text.size();
    size_t room = std::max<size_t>(text.capacity() - start, 128);
    for (;;) {
        text.resize(start + room);
        va_list args;
        va_start(args, format);
        // The string keeps a terminator slot past its size, so room + 1
        // bytes are writable.
        const int length = std::vsnprintf(&text[start], room + 1, format, args);
        va_end(args);
        if (length < 0) {
            text.resize(start);
            return;
        }
        if (static_cast<size_t>(length) <= room) {
            text.resize(start + static_cast<size_t>(length));
            return;
        }
        room = static_cast<size_t>(length);
    }
}

bool IsIdentifierChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

}  // namespace

LogMessageBuffer::LogMessageBuffer(const char* format, va_list args) {
    va_list copy;
    va_copy(copy, args);
    const int length = std::vsnprintf(m_Stack, kStackBytes, format, copy);
    va_end(copy);
    if (length >= 0 && static_cast<size_t>(length) < kStackBytes) return;
    if (length < 0) {
        // Not a short buffer but a conversion the formatter refused: the
        // format text itself says best what the caller meant to log.
        m_Text = format;
        return;
    }
    // Grow by half each round from 2049 bytes, at once to the reported size
    // when that is larger.
    size_t size = 2049;
    for (;;) {
        size = std::max(size, static_cast<size_t>(length) + 1);
        char* heap = static_cast<char*>(std::malloc(size));
        if (!heap) return;  // keep the cut text of the stack buffer
        va_copy(copy, args);
        const int written = std::vsnprintf(heap, size, format, copy);
        va_end(copy);
        if (written >= 0 && static_cast<size_t>(written) < size) {
            m_Heap = heap;
            m_Text = heap;
            return;
        }
        std::free(heap);
        if (written < 0) return;
        size += size / 2;
    }
}

LogMessageBuffer::~LogMessageBuffer() { std::free(m_Heap); }

LogTime SplitElapsed(uint32_t elapsedMs) {
    return LogTime{elapsedMs / 60000, (elapsedMs / 1000) % 60, (elapsedMs / 10) % 100};
}

const char* ShortFileName(const char* path) {
    if (!path) return "";
    const char* slash = std::strrchr(path, '/');
    const char* backslash = std::strrchr(path, '\\');
    const char* last = std::max(slash, backslash);
    return last ? last + 1 : path;
}

void ShortFunctionName(const char* function, std::string& out) {
    out.clear();
    if (!function) return;
    if (!std::strchr(function, '(')) {
        out = function;
        return;
    }
    std::string_view text(function);
    const size_t with = text.find(" [with ");
    if (with != std::string_view::npos) text = text.substr(0, with);

    // Find the parameter list: the first "(" outside template arguments, past
    // an operator's own symbols. The name starts after the last space before
    // it (return type and "static" or "virtual" words).
    size_t nameStart = 0;
    size_t open = std::string_view::npos;
    size_t operatorAt = std::string_view::npos;
    int depth = 0;
    // clang writes an unnamed namespace as "(anonymous namespace)" (g++:
    // "{anonymous}") and puts a returned pointer's "*" against the name.
    constexpr std::string_view kAnonymous = "(anonymous namespace)";
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (depth == 0 && c == '(' && text.compare(i, kAnonymous.size(), kAnonymous) == 0) {
            i += kAnonymous.size() - 1;
            continue;
        }
        if (depth == 0 && c == 'o' && text.compare(i, 8, "operator") == 0 &&
            (i == 0 || !IsIdentifierChar(text[i - 1])) && (i + 8 >= text.size() || !IsIdentifierChar(text[i + 8]))) {
            operatorAt = i;
            size_t j = i + 8;
            if (text.compare(j, 2, "()") == 0) j += 2;
            while (j < text.size() && text[j] != '(') ++j;
            open = j;
            break;
        }
        if (c == '<') {
            ++depth;
        } else if (c == '>') {
            if (depth > 0) --depth;
        } else if (depth == 0 && c == ' ') {
            nameStart = i + 1;
        } else if (depth == 0 && c == '(') {
            open = i;
            break;
        }
    }
    while (open != std::string_view::npos && nameStart < open && (text[nameStart] == '*' || text[nameStart] == '&'))
        ++nameStart;
    if (open == std::string_view::npos || open <= nameStart) {
        // Not a shape we know (a function returning a function pointer):
        // keep the text as given rather than guess.
        out = function;
        return;
    }
    // Copy the name without template argument lists; an operator's symbols
    // are copied as they are.
    const size_t plainEnd = operatorAt != std::string_view::npos ? operatorAt : open;
    depth = 0;
    for (size_t i = nameStart; i < plainEnd; ++i) {
        const char c = text[i];
        if (depth == 0 && c == '(' && text.compare(i, kAnonymous.size(), kAnonymous) == 0) {
            out += "{anonymous}";
            i += kAnonymous.size() - 1;
        } else if (c == '<') {
            ++depth;
        } else if (c == '>') {
            if (depth > 0) --depth;
        } else if (depth == 0) {
            out += c;
        }
    }
    if (operatorAt != std::string_view::npos) out.append(text.substr(operatorAt, open - operatorAt));
}

const char* KindLetter(int kind) {
    static const char* const kLetters[] = {"E", "W", "I", "D", "#"};
    if (kind < 0 || kind > 4) return " ";
    return kLetters[kind];
}

size_t AppendLogLine(std::string& line, const char* shortFile, int lineNumber, const char* function,
                     const LogTime& time, int kind, int level, const char* message) {
    const size_t start = line.size();
    AppendFormat(line, "[%-35s][%4d][%-45s]", shortFile, lineNumber, function);
    const size_t prefixLength = line.size() - start;
    AppendFormat(line, "[%3d:%02d.%02d]:%s:%d: %s", static_cast<int>(time.minutes), static_cast<int>(time.seconds),
                 static_cast<int>(time.hundredths), KindLetter(kind), level, message);
    return prefixLength;
}

}  // namespace Internal
}  // namespace ZK_NS

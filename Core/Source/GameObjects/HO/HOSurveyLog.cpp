// The survey's answer log file: a clean name in the working folder, one
// semicolon-separated line per answer, appended and closed at once.
#include "Core/Source/GameObjects/HO/HOSurveyLog.h"

#include <cerrno>
#include <cstdio>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zk {

namespace {

bool IsContinuationByte(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// The length of the UTF-8 sequence at the position; 1 for a byte that does
// not start a complete sequence.
size_t Utf8SequenceLength(const std::string& text, size_t at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    size_t length = 1;
    if (lead >= 0xC2 && lead <= 0xDF)
        length = 2;
    else if (lead >= 0xE0 && lead <= 0xEF)
        length = 3;
    else if (lead >= 0xF0 && lead <= 0xF4)
        length = 4;
    if (at + length > text.size()) return 1;
    for (size_t i = 1; i < length; ++i)
        if (!IsContinuationByte(static_cast<unsigned char>(text[at + i]))) return 1;
    return length;
}

bool IsKeptNameByte(unsigned char byte) {
    return (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') || (byte >= '0' && byte <= '9') ||
           byte == ' ' || byte == '-' || byte == '_';
}

}  // namespace

std::string CleanSurveyLogNamePart(const std::string& name) {
    std::string clean;
    size_t at = 0;
    for (size_t characters = 0; at < name.size() && characters < kSurveyLogNameCharacters; ++characters) {
        const size_t length = Utf8SequenceLength(name, at);
        const auto byte = static_cast<unsigned char>(name[at]);
        clean += length == 1 && IsKeptNameByte(byte) ? static_cast<char>(byte) : '_';
        at += length;
    }
    return clean;
}

std::string MakeSurveyLogFileName(const std::string& projectName, int64_t seconds) {
    return "SL_" + CleanSurveyLogNamePart(projectName) + "_" + std::to_string(seconds) + ".csv";
}

std::string QuoteSurveyLogField(const std::string& text) {
    std::string quoted;
    quoted.reserve(text.size());
    for (char c : text) {
        quoted += c;
        if (c == '"') quoted += '"';
    }
    return quoted;
}

std::string FormatSurveyLogLine(int64_t seconds, double time, double sinceLast, const std::string& location,
                                const std::string& item, const std::string& button, int32_t clicks) {
    static const char kFormat[] = "%lld;%f;%f;\"%s\";\"%s\";\"%s\";%d\n";
    const std::string quotedLocation = QuoteSurveyLogField(location);
    const std::string quotedItem = QuoteSurveyLogField(item);
    const std::string quotedButton = QuoteSurveyLogField(button);
    const auto wall = static_cast<long long>(seconds);
    const int needed = std::snprintf(nullptr, 0, kFormat, wall, time, sinceLast, quotedLocation.c_str(),
                                     quotedItem.c_str(), quotedButton.c_str(), clicks);
    if (needed <= 0) return std::string();
    std::vector<char> buffer(static_cast<size_t>(needed) + 1);
    std::snprintf(buffer.data(), buffer.size(), kFormat, wall, time, sinceLast, quotedLocation.c_str(),
                  quotedItem.c_str(), quotedButton.c_str(), clicks);
    return std::string(buffer.data(), static_cast<size_t>(needed));
}

bool AppendSurveyLogLine(const std::string& path, const std::string& line) {
    const int file = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (file < 0) return false;
    size_t written = 0;
    bool ok = true;
    while (written < line.size()) {
        const ssize_t step = ::write(file, line.data() + written, line.size() - written);
        if (step < 0 && errno == EINTR) continue;
        if (step <= 0) {
            ok = false;
            break;
        }
        written += static_cast<size_t>(step);
    }
    const int writeError = errno;
    if (::close(file) != 0 && ok) return false;
    if (!ok) errno = writeError;
    return ok;
}

}  // namespace zk

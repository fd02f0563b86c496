#include "ZarnelKernel/Source/Network/HttpStorageListing.h"

#include "ZarnelKernel/Source/Network/HttpRequest/CivilTime.h"
#include "ZarnelKernel/Source/Utilities/TextUtils.h"

#include <vector>

namespace ZK_NS {

#if !ZK_PRIVATE_COPY

namespace {

constexpr size_t kDateLength = 10;
constexpr size_t kTimeLength = 8;

// Reads exactly three numbers separated by the given character.
bool ReadTriple(std::string_view text, char separator, int32_t (&out)[3]) {
    for (int i = 0; i < 3; ++i) {
        const size_t end = i < 2 ? text.find(separator) : text.size();
        if (end == std::string_view::npos) return false;
        if (!ParseInt(text.substr(0, end), out[i])) return false;
        text.remove_prefix(i < 2 ? end + 1 : end);
    }
    return true;
}

// The text up to the next single space; false when there is none.
bool TakeField(std::string_view& rest, std::string_view& field) {
    const size_t space = rest.find(' ');
    if (space == std::string_view::npos) return false;
    field = rest.substr(0, space);
    rest.remove_prefix(space + 1);
    return true;
}

}  // namespace

bool ParseListingLine(std::string_view line, HttpListingEntry& entry) {
    std::string_view rest = line;
    std::string_view sizeText, dateText, timeText;
    if (!TakeField(rest, sizeText) || !TakeField(rest, dateText) || !TakeField(rest, timeText)) return false;
    if (rest.empty() || dateText.size() != kDateLength || timeText.size() != kTimeLength) return false;
    int32_t size = 0;
    int32_t date[3];
    int32_t time[3];
    if (!ParseInt(sizeText, size) || !ReadTriple(dateText, '-', date) || !ReadTriple(timeText, ':', time)) return false;
    entry.size = static_cast<uint32_t>(size);
    entry.time = CivilToUnixTime(date[0], date[1], date[2], time[0], time[1], time[2]);
    entry.path = rest;
    return true;
}

void ForEachListingLine(std::string_view text, const std::function<void(std::string_view line)>& visit) {
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find_first_of("\r\n", start);
        if (end == std::string_view::npos) end = text.size();
        if (end > start) visit(text.substr(start, end - start));
        start = end + 1;
    }
}

std::string NormaliseStoragePath(std::string_view path) {
    std::vector<std::string_view> segments;
    size_t start = 0;
    while (start <= path.size()) {
        size_t end = path.find_first_of("/\\", start);
        if (end == std::string_view::npos) end = path.size();
        const std::string_view segment = path.substr(start, end - start);
        if (segment == "..") {
            if (!segments.empty()) segments.pop_back();
        } else if (!segment.empty()) {
            segments.push_back(segment);
        }
        start = end + 1;
    }
    std::string joined;
    for (size_t i = 0; i < segments.size(); ++i) {
        if (i) joined += '/';
        joined.append(segments[i]);
    }
    return joined;
}

#endif

}  // namespace ZK_NS

// The event reporter's fragments and path splitting. Fragments are the
// inside of a JSON object; every inserted text is written as a JSON string
// with its quotes, backslashes and control characters escaped, so a name
// from data can neither break the fragment nor add fields to it.

#include "Core/Source/EventReporter/EventReporter.h"

#include <charconv>
#include <string_view>

namespace zk {

namespace {

constexpr std::string_view kEventKey = "\"event\":\"";
constexpr std::string_view kLocationKey = "\",\"location\":\"";
constexpr std::string_view kObjectKey = "\",\"object\":\"";
constexpr std::string_view kEventDataKey = "\",\"eventdata\":\"";
constexpr std::string_view kGameContentKey = "\",\"gamecontent\":\"";
constexpr std::string_view kClose = "\"";
constexpr char kHexDigits[] = "0123456789abcdef";

// The escape of one character, or empty when it stands as it is.
std::string_view ShortEscape(char c) {
    switch (c) {
        case '"':
            return "\\\"";
        case '\\':
            return "\\\\";
        case '\b':
            return "\\b";
        case '\f':
            return "\\f";
        case '\n':
            return "\\n";
        case '\r':
            return "\\r";
        case '\t':
            return "\\t";
        default:
            return {};
    }
}

bool NeedsEscape(unsigned char c) { return c < 0x20 || c == '"' || c == '\\' || c == 0x7f; }

// Appends the text's characters as they go inside a JSON string: runs that
// need nothing are copied whole.
void AppendEscaped(std::string& out, std::string_view text) {
    size_t run = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (!NeedsEscape(c)) continue;
        out.append(text.data() + run, i - run);
        const std::string_view escape = ShortEscape(static_cast<char>(c));
        if (!escape.empty()) {
            out.append(escape);
        } else {
            const char unicode[6] = {'\\', 'u', '0', '0', kHexDigits[c >> 4], kHexDigits[c & 0xf]};
            out.append(unicode, sizeof(unicode));
        }
        run = i + 1;
    }
    out.append(text.data() + run, text.size() - run);
}

void AppendNumber(std::string& out, int32_t value) {
    char digits[16];
    const std::to_chars_result written = std::to_chars(digits, digits + sizeof(digits), value);
    out.append(digits, static_cast<size_t>(written.ptr - digits));
}

// Room for the keys, the numbers and a few escapes.
constexpr size_t kFragmentReserve = 112;

std::string BeginFragment(const std::string& event, size_t textSize) {
    std::string out;
    out.reserve(kFragmentReserve + event.size() + textSize);
    out.append(kEventKey);
    AppendEscaped(out, event);
    return out;
}

void EndFragment(std::string& out, int32_t gameContent) {
    out.append(kGameContentKey);
    AppendNumber(out, gameContent);
    out.append(kClose);
}

void AppendParts(std::string& out, const CEventReporter::SPathParts& parts) {
    out.append(kLocationKey);
    AppendEscaped(out, parts.location);
    out.append(kObjectKey);
    AppendEscaped(out, parts.object);
}

}  // namespace

std::string CEventReporter::ShortenSavePath(const std::string& path) {
    if (path.compare(0, 4, "Save") != 0) return path;
    const size_t searchFrom = path.compare(0, 6, "SaveCE") == 0 ? 8 : 6;
    const size_t underscore = path.find('_', searchFrom);
    return underscore == std::string::npos ? path : path.substr(underscore + 1);
}

CEventReporter::SPathParts CEventReporter::SplitPath(const std::string& path) {
    std::string shortened = ShortenSavePath(path);
    const size_t dot = shortened.find('.');
    if (dot == std::string::npos) return {std::move(shortened), std::string()};
    return {shortened.substr(0, dot), shortened.substr(dot + 1)};
}

std::string CEventReporter::EventFragment(const std::string& event, int32_t gameContent) {
    std::string out = BeginFragment(event, 0);
    EndFragment(out, gameContent);
    return out;
}

std::string CEventReporter::PathFragment(const std::string& event, const std::string* path, int32_t gameContent) {
    if (!path) return EventFragment(event, gameContent);
    const SPathParts parts = SplitPath(*path);
    std::string out = BeginFragment(event, path->size());
    AppendParts(out, parts);
    EndFragment(out, gameContent);
    return out;
}

std::string CEventReporter::DataFragment(const std::string& event, const std::string* path, int32_t value,
                                         int32_t gameContent) {
    return DataFragment(event, path ? SplitPath(*path) : SPathParts(), value, gameContent);
}

std::string CEventReporter::DataFragment(const std::string& event, const SPathParts& parts, int32_t value,
                                         int32_t gameContent) {
    std::string out = BeginFragment(event, parts.location.size() + parts.object.size());
    AppendParts(out, parts);
    out.append(kEventDataKey);
    AppendNumber(out, value);
    EndFragment(out, gameContent);
    return out;
}

}  // namespace zk

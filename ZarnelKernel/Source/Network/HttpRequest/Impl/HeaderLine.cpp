#include "ZarnelKernel/Source/Network/HttpRequest/Impl/HeaderLine.h"

namespace ZK_NS {
namespace HttpRequestImpl {
namespace {

// The reason text keeps at most this many bytes.
constexpr size_t kMaxReasonLength = 128;

bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::string_view StripLineEnd(std::string_view line) {
    if (!line.empty() && line.back() == '\n') line.remove_suffix(1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    return line;
}

std::string_view TrimBlanks(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

// "HTTP/<version> <code> <reason...>": any version form ("1.1", "2"), the
// code as the third field and the first word of the reason.
void ReadStatusLine(std::string_view line, int& statusCode, std::string& reason) {
    size_t cursor = 5;  // after "HTTP/"
    while (cursor < line.size() && !IsBlank(line[cursor])) ++cursor;
    while (cursor < line.size() && IsBlank(line[cursor])) ++cursor;
    size_t digits = cursor;
    int code = 0;
    while (digits < line.size() && IsDigit(line[digits]) && digits - cursor < 9)
        code = code * 10 + (line[digits++] - '0');
    reason.clear();
    if (digits == cursor) return;
    statusCode = code;
    while (digits < line.size() && IsBlank(line[digits])) ++digits;
    size_t end = digits;
    while (end < line.size() && !IsBlank(line[end]) && end - digits < kMaxReasonLength) ++end;
    reason.assign(line.substr(digits, end - digits));
}

}  // namespace

void ApplyHeaderLine(std::string_view line, int& statusCode, std::string& reason, HeaderMap& headers) {
    line = StripLineEnd(line);
    if (line.empty()) return;  // the empty line that ends the headers
    if (line.substr(0, 5) == "HTTP/") {
        // A new response (after a redirect hop or an interim answer): the
        // headers of the earlier one must not apply to this one's body.
        ReadStatusLine(line, statusCode, reason);
        headers.clear();
        headers[std::string(line)] = std::string();
        return;
    }
    const size_t colon = line.find(':');
    if (colon == std::string_view::npos) {
        headers[std::string(line)] = std::string();
        return;
    }
    headers[std::string(line.substr(0, colon))] = std::string(TrimBlanks(line.substr(colon + 1)));
}

}  // namespace HttpRequestImpl
}  // namespace ZK_NS

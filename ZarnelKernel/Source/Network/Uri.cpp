#include "ZarnelKernel/Source/Network/Uri.h"

#include "ZarnelKernel/Source/Utilities/Logger.h"
#include "ZarnelKernel/Source/Utilities/TextUtils.h"

#include <array>
#include <limits>
#include <utility>

namespace ZK_NS {
namespace {

const char kUriSourcePath[] = "ZarnelKernel/Source/Network/Uri";

// Character classes, one bit each; bytes 0x80 and above belong to none.
enum : uint8_t {
    kUnreserved = 1,
    kPathClass = 2,        // unreserved, sub-delimiters, % / : @
    kQueryClass = 4,       // path class and ?; also the fragment's
    kUserInfoClass = 8,    // unreserved, sub-delimiters, % :
    kAuthorityClass = 16,  // unreserved, sub-delimiters, % @ :
    kHostClass = 32,       // unreserved, sub-delimiters, % : [ ]
    kSchemeClass = 64,     // alphanumeric, + - .
};

constexpr bool IsAlpha(unsigned char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
constexpr bool IsUriDigit(unsigned char c) { return c >= '0' && c <= '9'; }

constexpr bool In(std::string_view set, unsigned char c) {
    for (char member : set)
        if (static_cast<unsigned char>(member) == c) return true;
    return false;
}

constexpr std::array<uint8_t, 256> MakeClasses() {
    std::array<uint8_t, 256> classes{};
    // Braces count as sub-delimiters; parentheses belong to no class.
    constexpr std::string_view kSubDelimiters = "!$&'*+,;={}";
    for (int i = 0; i < 128; ++i) {
        const unsigned char c = static_cast<unsigned char>(i);
        const bool alnum = IsAlpha(c) || IsUriDigit(c);
        const bool unreserved = alnum || In("-._~", c);
        const bool common = unreserved || In(kSubDelimiters, c) || c == '%';
        uint8_t bits = 0;
        if (unreserved) bits |= kUnreserved;
        if (common || In("/:@", c)) bits |= kPathClass;
        if (common || In("/:@?", c)) bits |= kQueryClass;
        if (common || c == ':') bits |= kUserInfoClass;
        if (common || In("@:", c)) bits |= kAuthorityClass;
        if (common || In(":[]", c)) bits |= kHostClass;
        if (alnum || In("+-.", c)) bits |= kSchemeClass;
        classes[i] = bits;
    }
    return classes;
}

constexpr std::array<uint8_t, 256> kClasses = MakeClasses();

bool Has(unsigned char c, uint8_t bits) { return (kClasses[c] & bits) != 0; }

bool AllIn(std::string_view text, size_t begin, size_t end, uint8_t bits) {
    for (size_t i = begin; i < end; ++i)
        if (!Has(static_cast<unsigned char>(text[i]), bits)) return false;
    return true;
}

void LowerAscii(std::string& text) {
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
}

size_t FindAny(std::string_view text, size_t from, std::string_view set) {
    size_t found = text.find_first_of(set, from);
    return found == std::string_view::npos ? text.size() : found;
}

// Decimal digits into a port; too large a number is clamped.
int32_t ParsePort(std::string_view digits) {
    int64_t value = 0;
    for (char c : digits) {
        value = value * 10 + (c - '0');
        if (value > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
    }
    return static_cast<int32_t>(value);
}

// The scanner. Fails on the first byte that does not belong where it is;
// a NUL byte belongs nowhere.
bool Parse(std::string_view text, UriComponents& out) {
    if (text.empty()) return false;
    UriComponents parts;
    parts.path.clear();
    size_t pos = 0;

    // Scheme: only when the first ":" comes before the first "/".
    const size_t colon = text.find(':');
    const size_t slash = text.find('/');
    if (colon != std::string_view::npos && slash != std::string_view::npos && colon < slash) {
        if (!IsAlpha(static_cast<unsigned char>(text[0])) || !AllIn(text, 0, colon, kSchemeClass)) return false;
        parts.scheme.assign(text.substr(0, colon));
        pos = colon + 1;
    }

    // Authority: after "//", up to the next "/", "?", "#" or the end.
    if (text.substr(pos, 2) == "//") {
        const size_t begin = pos + 2;
        const size_t end = FindAny(text, begin, "/?#");
        if (!AllIn(text, begin, end, kAuthorityClass)) return false;
        if (end > begin) {
            // A port is the run of digits after the last ":"; a ":" with no
            // digit after it belongs to the host.
            size_t hostEnd = end;
            size_t scan = end - 1;
            while (scan > begin && IsUriDigit(static_cast<unsigned char>(text[scan]))) --scan;
            if (text[scan] == ':' && scan + 1 < end) {
                hostEnd = scan;
                parts.port = ParsePort(text.substr(scan + 1, end - scan - 1));
            }
            size_t hostBegin = begin;
            const size_t at = text.find('@', begin);
            if (at != std::string_view::npos && at < hostEnd) {
                parts.userInfo.assign(text.substr(begin, at - begin));
                hostBegin = at + 1;
            }
            if (!AllIn(text, hostBegin, hostEnd, kHostClass)) return false;
            parts.host.assign(text.substr(hostBegin, hostEnd - hostBegin));
        }
        pos = end;
    }

    // Path: up to the next "?" or "#".
    if (pos < text.size() && Has(static_cast<unsigned char>(text[pos]), kPathClass)) {
        const size_t end = FindAny(text, pos, "?#");
        if (!AllIn(text, pos, end, kPathClass)) return false;
        parts.path.assign(text.substr(pos, end - pos));
        pos = end;
    }
    if (pos < text.size() && text[pos] == '?') {
        const size_t end = FindAny(text, pos + 1, "#");
        if (!AllIn(text, pos + 1, end, kQueryClass)) return false;
        parts.query.assign(text.substr(pos + 1, end - pos - 1));
        pos = end;
    }
    if (pos < text.size() && text[pos] == '#') {
        if (!AllIn(text, pos + 1, text.size(), kQueryClass)) return false;
        parts.fragment.assign(text.substr(pos + 1));
        pos = text.size();
    }
    // Anything left is a byte no part may hold.
    if (pos != text.size()) return false;

    LowerAscii(parts.scheme);
    LowerAscii(parts.host);
    if (parts.path.empty()) parts.path.assign(1, '/');
    out = std::move(parts);
    return true;
}

// A URI that goes into the log loses its user info (it may hold a password
// or a token): the bytes before the last "@" of the authority become "***".
std::string RedactUserInfo(std::string_view text) {
    size_t slashes = text.find("//");
    while (slashes != std::string_view::npos && slashes != 0 && text[slashes - 1] != ':')
        slashes = text.find("//", slashes + 1);
    std::string result(text);
    if (slashes == std::string_view::npos) return result;
    const size_t begin = slashes + 2;
    const size_t end = FindAny(text, begin, "/?#");
    const size_t at = text.substr(begin, end - begin).rfind('@');
    if (at == std::string_view::npos || at == 0) return result;
    result.replace(begin, at, "***");
    return result;
}

bool IsEncodedFor(unsigned char c, UriComponent component) {
    switch (component) {
        case UriComponent::UserInfo:
            return c == '%' || !Has(c, kUserInfoClass);
        case UriComponent::Host:
            return c > 127;
        case UriComponent::Path:
            return c == '%' || !Has(c, kPathClass);
        case UriComponent::Query:
        case UriComponent::Fragment:
            return c == '%' || !(Has(c, kPathClass) || c == '?');
    }
    return false;
}

// A byte that is not a digit reads as 0, silently.
int HexValue(char c) {
    const int value = HexDigitValue(c);
    return value < 0 ? 0 : value;
}

// Joins two parts with exactly one separator at the seam.
std::string JoinAtSeam(const std::string& head, const std::string& tail, char separator) {
    const bool headHas = !head.empty() && head.back() == separator;
    const bool tailHas = !tail.empty() && tail.front() == separator;
    if (headHas && tailHas) return head + tail.substr(1);
    if (!headHas && !tailHas) return head + separator + tail;
    return head + tail;
}

}  // namespace

// ---- UriComponents

std::string UriComponents::ToString() {
    LowerAscii(scheme);
    LowerAscii(host);
    if (!host.empty()) {
        if (path.empty())
            path.assign(1, '/');
        else if (path.front() != '/')
            path.insert(path.begin(), '/');
    }

    std::string text;
    if (!scheme.empty()) {
        text += scheme;
        text += ':';
    }
    if (!host.empty()) {
        text += "//";
        text += host;
        if (port >= 0) {
            text += ':';
            text += std::to_string(port);
        }
    } else if (scheme == "file") {
        text += "//";
    }
    // Store links keep their exact form in the private copy.
    const bool bareMarketLink = kPrivateCopy && path == "/" && scheme == "market";
    if (!path.empty() && !bareMarketLink) text += path;
    if (!query.empty()) {
        text += '?';
        text += query;
    }
    if (!fragment.empty()) {
        text += '#';
        text += fragment;
    }
    return text;
}

Uri UriComponents::ToUri() { return Uri(ToString()); }

void UriComponents::SetUserInfo(std::string_view value, bool encode) {
    userInfo = encode ? Uri::Encode(value, UriComponent::UserInfo) : std::string(value);
}

void UriComponents::SetHost(std::string_view value, bool encode) {
    host = encode ? Uri::Encode(value, UriComponent::Host) : std::string(value);
}

void UriComponents::SetPath(std::string_view value, bool encode) {
    path = encode ? Uri::Encode(value, UriComponent::Path) : std::string(value);
}

void UriComponents::SetQuery(std::string_view value, bool encode) {
    query = encode ? Uri::Encode(value, UriComponent::Query) : std::string(value);
}

void UriComponents::AppendPath(std::string_view segment, bool encode) {
    if (segment.empty() || segment == "/") return;
    const std::string part = encode ? Uri::Encode(segment, UriComponent::Path) : std::string(segment);
    if (path.empty() || path == "/")
        path = part.front() == '/' ? part : "/" + part;
    else
        path = JoinAtSeam(path, part, '/');
}

void UriComponents::AppendQuery(std::string_view parameter, bool encode) {
    if (parameter.empty()) return;
    // Encoded as a path segment: "?" inside a parameter must not survive.
    const std::string part = encode ? Uri::Encode(parameter, UriComponent::Path) : std::string(parameter);
    query = query.empty() ? part : JoinAtSeam(query, part, '&');
}

// ---- Uri

Uri::Uri() { m_Text = m_Components.ToString(); }

Uri::Uri(const std::string& text) {
    UriComponents parts;
    if (!Parse(text, parts)) {
        LogError(kUriSourcePath, __LINE__, ZK_NS_STR "::Uri::Uri", 0, "Failed to parse URI: %s",
                 RedactUserInfo(text).c_str());
        return;
    }
    m_Text = parts.ToString();
    m_Components = std::move(parts);
}

Uri::Uri(FromComponentsTag, UriComponents components) : m_Components(std::move(components)) {
    m_Text = m_Components.ToString();
}

#if ZK_PRIVATE_COPY
Uri::Uri(const char* text) : Uri(std::string(text ? text : "")) {}

bool Uri::operator==(const Uri& other) const {
    const bool empty = m_Text.empty() || m_Text == "/";
    const bool otherEmpty = other.m_Text.empty() || other.m_Text == "/";
    if (empty || otherEmpty) return empty == otherEmpty;
    const UriComponents& a = m_Components;
    const UriComponents& b = other.m_Components;
    return a.scheme == b.scheme && Decode(a.userInfo) == Decode(b.userInfo) && Decode(a.host) == Decode(b.host) &&
           a.port == b.port && Decode(a.path) == Decode(b.path) && Decode(a.query) == Decode(b.query) &&
           Decode(a.fragment) == Decode(b.fragment);
}
#endif

bool Uri::IsValid(std::string_view text) {
    UriComponents parts;
    return Parse(text, parts);
}

Uri Uri::GetRoot() const {
    UriComponents root;
    root.scheme = m_Components.scheme;
    root.userInfo = m_Components.userInfo;
    root.host = m_Components.host;
    root.port = m_Components.port;
    return Uri(FromComponentsTag{}, std::move(root));
}

std::string Uri::Encode(std::string_view text, UriComponent component) {
    static const char kHex[] = "0123456789ABCDEF";
    std::string result;
    result.reserve(text.size());
    for (char c : text) {
        const unsigned char byte = static_cast<unsigned char>(c);
        if (IsEncodedFor(byte, component)) {
            result += '%';
            result += kHex[byte >> 4];
            result += kHex[byte & 15];
        } else {
            result += c;
        }
    }
    return result;
}

std::string Uri::Decode(std::string_view text) {
    std::string result;
    result.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            result += text[i];
            continue;
        }
        if (i + 2 >= text.size()) {
            LogError(kUriSourcePath, __LINE__, ZK_NS_STR "::Uri::Decode", 0, "Encoded URI is not valid: %s",
                     RedactUserInfo(text).c_str());
            return {};
        }
        result += static_cast<char>(HexValue(text[i + 1]) * 16 + HexValue(text[i + 2]));
        i += 2;
    }
    return result;
}

std::map<std::string, std::string> Uri::ParseQuery(std::string_view query) {
    std::map<std::string, std::string> parameters;
    size_t pos = 0;
    while (pos < query.size()) {
        size_t separator = query.find('&', pos);
        if (separator == std::string_view::npos) separator = query.find(';', pos);
        const size_t end = separator == std::string_view::npos ? query.size() : separator;
        const std::string_view parameter = query.substr(pos, end - pos);
        const size_t equals = parameter.find('=');
        if (equals != std::string_view::npos)
            parameters[std::string(parameter.substr(0, equals))] = std::string(parameter.substr(equals + 1));
        if (separator == std::string_view::npos) break;
        pos = separator + 1;
    }
    return parameters;
}

}  // namespace ZK_NS

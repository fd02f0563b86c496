#pragma once
// Parsed resource identifiers. A URI is scanned once into its components by
// a small hand-written scanner, normalised, and kept both as components and
// as its normalised text. Components hold exactly the bytes of the text:
// percent-escapes stay as written and nothing is decoded while parsing.

#include "ZarnelKernel/Source/Platform/KernelCopy.h"

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

namespace ZK_NS {

// What Uri::Encode prepares a text for.
enum class UriComponent : int {
    UserInfo = 0,
    Host = 1,
    Path = 2,
    Query = 3,
    Fragment = 4,
};

class Uri;

struct UriComponents {
    std::string scheme;    // lower case
    std::string userInfo;  // the text before "@" in the authority
    std::string host;      // lower case
    int32_t port = -1;     // -1: the text names no port
    std::string path = "/";
    std::string query;     // without the leading "?"
    std::string fragment;  // without the leading "#"

    // Normalises the record in place (lower-case scheme and host; with a
    // host, a path that starts with "/") and returns its text. The user info
    // is never written into the text.
    std::string ToString();
    // A URI parsed from ToString's text.
    Uri ToUri();

    // Store the value, percent-encoded first for its component when asked.
    void SetUserInfo(std::string_view value, bool encode);
    void SetHost(std::string_view value, bool encode);
    void SetPath(std::string_view value, bool encode);
    void SetQuery(std::string_view value, bool encode);

    // Joins a segment to the path with exactly one "/" at the seam; an empty
    // segment or "/" changes nothing.
    void AppendPath(std::string_view segment, bool encode);
    // Joins a parameter ("key=value") to the query with exactly one "&" at
    // the seam; the parameter is encoded as a path segment when asked.
    void AppendQuery(std::string_view parameter, bool encode);
};

class Uri {
public:
    // The text "/" with default components.
    Uri();
    // Parses the text. A text that does not parse is logged and leaves an
    // empty text with default components.
    explicit Uri(const std::string& text);
#if ZK_PRIVATE_COPY
    explicit Uri(const char* text);
    // Part by part, with the text parts compared after decoding; the texts
    // "" and "/" both count as the empty URI.
    bool operator==(const Uri& other) const;
#endif

    // Whether the text parses; logs nothing.
    static bool IsValid(std::string_view text);
    // Scheme, user info, host and port of this URI with the path "/".
    Uri GetRoot() const;

    // Percent-encodes every byte the component may not hold as it is ("%"
    // included, so encoded text is encoded again).
    static std::string Encode(std::string_view text, UriComponent component);
    // Percent-decodes; a truncated escape is logged and gives an empty text,
    // a bad hexadecimal digit counts as 0. "+" stays "+".
    static std::string Decode(std::string_view text);
    // Parameters of a query split at "&" (or ";" where no "&" is left) and
    // at the first "="; keys and values stay encoded, later keys win.
    static std::map<std::string, std::string> ParseQuery(std::string_view query);

    // The normalised text; empty for a text that did not parse.
    const std::string& ToString() const { return m_Text; }
    const UriComponents& GetComponents() const { return m_Components; }

private:
    friend struct UriComponents;
    struct FromComponentsTag {};
    Uri(FromComponentsTag, UriComponents components);

    std::string m_Text;
    UriComponents m_Components;
};

}  // namespace ZK_NS

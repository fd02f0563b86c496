// URIs: parsing, text building, encoding, decoding, query parameters and
// appending. The same tables run against both kernel copies; the few rows
// where the copies differ carry both answers.

#include "Tests/Support/LogCapture.h"
#include "ZarnelKernel/Source/Network/Uri.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

using ZK_NS::Uri;
using ZK_NS::UriComponent;
using ZK_NS::UriComponents;
using ZK_NS::TestSupport::LogCapture;

constexpr bool kPrivate = ZK_NS::kPrivateCopy;

struct ParseCase {
    std::string input;
    std::string scheme;
    std::string userInfo;
    std::string host;
    int port;
    std::string path;
    std::string query;
    std::string fragment;
    std::string text;
    const char* privateText;  // null: the same text in both copies
};

const ParseCase kParsed[] = {
    {"HTTP://HoSt", "http", "", "host", -1, "/", "", "", "http://host/", nullptr},
    {"http://host:8080", "http", "", "host", 8080, "/", "", "", "http://host:8080/", nullptr},
    {"http://host:/x", "http", "", "host:", -1, "/x", "", "", "http://host:/x", nullptr},
    {"http://user@host:21/a?b#c", "http", "user", "host", 21, "/a", "b", "c", "http://host:21/a?b#c", nullptr},
    {"https://user:p%40ss@Example.ORG/Path", "https", "user:p%40ss", "example.org", -1, "/Path", "", "",
     "https://example.org/Path", nullptr},
    {"file:/c/x", "file", "", "", -1, "/c/x", "", "", "file:///c/x", nullptr},
    {"abc", "", "", "", -1, "abc", "", "", "abc", nullptr},
    {"a:b/c", "a", "", "", -1, "b/c", "", "", "a:b/c", nullptr},
    {"x:y", "", "", "", -1, "x:y", "", "", "x:y", nullptr},
    {"tel:123", "", "", "", -1, "tel:123", "", "", "tel:123", nullptr},
    {"mailto:someone@example.com", "", "", "", -1, "mailto:someone@example.com", "", "", "mailto:someone@example.com",
     nullptr},
    {"svn+ssh://h/r", "svn+ssh", "", "h", -1, "/r", "", "", "svn+ssh://h/r", nullptr},
    {"a{b}", "", "", "", -1, "a{b}", "", "", "a{b}", nullptr},
    {"//host/p", "", "", "host", -1, "/p", "", "", "//host/p", nullptr},
    {"/only/path?q=1#f", "", "", "", -1, "/only/path", "q=1", "f", "/only/path?q=1#f", nullptr},
    {"?q", "", "", "", -1, "/", "q", "", "/?q", nullptr},
    {"http://h/a?b?c#d?e", "http", "", "h", -1, "/a", "b?c", "d?e", "http://h/a?b?c#d?e", nullptr},
    {"http://a%20b/%7e", "http", "", "a%20b", -1, "/%7e", "", "", "http://a%20b/%7e", nullptr},
    {"http://host:99999999999/", "http", "", "host", 2147483647, "/", "", "", "http://host:2147483647/", nullptr},
    {"http://h?x", "http", "", "h", -1, "/", "x", "", "http://h/?x", nullptr},
    {"market://details?id=x", "market", "", "details", -1, "/", "id=x", "", "market://details/?id=x",
     "market://details?id=x"},
    {"market://details/apps?id=x", "market", "", "details", -1, "/apps", "id=x", "", "market://details/apps?id=x",
     nullptr},
};

const std::string kUnparsable[] = {
    "",
    "http://host/a b",
    "http://host/(x)",
    "http://host/\xC3\xA9",
    "1http://host/",
    "ht_tp://host/",
    ":/x",
    "http://h o/",
    "http://h/a|b",
    "http://h/a\\b",
    "http://h/p#a#b",
    "http://h/p?a b",
    "http://h/p#a b",
    std::string("http://h/p\0x", 12),
};

void ExpectComponents(const UriComponents& c, const ParseCase& expected) {
    EXPECT_EQ(c.scheme, expected.scheme);
    EXPECT_EQ(c.userInfo, expected.userInfo);
    EXPECT_EQ(c.host, expected.host);
    EXPECT_EQ(c.port, expected.port);
    EXPECT_EQ(c.path, expected.path);
    EXPECT_EQ(c.query, expected.query);
    EXPECT_EQ(c.fragment, expected.fragment);
}

void ExpectDefaultComponents(const UriComponents& c) {
    ExpectComponents(c, {"", "", "", "", -1, "/", "", "", "", nullptr});
}

TEST(Uri, ParsesIntoComponentsAndNormalisedText) {
    for (const ParseCase& c : kParsed) {
        SCOPED_TRACE(c.input);
        LogCapture log;
        const Uri uri(c.input);
        ExpectComponents(uri.GetComponents(), c);
        EXPECT_EQ(uri.ToString(), kPrivate && c.privateText ? std::string(c.privateText) : c.text);
        EXPECT_TRUE(Uri::IsValid(c.input));
        EXPECT_TRUE(log.Entries().empty());
        // The text is stable: parsing it again gives the same text.
        EXPECT_EQ(Uri(uri.ToString()).ToString(), uri.ToString());
    }
}

TEST(Uri, UnparsableTextIsLoggedAndLeavesAnEmptyUri) {
    for (const std::string& input : kUnparsable) {
        SCOPED_TRACE(input);
        EXPECT_FALSE(Uri::IsValid(input));  // silently
        LogCapture log;
        const Uri uri(input);
        EXPECT_EQ(uri.ToString(), "");
        ExpectDefaultComponents(uri.GetComponents());
        const std::vector<ZK_NS::TestSupport::CapturedLogEntry> entries = log.Entries();
        ASSERT_EQ(entries.size(), 1u);
        EXPECT_EQ(entries[0].kind, 'e');
        EXPECT_EQ(entries[0].message, "Failed to parse URI: " + std::string(input.c_str()));
    }
}

TEST(Uri, LoggedUriLosesItsUserInfo) {
    struct Case {
        std::string input;
        std::string logged;
    };
    const Case cases[] = {
        {"http://user:secret@host/a b", "Failed to parse URI: http://***@host/a b"},
        {"http://to@ken:pw@host/(x)", "Failed to parse URI: http://***@host/(x)"},
        {"//user:pw@host/a b", "Failed to parse URI: //***@host/a b"},
        {"ftp://us er:pw@host/", "Failed to parse URI: ftp://***@host/"},
        {"http://a@b@c/", "Failed to parse URI: http://***@c/"},
        {"http://host/a b@c", "Failed to parse URI: http://host/a b@c"},
        {"http://@host/a b", "Failed to parse URI: http://@host/a b"},
        {"not a uri", "Failed to parse URI: not a uri"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.input);
        LogCapture log;
        const Uri uri(c.input);
        EXPECT_EQ(log.Messages('e'), std::vector<std::string>{c.logged});
    }
    LogCapture log;
    EXPECT_EQ(Uri::Decode("http://user:pw@host/%4"), "");
    EXPECT_EQ(log.Messages('e'), std::vector<std::string>{"Encoded URI is not valid: http://***@host/%4"});
}

TEST(Uri, DefaultAndCopiedUris) {
    const Uri empty;
    EXPECT_EQ(empty.ToString(), "/");
    ExpectComponents(empty.GetComponents(), {"", "", "", "", -1, "/", "", "", "", nullptr});

    const Uri source("http://u@h:1/p?q#f");
    Uri copy(source);
    EXPECT_EQ(copy.ToString(), source.ToString());
    ExpectComponents(copy.GetComponents(), {"", "http", "u", "h", 1, "/p", "q", "f", "", nullptr});
    Uri assigned;
    assigned = source;
    EXPECT_EQ(assigned.ToString(), "http://h:1/p?q#f");
    ExpectComponents(assigned.GetComponents(), {"", "http", "u", "h", 1, "/p", "q", "f", "", nullptr});
}

TEST(Uri, RootKeepsSchemeUserInfoHostAndPort) {
    const Uri root = Uri("http://user@Host:21/a/b?c=1#d").GetRoot();
    EXPECT_EQ(root.ToString(), "http://host:21/");
    ExpectComponents(root.GetComponents(), {"", "http", "user", "host", 21, "/", "", "", "", nullptr});
    EXPECT_EQ(Uri("file:/c/x").GetRoot().ToString(), "file:///");
}

TEST(Uri, ComponentsBuildTheirText) {
    struct Case {
        const char* name;
        UriComponents input;
        std::string text;
        std::string pathAfter;
    };
    auto make = [](std::string scheme, std::string user, std::string host, int port, std::string path,
                   std::string query, std::string fragment) {
        UriComponents c;
        c.scheme = std::move(scheme);
        c.userInfo = std::move(user);
        c.host = std::move(host);
        c.port = port;
        c.path = std::move(path);
        c.query = std::move(query);
        c.fragment = std::move(fragment);
        return c;
    };
    const Case cases[] = {
        {"lower case and a leading slash", make("HTTP", "", "Ex.COM", -1, "x", "", ""), "http://ex.com/x", "/x"},
        {"empty path with a host", make("http", "", "h", -1, "", "", ""), "http://h/", "/"},
        {"port zero is written", make("http", "", "h", 0, "/", "", ""), "http://h:0/", "/"},
        {"user info is never written", make("http", "me:pw", "h", 8, "/a", "q", "f"), "http://h:8/a?q#f", "/a"},
        {"file without host", make("file", "", "", -1, "/c/x", "", ""), "file:///c/x", "/c/x"},
        {"no host keeps the path as it is", make("urn", "", "", -1, "isbn:1", "", ""), "urn:isbn:1", "isbn:1"},
        {"nothing but a query", make("", "", "", -1, "", "a=1", ""), "?a=1", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UriComponents components = c.input;
        EXPECT_EQ(components.ToString(), c.text);
        EXPECT_EQ(components.path, c.pathAfter);
    }
}

TEST(Uri, ToUriReparsesTheText) {
    UriComponents components;
    components.scheme = "HTTPS";
    components.userInfo = "me";
    components.host = "Host";
    components.port = 443;
    components.path = "a/b";
    const Uri uri = components.ToUri();
    EXPECT_EQ(uri.ToString(), "https://host:443/a/b");
    // The text holds no user info, so the parsed URI has none.
    ExpectComponents(uri.GetComponents(), {"", "https", "", "host", 443, "/a/b", "", "", "", nullptr});
}

TEST(Uri, EncodesForEachComponent) {
    struct Case {
        std::string input;
        UriComponent component;
        std::string expected;
    };
    const Case cases[] = {
        {"a b%", UriComponent::Path, "a%20b%25"},
        {"\xC3\xA9", UriComponent::Host, "%C3%A9"},
        {"a b%", UriComponent::Host, "a b%"},
        {"?", UriComponent::Path, "%3F"},
        {"?", UriComponent::Query, "?"},
        {"?", UriComponent::Fragment, "?"},
        {"#", UriComponent::Fragment, "%23"},
        {"%41", UriComponent::Query, "%2541"},
        {"u@x:y/z", UriComponent::UserInfo, "u%40x:y%2Fz"},
        {"a/b:c@d", UriComponent::Path, "a/b:c@d"},
        {"#[]", UriComponent::Path, "%23%5B%5D"},
        {"(){}!$&'*+,;=-._~", UriComponent::Path, "%28%29{}!$&'*+,;=-._~"},
        {std::string("\0\x7F\xFF", 3), UriComponent::Query, "%00%7F%FF"},
        {"", UriComponent::Path, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.input);
        EXPECT_EQ(Uri::Encode(c.input, c.component), c.expected);
    }
}

TEST(Uri, DecodesPercentEscapes) {
    struct Case {
        std::string input;
        std::string expected;
        bool logged;
    };
    const Case cases[] = {
        {"%4a%4A", "JJ", false},
        {"%4", "", true},
        {"%", "", true},
        {"abc%4", "", true},
        {"%zz", std::string(1, '\0'), false},
        {"a+b", "a+b", false},
        {"x%20y%2fz", "x y/z", false},
        {"%C3%A9", "\xC3\xA9", false},
        {"", "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.input);
        LogCapture log;
        EXPECT_EQ(Uri::Decode(c.input), c.expected);
        if (c.logged)
            EXPECT_EQ(log.Messages('e'), std::vector<std::string>{"Encoded URI is not valid: " + c.input});
        else
            EXPECT_TRUE(log.Entries().empty());
    }
}

TEST(Uri, SplitsQueryParameters) {
    using Map = std::map<std::string, std::string>;
    struct Case {
        std::string query;
        Map expected;
    };
    const Case cases[] = {
        {"a=1&b&=3&a=4", {{"", "3"}, {"a", "4"}}},
        {"a=1;b=2", {{"a", "1"}, {"b", "2"}}},
        {"a=1;b=2&c=3", {{"a", "1;b=2"}, {"c", "3"}}},  // ";" counts only where no "&" is left
        {"k=v=w", {{"k", "v=w"}}},
        {"x=%41+&y=", {{"x", "%41+"}, {"y", ""}}},
        {"&&a=1&", {{"a", "1"}}},
        {"", {}},
        {"novalue", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.query);
        EXPECT_EQ(Uri::ParseQuery(c.query), c.expected);
    }
}

TEST(Uri, AppendsPathSegmentsAndQueryParameters) {
    struct Case {
        bool query;  // else path
        std::string before;
        std::string appended;
        bool encode;
        std::string after;
    };
    const Case cases[] = {
        {false, "/a", "b", false, "/a/b"},       {false, "/a/", "/b", false, "/a/b"},
        {false, "/a/", "b", false, "/a/b"},      {false, "/a", "/b", false, "/a/b"},
        {false, "/", "b", false, "/b"},          {false, "/", "/b", false, "/b"},
        {false, "", "b", false, "/b"},           {false, "/a", "", false, "/a"},
        {false, "/a", "/", false, "/a"},         {false, "/a", "b c?", true, "/a/b%20c%3F"},
        {false, "/a", "b c?", false, "/a/b c?"}, {true, "", "a=1", false, "a=1"},
        {true, "a=1", "b=2", false, "a=1&b=2"},  {true, "a=1&", "&b=2", false, "a=1&b=2"},
        {true, "a=1&", "b=2", false, "a=1&b=2"}, {true, "a=1", "&b=2", false, "a=1&b=2"},
        {true, "a=1", "", false, "a=1"},         {true, "a=1", "q=x?y z", true, "a=1&q=x%3Fy%20z"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((c.query ? "query " : "path ") + c.before + " + " + c.appended);
        UriComponents components;
        if (c.query) {
            components.query = c.before;
            components.AppendQuery(c.appended, c.encode);
            EXPECT_EQ(components.query, c.after);
        } else {
            components.path = c.before;
            components.AppendPath(c.appended, c.encode);
            EXPECT_EQ(components.path, c.after);
        }
    }
}

TEST(Uri, SettersEncodeOnlyWhenAsked) {
    UriComponents components;
    components.scheme = "http";
    components.SetUserInfo("me@home", true);
    components.SetHost("h\xC3\xA9.example", true);
    components.SetPath("/a b", true);
    components.SetQuery("q=a b?#", true);
    EXPECT_EQ(components.userInfo, "me%40home");
    EXPECT_EQ(components.host, "h%C3%A9.example");
    EXPECT_EQ(components.path, "/a%20b");
    EXPECT_EQ(components.query, "q=a%20b?%23");
    EXPECT_EQ(components.ToString(), "http://h%c3%a9.example/a%20b?q=a%20b?%23");

    components.SetPath("/raw path", false);
    components.SetQuery("x y", false);
    components.SetUserInfo("a@b", false);
    components.SetHost("H", false);
    EXPECT_EQ(components.path, "/raw path");
    EXPECT_EQ(components.query, "x y");
    EXPECT_EQ(components.userInfo, "a@b");
    EXPECT_EQ(components.host, "H");
}

#if ZK_PRIVATE_COPY
TEST(Uri, EqualityComparesDecodedParts) {
    struct Case {
        const char* left;
        const char* right;
        bool equal;
    };
    const Case cases[] = {
        {"http://h/%41", "http://h/A", true},
        {"http://h/a", "HTTP://H/a", true},
        {"http://h/?q=%61", "http://h/?q=a", true},
        {"http://%68/", "http://h/", true},
        {"http://h/#x", "http://h/#y", false},
        {"http://h:80/", "http://h/", false},
        {"http://u@h/", "http://h/", false},
        {"https://h/", "http://h/", false},
        {"http://h/a", "http://h/A", false},
        {"/", "http://h/", false},
        {"/", "", true},  // both count as empty; "" does not parse
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.left) + " vs " + c.right);
        EXPECT_EQ(Uri(c.left) == Uri(c.right), c.equal);
        EXPECT_EQ(Uri(c.right) == Uri(c.left), c.equal);
    }
    EXPECT_TRUE(Uri() == Uri("/"));
    EXPECT_FALSE(Uri() == Uri("http://h/"));
}

TEST(Uri, ZeroTerminatedTextParsesLikeAString) {
    const char* text = "http://h/p?q";
    EXPECT_EQ(Uri(text).ToString(), "http://h/p?q");
    // The whole table through the zero-terminated overload, against the
    // expected text and components themselves.
    for (const ParseCase& c : kParsed) {
        SCOPED_TRACE(c.input);
        const Uri uri(c.input.c_str());
        ExpectComponents(uri.GetComponents(), c);
        EXPECT_EQ(uri.ToString(), kPrivate && c.privateText ? std::string(c.privateText) : c.text);
    }
    // Text after a zero byte is not part of a zero-terminated text.
    EXPECT_EQ(Uri(std::string("http://h/p\0x", 12).c_str()).ToString(), "http://h/p");
    LogCapture log;
    const Uri none(static_cast<const char*>(nullptr));
    EXPECT_EQ(none.ToString(), "");
    EXPECT_EQ(log.Messages('e'), std::vector<std::string>{"Failed to parse URI: "});
}
#endif

}  // namespace

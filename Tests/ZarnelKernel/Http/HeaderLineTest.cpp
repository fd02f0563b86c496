// Response header lines as libcurl hands them over, line end included.

#include "ZarnelKernel/Source/Network/HttpRequest/Impl/HeaderLine.h"

#include <gtest/gtest.h>

namespace {

using zk::HeaderMap;
using zk::HttpRequestImpl::ApplyHeaderLine;

TEST(HeaderLine, LinesBecomeStatusAndEntries) {
    struct Case {
        const char* line;
        int code;            // status code afterwards (starts at -1)
        const char* reason;  // reason afterwards (starts as "before")
        const char* key;     // the entry the line makes, or null
        const char* value;
    };
    const Case cases[] = {
        {"HTTP/1.1 404 Not Found\r\n", 404, "Not", "HTTP/1.1 404 Not Found", ""},
        {"HTTP/1.1 200 OK\n", 200, "OK", "HTTP/1.1 200 OK", ""},
        {"HTTP/2 204\r\n", 204, "", "HTTP/2 204", ""},
        {"HTTP/1.0\r\n", -1, "", "HTTP/1.0", ""},
        {"Content-Length: 10\r\n", -1, "before", "Content-Length", "10"},
        {"Content-Length: 10\n", -1, "before", "Content-Length", "10"},
        {"Name:value\r\n", -1, "before", "Name", "value"},
        {"Name: \t spaced out \r\n", -1, "before", "Name", "spaced out"},
        {"X-Colon: a:b\r\n", -1, "before", "X-Colon", "a:b"},
        {"X-Flag\r\n", -1, "before", "X-Flag", ""},
        {"X:\r\n", -1, "before", "X", ""},
        {"\r\n", -1, "before", nullptr, nullptr},
        {"\n", -1, "before", nullptr, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        int code = -1;
        std::string reason = "before";
        HeaderMap headers;
        ApplyHeaderLine(c.line, code, reason, headers);
        EXPECT_EQ(code, c.code);
        EXPECT_EQ(reason, c.reason);
        if (!c.key) {
            EXPECT_TRUE(headers.empty());
            continue;
        }
        ASSERT_EQ(headers.size(), 1u);
        EXPECT_EQ(headers.begin()->first, c.key);
        EXPECT_EQ(headers.begin()->second, c.value);
    }
}

TEST(HeaderLine, LaterLinesReplaceEarlierOnesWhateverTheCase) {
    int code = 0;
    std::string reason;
    HeaderMap headers;
    ApplyHeaderLine("HTTP/1.1 302 Found\r\n", code, reason, headers);
    ApplyHeaderLine("accept-encoding: gzip\r\n", code, reason, headers);
    ApplyHeaderLine("HTTP/1.1 200 OK\r\n", code, reason, headers);
    ApplyHeaderLine("Accept-Encoding: deflate\r\n", code, reason, headers);
    EXPECT_EQ(code, 200);
    EXPECT_EQ(reason, "OK");
    EXPECT_EQ(headers.size(), 2u);  // the last status line and one encoding entry
    EXPECT_EQ(headers.at("ACCEPT-ENCODING"), "deflate");
}

// Each status line starts a new response (a redirect hop, an interim
// answer): headers of the earlier one, such as its content encoding, must not
// change how the final body is read.
TEST(HeaderLine, EachStatusLineStartsANewHeaderMap) {
    int code = 0;
    std::string reason;
    HeaderMap headers;
    for (const char* line : {"HTTP/1.1 301 Moved\r\n", "Content-Encoding: gzip\r\n", "Location: /next\r\n", "\r\n",
                             "HTTP/1.1 100 Continue\r\n", "X-Interim: 1\r\n", "\r\n", "HTTP/1.1 200 OK\r\n",
                             "Content-Length: 5\r\n", "\r\n"})
        ApplyHeaderLine(line, code, reason, headers);
    EXPECT_EQ(code, 200);
    EXPECT_EQ(headers.count("Content-Encoding"), 0u);
    EXPECT_EQ(headers.count("Location"), 0u);
    EXPECT_EQ(headers.count("X-Interim"), 0u);
    EXPECT_EQ(headers.count("HTTP/1.1 301 Moved"), 0u);
    EXPECT_EQ(headers.at("Content-Length"), "5");
    EXPECT_EQ(headers.size(), 2u);
}

}  // namespace

// Local paths become file URLs; URLs with a scheme stay as they are.

#include "GameApp/Source/Web/WebPageUrl.h"
#include "Tests/Support/LogCapture.h"

#include <gtest/gtest.h>

namespace {

TEST(WebPageUrl, LocalPathsBecomeEncodedFileUrls) {
    struct Case {
        const char* url;
        const char* prepared;
    };
    const Case cases[] = {
        {"C:\\docs\\page 1.html", "file://C:/docs/page%201.html"},
        {"/home/player/a b.html", "file:///home/player/a%20b.html"},
        {"page.html?x=1&y=[2]#top", "file://page.html?x=1&y=[2]#top"},
        {"caf\xC3\xA9 %20.html", "file://caf%C3%A9%20%2520.html"},
        {"a\"b<c>d{e}f|g^h`i", "file://a%22b%3Cc%3Ed%7Be%7Df%7Cg%5Eh%60i"},
        {"https://example.com/a b\\c", "https://example.com/a b\\c"},
        {"mailto:someone@example.com", "file://mailto:someone@example.com"},
    };
    for (const Case& c : cases) EXPECT_EQ(PrepareWebPageUrl(c.url), c.prepared) << c.url;
}

TEST(WebPageUrl, ParsedNavigationsAndTheOnesThatDoNotParse) {
    zk::TestSupport::LogCapture log;
    zk::Uri uri;
    ASSERT_TRUE(ParseWebPageUrl("C:\\docs\\page 1.html", uri));
    EXPECT_EQ(uri.GetComponents().scheme, "file");
    EXPECT_EQ(uri.ToString(), "file://c:/docs/page%201.html");
    ASSERT_TRUE(ParseWebPageUrl("https://Example.com/a?b=c", uri));
    EXPECT_EQ(uri.ToString(), "https://example.com/a?b=c");
    EXPECT_TRUE(log.Messages('e').empty());

    const zk::Uri before = uri;
    EXPECT_FALSE(ParseWebPageUrl("http://exa mple.com:port/", uri));
    EXPECT_EQ(uri.ToString(), before.ToString()) << "left as it was";
    EXPECT_TRUE(log.Has('e', "WebPage: Failed to parse URI \"http://exa mple.com:port/\"."));
}

}  // namespace

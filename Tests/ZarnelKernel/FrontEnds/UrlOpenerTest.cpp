// Links reach the desktop's opener as one argument, never through a shell;
// only web and mail links are opened; the host's window is minimised only
// when the opener started.

#include "Tests/Support/FakeOpener.h"
#include "Tests/ZarnelKernel/Paths/Sandbox.h"
#include "Tests/ZarnelKernel/Support/TestHost.h"
#include "ZarnelKernel/Source/Platform/FrontEnds.h"
#include "ZarnelKernel/Source/Platform/UrlOpener.h"

#include <SDL.h>
#include <fcntl.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>

using ZarnelTest::FakeOpener;

namespace {

using Arguments = std::vector<std::string>;

// Counts how often the kernel asked for the window it would minimise.
class WindowHost : public ZarnelTest::TestHost {
public:
    std::atomic<int> windowRequests{0};
    void* GetWindowHandle() override {
        ++windowRequests;
        return windowHandle;
    }
};

bool AnyMessageContains(const std::vector<ZarnelTest::CapturedLogEntry>& entries, const std::string& text) {
    return std::any_of(entries.begin(), entries.end(), [&](const ZarnelTest::CapturedLogEntry& e) {
        return e.message.find(text) != std::string::npos;
    });
}

}  // namespace

TEST(OpenUrl, TheWholeLinkArrivesAsTheOpenersOnlyArgument) {
    FakeOpener opener;
    // Spaces, ";", quotes and shell syntax mean nothing to an argument vector.
    const std::vector<std::string> links = {
        "https://example.com/a b;c?q=1&r=2",
        "http://example.com/x'y\"z$(touch pwned)`id`|cat",
        "mailto:someone@example.com?subject=Hello%20there",
        "HTTPS://EXAMPLE.COM/Upper",
    };
    for (const std::string& link : links) EXPECT_TRUE(zk::OpenUrl(link)) << link;

    EXPECT_EQ(opener.SortedCalls(links.size()), ZarnelTest::FakeOpener::OneRunEach(links));
    // Every opener process was waited for: none is left, not even a zombie.
    EXPECT_TRUE(ZarnelTest::WaitUntilNoChildren());
}

TEST(OpenUrl, TheOpenerInheritsNoneOfTheGamesDescriptors) {
    FakeOpener opener;
    // A descriptor opened without close-on-exec, as a library might.
    const int inheritable = open("/dev/null", O_RDONLY);
    ASSERT_GE(inheritable, 3);
    EXPECT_TRUE(zk::OpenUrl("https://example.com/"));
    ASSERT_EQ(opener.WaitForCalls(1).size(), 1u);
    const std::vector<std::vector<int>> lists = opener.DescriptorLists();
    ASSERT_EQ(lists.size(), 1u);
    for (int fd : {0, 1, 2}) EXPECT_NE(std::find(lists[0].begin(), lists[0].end(), fd), lists[0].end()) << fd;
    EXPECT_EQ(std::find(lists[0].begin(), lists[0].end(), inheritable), lists[0].end());
    close(inheritable);
    EXPECT_TRUE(ZarnelTest::WaitUntilNoChildren());
}

TEST(OpenUrl, OtherSchemesAreRefusedAndLoggedWithoutTheirQuery) {
    FakeOpener opener;
    ZarnelTest::LogCapture log;
    struct Case {
        const char* url;
        const char* logged;  // what the log line shows of it
    };
    const Case refused[] = {
        {"file:///etc/passwd", "file:///etc/passwd"},
        {"file:///home/player/notes.txt?token=secret#part", "file:///home/player/notes.txt"},
        {"javascript:alert(1)", "javascript:alert(1)"},
        {"ftp://example.com/file", "ftp://example.com/file"},
        {"steam://run/12345", "steam://run/12345"},
        {"smb://server/share", "smb://server/share"},
        {"/usr/bin/xterm", "/usr/bin/xterm"},
        {"--help", "--help"},
        {"shop/item", "shop/item"},
        {"http//example.com", "http//example.com"},
        {" https://example.com", " https://example.com"},
        {"https://example.com/\nsecond line", "https://example.com/"},
        {"https://example.com/\x7f", "https://example.com/"},
    };
    for (const Case& c : refused) {
        SCOPED_TRACE(c.url);
        const size_t before = log.Entries().size();
        EXPECT_FALSE(zk::OpenUrl(c.url));
        std::vector<ZarnelTest::CapturedLogEntry> entries = log.Entries();
        ASSERT_EQ(entries.size(), before + 1);
        EXPECT_EQ(entries.back().kind, 'e');
        EXPECT_NE(entries.back().message.find(std::string("\"") + c.logged), std::string::npos)
            << entries.back().message;
    }
    EXPECT_FALSE(AnyMessageContains(log.Entries(), "secret"));
    EXPECT_FALSE(AnyMessageContains(log.Entries(), "#part"));

    // One accepted link afterwards: once every opener process is gone, it is
    // the only one that ran.
    EXPECT_TRUE(zk::OpenUrl("https://example.com/ok"));
    opener.WaitForCalls(1);
    ASSERT_TRUE(ZarnelTest::WaitUntilNoChildren());
    EXPECT_EQ(opener.Calls(), (std::vector<Arguments>{{"https://example.com/ok"}}));
}

TEST(OpenUrl, TheHostWindowIsMinimisedOnlyWhenTheOpenerStarted) {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    SDL_Window* window = SDL_CreateWindow("game", 0, 0, 64, 64, SDL_WINDOW_HIDDEN);
    ASSERT_NE(window, nullptr) << SDL_GetError();
    WindowHost host;
    host.windowHandle = window;
    ZarnelTest::ScopedHost registered(&host);

    struct Case {
        bool openerInstalled;
        const char* url;
        bool opened;
    };
    const Case cases[] = {
        {true, "https://example.com/", true},
        {true, "file:///etc/passwd", false},
        {false, "https://example.com/", false},  // no opener on PATH
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.url << (c.openerInstalled ? " with" : " without") << " opener");
        FakeOpener opener(c.openerInstalled);
        ZarnelTest::LogCapture log;
        host.windowRequests = 0;
        EXPECT_EQ(zk::OpenUrl(c.url), c.opened);
        EXPECT_EQ(host.windowRequests, c.opened ? 1 : 0);
        if (!c.openerInstalled) {
            EXPECT_TRUE(AnyMessageContains(log.Entries(), "Could not start xdg-open"));
        }
        if (c.opened) opener.WaitForCalls(1);
        EXPECT_TRUE(ZarnelTest::WaitUntilNoChildren());
    }
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

TEST(UrlComponents, SchemesAndTheComponentEncoder) {
    const std::pair<const char*, const char*> schemes[] = {
        {"https://a", "https"},
        {"HTTP://a", "http"},
        {"mailto:x@y", "mailto"},
        {"svn+ssh://h", "svn+ssh"},
        {"c:/x", "c"},
        {"1http://a", ""},
        {"/abs:x", ""},
        {"no-colon", ""},
        {"", ""},
        {"ht tp://a", ""},
    };
    for (const auto& [url, scheme] : schemes) EXPECT_EQ(zk::Internal::UrlScheme(url), scheme) << url;

    // Only unreserved characters (and the chosen extras) stay as they are.
    const struct {
        const char* text;
        const char* keep;
        const char* encoded;
    } encodings[] = {
        {"AZaz09-._~", "", "AZaz09-._~"},
        {"a&b=c?d#e", "", "a%26b%3Dc%3Fd%23e"},
        {"line\r\nbreak", "", "line%0D%0Abreak"},
        {"100% + /;:@,", "", "100%25%20%2B%20%2F%3B%3A%40%2C"},
        {"\xC3\xA9", "", "%C3%A9"},
        {"a@b.c,d@e.f?cc=x", "@,", "a@b.c,d@e.f%3Fcc%3Dx"},
    };
    for (const auto& e : encodings) EXPECT_EQ(zk::Internal::EncodeUrlComponent(e.text, e.keep), e.encoded) << e.text;
}

// A mail link from data reaches the mail program with its recipient, subject
// and body only: some programs honour an attachment field, and other fields
// (copies, headers) are not for data to set.
TEST(OpenUrl, MailLinksAreRebuiltWithRecipientSubjectAndBodyOnly) {
    FakeOpener opener;
    struct Case {
        std::string link, opened;
    };
    const std::vector<Case> cases = {
        {"mailto:a@example.com?subject=Hi&attach=/home/u/.ssh/id_rsa&body=Text",
         "mailto:a@example.com?subject=Hi&body=Text"},
        {"mailto:b@example.com?Attachment=%2Fetc%2Fpasswd&BODY=x&cc=spy@example.com&bcc=s@e.com&subject=S&body=second",
         "mailto:b@example.com?BODY=x&subject=S"},
        {"mailto:c@example.com?x-header=1#frag", "mailto:c@example.com"},
        {"MAILTO:d@example.com", "MAILTO:d@example.com"},
        {"mailto:e@example.com?body=Hello%20there&subject=", "mailto:e@example.com?body=Hello%20there&subject="},
    };
    for (const Case& c : cases) EXPECT_TRUE(zk::OpenUrl(c.link)) << c.link;
    std::vector<std::string> opened;
    for (const Case& c : cases) opened.push_back(c.opened);
    EXPECT_EQ(opener.SortedCalls(cases.size()), FakeOpener::OneRunEach(opened));
    EXPECT_TRUE(ZarnelTest::WaitUntilNoChildren());
}

// The web page where the platform has no browser page: the host offers no
// web host, and a web host made anyway tells its listener that every open
// failed; the navigation rules of a page.

#include "GameApp/Source/Web/WebControl.h"
#include "GameApp/Source/Web/WebHostImpl.h"
#include "Tests/Support/LogCapture.h"

#include "ZarnelKernel/Source/Threading/Dispatcher.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class RecordingListener : public zk::IWebHostListener {
public:
    bool ShouldOpenUrl(const std::shared_ptr<zk::IWebHost>&, const zk::Uri& uri) override {
        calls.push_back("should " + uri.ToString());
        return answer;
    }
    void OnOpenStarted(const std::shared_ptr<zk::IWebHost>& host) override { Add("started", host); }
    void OnOpenFinished(const std::shared_ptr<zk::IWebHost>& host) override { Add("finished", host); }
    void OnOpenFailed(const std::shared_ptr<zk::IWebHost>& host, const char* message) override {
        Add(std::string("failed ") + message, host);
    }
    void Add(const std::string& line, const std::shared_ptr<zk::IWebHost>& host) {
        calls.push_back(line);
        hostSeen = host.get();
    }

    bool answer = true;
    std::vector<std::string> calls;
    zk::IWebHost* hostSeen = nullptr;
};

using Lines = std::vector<std::string>;

int g_window = 0;  // stands for the game window's handle

TEST(WebHost, NoWebHostWhereThePlatformHasNoBrowser) {
    zk::TestSupport::LogCapture log;
    EXPECT_FALSE(zk::CreateWebHost(&g_window));
    EXPECT_FALSE(zk::CreateWebHost(&g_window)) << "asked again, still none";
    EXPECT_FALSE(zk::CreateWebHost(nullptr));
    EXPECT_TRUE(log.Messages('e').empty()) << "the platform's nature, not an error";
    size_t notices = 0;
    for (const std::string& line : log.Messages('m'))
        if (line == "Embedded web page not available on this platform.") ++notices;
    EXPECT_LE(notices, 1u) << "said once a process";
}

TEST(WebHost, OpensThatCannotMakeAPageEndInFailure) {
    EXPECT_FALSE(WebHostImpl::Create(nullptr)) << "a window is needed";
    std::shared_ptr<WebHostImpl> host = WebHostImpl::Create(&g_window);
    ASSERT_TRUE(host);
    auto listener = std::make_shared<RecordingListener>();
    host->SetListener(listener);
    EXPECT_EQ(host->GetListener(), listener);
    EXPECT_FALSE(host->WasOpened());

    host->SetVisible(true);
    EXPECT_FALSE(host->IsVisible()) << "no page could be made";
    host->Resize(640, 480);

    host->OpenUrl(zk::Uri("https://example.com/news"));
    EXPECT_TRUE(host->WasOpened());
    EXPECT_FALSE(host->IsVisible());
    EXPECT_EQ(listener->calls, (Lines{"started", "failed Unknown error."}));
    EXPECT_EQ(listener->hostSeen, host.get());

    listener->calls.clear();
    host->OpenContent("<p>hello</p>");
    EXPECT_TRUE(listener->calls.empty()) << "answered from the main-thread queue";
    zk::DispatchPendingEvents();
    EXPECT_EQ(listener->calls, (Lines{"started", "failed Not implemented."}));

    host->SetListener(nullptr);
    host->OpenUrl(zk::Uri("https://example.com/"));  // nobody to tell
    EXPECT_TRUE(host->WasOpened());
    host->SetVisible(false);
    EXPECT_FALSE(host->IsVisible());
}

TEST(WebHost, NavigationsAreDecidedByTheListenerOrKeptToTheWeb) {
    std::shared_ptr<WebHostImpl> host = WebHostImpl::Create(&g_window);
    ASSERT_TRUE(host);
    struct Case {
        const char* url;
        bool topLevel;
        bool allowedWithoutListener;
    };
    const Case cases[] = {
        {"https://example.com/a", true, true},       {"http://example.com/a", true, true},
        {"https://example.com/frame", false, false}, {"file:///home/player/a.html", true, false},
        {"javascript:alert(1)", true, false},        {"mailto:someone@example.com", true, false},
    };
    auto listener = std::make_shared<RecordingListener>();
    for (const Case& c : cases) {
        const zk::Uri uri(c.url);
        EXPECT_EQ(WebHostImpl::ShouldNavigate(nullptr, host, uri, c.topLevel), c.allowedWithoutListener) << c.url;
        for (bool answer : {true, false}) {
            listener->answer = answer;
            listener->calls.clear();
            EXPECT_EQ(WebHostImpl::ShouldNavigate(listener, host, uri, c.topLevel), answer) << c.url;
            EXPECT_EQ(listener->calls, Lines{"should " + uri.ToString()});
        }
    }
}

TEST(WebControl, APageCannotBeMadeNorNavigated) {
    zk::TestSupport::LogCapture log;
    WebControl page;
    EXPECT_FALSE(page.Initialize(&g_window));
    bool heard = false;
    EXPECT_FALSE(page.Navigate("https://example.com/", [&heard](bool) { heard = true; }));
    EXPECT_FALSE(heard) << "a navigation that never started is never reported";
    EXPECT_TRUE(log.Has('e', "WebPage: Failed to navigate to URI: https://example.com/"));

    // What the page reports is decided by the navigation handler, with
    // local paths as file URLs.
    std::vector<std::string> seen;
    page.SetNavigationHandler([&seen](const zk::Uri& uri, bool& cancel, bool topLevel) {
        seen.push_back(uri.ToString() + (topLevel ? " top" : " frame"));
        cancel = true;
    });
    bool cancel = false;
    page.OnBeforeNavigate("C:\\docs\\page 1.html", cancel, false);
    EXPECT_TRUE(cancel);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].substr(seen[0].size() - 6), " frame");
    cancel = false;
    page.OnBeforeNavigate("http://exa mple.com:port/", cancel, true);
    EXPECT_FALSE(cancel) << "a URL that does not parse leaves the flag";
    EXPECT_EQ(seen.size(), 1u);
    page.SetNavigationHandler(nullptr);
    page.OnBeforeNavigate("https://example.com/", cancel, true);
    EXPECT_FALSE(cancel);
}

}  // namespace

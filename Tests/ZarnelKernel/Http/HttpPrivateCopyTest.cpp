// The private kernel copy's requests: they follow redirects (within a hop
// limit, over http and https only) and read the server's time from "Date".

#include "Tests/ZarnelKernel/Http/HttpTestSupport.h"
#include "ZarnelKernel/Source/IO/MemoryStream.h"
#include "ZarnelKernel/Source/Network/HttpRequest/HttpServerTime.h"
#include "ZarnelKernel/Source/Network/HttpRequest/IHttpRequest.h"
#include "ZarnelKernel/Source/Network/HttpRequest/Impl/DownloadJob.h"

namespace ZarnelTest {
namespace {

using zkprv::CreateHttpRequest;
using zkprv::HttpRequestStatus;
using zkprv::MemoryStream;
using zkprv::Uri;

using PrivateCopyHttpTest = HttpFixture;

HttpTestResponse Redirect(const std::string& location) {
    HttpTestResponse response = HttpTestResponse::Text(302, "Found", "moved");
    response.headers.emplace_back("Location", location);
    return response;
}

TEST_F(PrivateCopyHttpTest, RedirectsAreFollowed) {
    server.Route("/moved", [this](const HttpTestRequest&) { return Redirect(server.Url("/hop")); });
    server.Route("/hop", [](const HttpTestRequest&) {
        HttpTestResponse response = Redirect("/target");
        response.headers.emplace_back("Content-Encoding", "gzip");
        return response;
    });
    server.RouteBody("/target", "target body");
    auto request = CreateHttpRequest(Uri(server.Url("/moved")));
    auto stream = MemoryStream::Create();
    ASSERT_TRUE(request->SendGet(stream, 0));
    EXPECT_EQ(request->Wait(), HttpRequestStatus::Completed);
    EXPECT_EQ(request->GetStatusCode(), 200);
    EXPECT_EQ(StreamBytes(*stream), "target body");
    EXPECT_EQ(server.RequestCount("/target"), 1u);
    // The map holds the final answer's headers only: a hop's content
    // encoding or location does not carry over.
    const auto headers = request->GetResponseHeaders();
    EXPECT_TRUE(headers.count("HTTP/1.1 200 OK"));
    EXPECT_FALSE(headers.count("HTTP/1.1 302 Found"));
    EXPECT_FALSE(headers.count("Content-Encoding"));
    EXPECT_FALSE(headers.count("Location"));
}

TEST_F(PrivateCopyHttpTest, RedirectsStopAtTheHopLimitAndAtOtherSchemes) {
    ChangeSettings([](auto& settings) { settings.maxRedirects = 3; });
    server.Route("/loop", [this](const HttpTestRequest&) { return Redirect(server.Url("/loop")); });
    server.Route("/to-file", [](const HttpTestRequest&) { return Redirect("file:///etc/hostname"); });
    struct Case {
        const char* path;
        size_t requestsOfPath;
    };
    const Case cases[] = {{"/loop", 4}, {"/to-file", 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        auto request = CreateHttpRequest(Uri(server.Url(c.path)));
        auto stream = MemoryStream::Create();
        ASSERT_TRUE(request->SendGet(stream, 0));
        EXPECT_EQ(request->Wait(), HttpRequestStatus::Failed);
        EXPECT_EQ(server.RequestCount(c.path), c.requestsOfPath);
    }
}

// No TLS server runs in the tests: the redirect rule is checked where it is
// made (the set handed to libcurl for the request's scheme), and an http
// request still follows http redirects above.
TEST(PrivateCopyRedirectRule, HttpsRequestsFollowHttpsRedirectsOnly) {
    EXPECT_STREQ(::ZK_NS::HttpRequestImpl::RedirectProtocolsFor("https"), "https");
    EXPECT_STREQ(::ZK_NS::HttpRequestImpl::RedirectProtocolsFor("http"), "http,https");
}

TEST_F(PrivateCopyHttpTest, ServerTimeComesFromTheDateHeader) {
    struct Case {
        const char* date;
        int64_t time;
    };
    const Case cases[] = {
        {"Sun, 06 Nov 1994 08:49:37 GMT", 784111777},
        {"Sun, 06 Nov 1994 08:49:37", 0},              // 25 bytes: too short
        {"Sun, 06 Nov 1994 08:49:37 Z", 784111777},    // the zone is not read
        {"Sun, 06 Xyz 1994 08:49:37 GMT", 789382177},  // unknown month: January of the next year
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.date);
        server.RouteBody("/time", "now", {{"Date", c.date}});
        auto request = CreateHttpRequest(Uri(server.Url("/time")));
        ASSERT_TRUE(request->SendGet(MemoryStream::Create(), 0));
        ASSERT_EQ(request->Wait(), HttpRequestStatus::Completed);
        EXPECT_EQ(request->GetServerTime(), c.time);
    }
    auto never = CreateHttpRequest(Uri(server.Url("/time")));
    EXPECT_EQ(never->GetServerTime(), 0);
    EXPECT_EQ(zkprv::ParseHttpDate("Sun, 06 Nov 19x4 08:49:37 GMT"), 0);
}

}  // namespace
}  // namespace ZarnelTest

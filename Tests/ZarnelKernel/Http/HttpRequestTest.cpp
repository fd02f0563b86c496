// HTTP requests against the real test server: downloads into streams and
// callbacks, ranges, uploads, cancellation from other threads, refusal of
// unsafe input, and how HTTP error answers are reported.

#include "Tests/ZarnelKernel/Http/HttpTestSupport.h"
#include "ZarnelKernel/Source/IO/Compression/DeflateStream.h"
#include "ZarnelKernel/Source/IO/MemoryStream.h"
#include "ZarnelKernel/Source/Network/HttpRequest/IHttpRequest.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>
#include <zlib.h>

#include <atomic>
#include <mutex>
#include <thread>

namespace ZarnelTest {
namespace {

using zk::CreateHttpRequest;
using zk::HeaderMap;
using zk::HttpRequestStatus;
using zk::IHttpRequest;
using zk::MemoryStream;
using zk::Uri;

class HttpRequestTest : public HttpFixture {
protected:
    std::unique_ptr<IHttpRequest> Request(const std::string& path, const HeaderMap& headers = {}) {
        return CreateHttpRequest(Uri(server.Url(path)), headers);
    }
};

TEST_F(HttpRequestTest, GetIntoMemoryStreamHoldsTheServedBytes) {
    struct Case {
        const char* name;
        uint64_t size;
    };
    const Case cases[] = {{"one byte", 1}, {"odd size", 100003}, {"several megabytes", 3u * 1024 * 1024 + 17}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        server.Route("/blob", [&](const HttpTestRequest&) {
            HttpTestResponse response;
            response.generatedSize = c.size;
            return response;
        });
        auto request = Request("/blob");
        auto stream = MemoryStream::Create();
        ASSERT_TRUE(request->SendGet(stream, 0));
        EXPECT_EQ(request->Wait(), HttpRequestStatus::Completed);
        EXPECT_EQ(request->GetStatusCode(), 200);
        ASSERT_EQ(stream->GetSize(), c.size);
        const std::string expected = PatternBytes(0, static_cast<size_t>(c.size));
        EXPECT_EQ(Sha1Hex(stream->GetData(), stream->GetSize()), Sha1Hex(expected.data(), expected.size()));
        EXPECT_EQ(request->GetResponseHeaders().at("content-length"), std::to_string(c.size));
    }
}

TEST_F(HttpRequestTest, EmptyBodyCompletesWithoutHeadersCallback) {
    server.RouteBody("/empty", "");
    auto request = Request("/empty");
    bool headersCalled = false;
    request->SetHeadersCallback([&](const IHttpRequest&, const HeaderMap&) { return headersCalled = true; });
    auto stream = MemoryStream::Create();
    ASSERT_TRUE(request->SendGet(stream, 0));
    EXPECT_EQ(request->Wait(), HttpRequestStatus::Completed);
    EXPECT_EQ(stream->GetSize(), 0u);
    EXPECT_FALSE(headersCalled);
    EXPECT_EQ(request->GetStatusCode(), 200);
}

TEST_F(HttpRequestTest, OffsetAsksForTheRestOfTheBody) {
    const std::string body = PatternBytes(0, 1000);
    server.Route("/ranged", [&](const HttpTestRequest& request) {
        HttpTestResponse response;
        const std::string range = request.Header("Range");
        if (range == "bytes=100-") {
            response.status = 206;
            response.reason = "Partial Content";
            response.body = body.substr(100);
            response.headers.emplace_back("Content-Range", "bytes 100-999/1000");
        } else {
            response.body = body;
        }
        return response;
    });
    auto request = Request("/ranged");
    auto stream = MemoryStream::Create();
    ASSERT_TRUE(request->SendGet(stream, 100));
    EXPECT_EQ(request->Wait(), HttpRequestStatus::Completed);
    EXPECT_EQ(request->GetStatusCode(), 206);
    EXPECT_EQ(StreamBytes(*stream), body.substr(100));
    EXPECT_EQ(server.Requests().back().Header("Range"), "bytes=100-");
}

TEST_F(HttpRequestTest, RequestHeadersAreSentWithGetButNotWithPost) {
    server.RouteBody("/echo", "ok");
    HeaderMap headers;
    headers["X-Probe"] = "first";
    headers["x-probe"] = "second";  // the same name in another case replaces the value
    ASSERT_EQ(headers.size(), 1u);

    auto get = Request("/echo", headers);
    ASSERT_TRUE(get->SendGet(MemoryStream::Create(), 0));
    ASSERT_EQ(get->Wait(), HttpRequestStatus::Completed);
    EXPECT_EQ(server.Requests().back().Header("X-Probe"), "second");

    auto post = Request("/echo", headers);
    const std::string payload = "payload";
    ASSERT_TRUE(post->SendPost(MemoryStream::Create(payload.data(), payload.size(), false, true)));
    ASSERT_EQ(post->Wait(), HttpRequestStatus::Completed);
    EXPECT_FALSE(server.Requests().back().HasHeader("X-Probe"));
}

TEST_F(HttpRequestTest, PostSendsKnownSizesWithLengthAndUnknownSizesChunked) {
    const std::string payload = PatternBytes(7, 200000);
    // The same bytes as zlib data, read back through a decoding stream that
    // cannot tell its size up front.
    uLongf packedSize = compressBound(payload.size());
    std::string packed(packedSize, '\0');
    ASSERT_EQ(compress(reinterpret_cast<Bytef*>(packed.data()), &packedSize,
                       reinterpret_cast<const Bytef*>(payload.data()), payload.size()),
              Z_OK);
    packed.resize(packedSize);

    server.Route("/upload", [&](const HttpTestRequest& request) {
        return HttpTestResponse::Text(request.body == payload ? 200 : 400, "Checked", "");
    });
    struct Case {
        const char* name;
        std::function<std::shared_ptr<zk::IStream>()> input;
        bool chunked;
    };
    const Case cases[] = {
        {"memory stream", [&] { return MemoryStream::Create(payload.data(), payload.size(), false, true); }, false},
        {"decoding stream",
         [&] {
             return zk::DeflateStream::Create(MemoryStream::Create(packed.data(), packed.size(), false, true), false);
         },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto request = Request("/upload");
        ASSERT_TRUE(request->SendPost(c.input()));
        EXPECT_EQ(request->Wait(), HttpRequestStatus::Completed);
        EXPECT_EQ(request->GetStatusCode(), 200);
        const HttpTestRequest seen = server.Requests().back();
        EXPECT_EQ(seen.method, "POST");
        EXPECT_EQ(seen.chunked, c.chunked);
        EXPECT_EQ(seen.HasHeader("Content-Length"), !c.chunked);
    }
}

TEST_F(HttpRequestTest, ErrorAnswerCompletesWithItsStatusCode) {
    server.Route("/missing", [](const HttpTestRequest&) { return HttpTestResponse::Text(404, "Not Found", "gone"); });
    auto request = Request("/missing");
    auto stream = MemoryStream::Create();
    ASSERT_TRUE(request->SendGet(stream, 0));
    EXPECT_EQ(request->Wait(), HttpRequestStatus::Completed);
    EXPECT_EQ(request->GetStatusCode(), 404);
    EXPECT_EQ(StreamBytes(*stream), "gone");
    EXPECT_TRUE(request->GetResponseHeaders().count("HTTP/1.1 404 Not Found"));
}

TEST_F(HttpRequestTest, DataCallbackTakingLessEndsTheTransfer) {
    server.Route("/long", [](const HttpTestRequest&) {
        HttpTestResponse response;
        response.generatedSize = 8u * 1024 * 1024;
        return response;
    });
    auto request = Request("/long");
    std::atomic<int> calls{0};
    std::atomic<uint64_t> received{0};
    ASSERT_TRUE(request->SendGet(
        [&](const IHttpRequest&, const uint8_t*, uint32_t count) -> uint32_t {
            received += count;
            return ++calls == 3 ? count - 1 : count;
        },
        0));
    EXPECT_EQ(request->Wait(), HttpRequestStatus::Failed);
    EXPECT_EQ(calls.load(), 3);
    EXPECT_LT(received.load(), 8u * 1024 * 1024);
}

TEST_F(HttpRequestTest, HeadersCallbackRefusingCancelsAndResetsTheResponse) {
    server.RouteBody("/refused", "body", {{"X-Kind", "refuse-me"}});
    auto request = Request("/refused");
    std::string seenKind;
    request->SetHeadersCallback([&](const IHttpRequest&, const HeaderMap& headers) {
        seenKind = headers.at("x-kind");
        return false;
    });
    std::mutex mutex;
    std::vector<HttpRequestStatus::Type> statuses;
    request->SetStatusCallback([&](const IHttpRequest&, HttpRequestStatus::Type status) {
        std::lock_guard<std::mutex> lock(mutex);
        statuses.push_back(status);
    });
    auto stream = MemoryStream::Create();
    ASSERT_TRUE(request->SendGet(stream, 0));
    EXPECT_EQ(request->Wait(), HttpRequestStatus::Cancelled);
    EXPECT_EQ(seenKind, "refuse-me");
    EXPECT_EQ(stream->GetSize(), 0u);
    EXPECT_EQ(request->GetStatusCode(), 0);
    EXPECT_TRUE(request->GetResponseHeaders().empty());
    // Wait returns as soon as the status is final; the callback may still run.
    ASSERT_TRUE(WaitUntil([&] {
        std::lock_guard<std::mutex> lock(mutex);
        return statuses.size() == 2;
    }));
    std::lock_guard<std::mutex> lock(mutex);
    EXPECT_EQ(statuses,
              (std::vector<HttpRequestStatus::Type>{HttpRequestStatus::Running, HttpRequestStatus::Cancelled}));
}

// A slow body: 2 KiB every 20 ms for about four seconds.
HttpTestResponse SlowBody(const HttpTestRequest&) {
    HttpTestResponse response;
    response.generatedSize = 400u * 1024;
    response.sliceSize = 2048;
    response.sliceDelayMs = 20;
    return response;
}

TEST_F(HttpRequestTest, ReleasingFromAnotherThreadStopsEveryCallback) {
    server.Route("/slow", SlowBody);
    enum class Release { Cancel, Destroy };
    for (Release how : {Release::Cancel, Release::Destroy}) {
        SCOPED_TRACE(how == Release::Cancel ? "cancel" : "destroy");
        auto request = Request("/slow");
        std::atomic<bool> released{false};
        std::atomic<int> lateCalls{0};
        std::atomic<int> dataCalls{0};
        request->SetStatusCallback([&](const IHttpRequest&, HttpRequestStatus::Type) {
            if (released) ++lateCalls;
        });
        ASSERT_TRUE(request->SendGet(
            [&](const IHttpRequest&, const uint8_t*, uint32_t count) -> uint32_t {
                if (released) ++lateCalls;
                ++dataCalls;
                return count;
            },
            0));
        ASSERT_TRUE(WaitUntil([&] { return dataCalls > 2; }));
        std::thread releaser([&] {
            if (how == Release::Cancel)
                request->Cancel();
            else
                request.reset();
            released = true;
        });
        releaser.join();
        if (request) {
            EXPECT_EQ(request->GetStatus(), HttpRequestStatus::Cancelled);
        }
        // The server goes on sending for seconds; nothing may reach the
        // callbacks any more, also after further passes of the worker.
        const int callsAtRelease = dataCalls.load();
        PassThroughTheWorker();
        EXPECT_EQ(lateCalls.load(), 0);
        EXPECT_EQ(dataCalls.load(), callsAtRelease);
        if (request) {
            EXPECT_EQ(request->Wait(), HttpRequestStatus::Cancelled);
        }
    }
}

TEST_F(HttpRequestTest, ReleaseWaitsForACallbackRunningOnTheWorker) {
    server.Route("/slow", SlowBody);
    enum class Release { Cancel, Destroy };
    for (Release how : {Release::Cancel, Release::Destroy}) {
        SCOPED_TRACE(how == Release::Cancel ? "cancel" : "destroy");
        auto request = Request("/slow");
        std::atomic<bool> inside{false};
        std::atomic<bool> releasing{false};
        std::atomic<bool> finished{false};
        std::atomic<int> calls{0};
        ASSERT_TRUE(request->SendGet(
            [&](const IHttpRequest& self, const uint8_t*, uint32_t count) -> uint32_t {
                if (++calls == 1) {
                    inside = true;
                    // Still inside once the release has begun; the pause only
                    // gives the release time to reach its wait.
                    WaitUntil([&] { return releasing.load(); });
                    std::this_thread::sleep_for(std::chrono::milliseconds(200));
                    // The request is still there to be asked.
                    EXPECT_EQ(self.GetUri().ToString(), server.Url("/slow"));
                    finished = true;
                }
                return count;
            },
            0));
        ASSERT_TRUE(WaitUntil([&] { return inside.load(); }));
        releasing = true;
        if (how == Release::Cancel)
            request->Cancel();
        else
            request.reset();
        EXPECT_TRUE(finished.load());
        PassThroughTheWorker();
        EXPECT_EQ(calls.load(), 1);
    }
}

TEST_F(HttpRequestTest, SecondSendWhileRunningIsRefusedAndTheFirstGoesOn) {
    server.Route("/slow", [](const HttpTestRequest&) {
        HttpTestResponse response;
        response.generatedSize = 20000;
        response.sliceSize = 2000;
        response.sliceDelayMs = 10;
        return response;
    });
    auto request = Request("/slow");
    auto first = MemoryStream::Create();
    auto second = MemoryStream::Create();
    ASSERT_TRUE(request->SendGet(first, 0));
    EXPECT_FALSE(request->SendGet(second, 0));
    EXPECT_EQ(request->GetStatus(), HttpRequestStatus::Running);
    EXPECT_EQ(request->Wait(), HttpRequestStatus::Completed);
    EXPECT_EQ(StreamBytes(*first), PatternBytes(0, 20000));
    EXPECT_EQ(second->GetSize(), 0u);
    // Once finished, the request can be started again.
    ASSERT_TRUE(request->SendGet(second, 0));
    EXPECT_EQ(request->Wait(), HttpRequestStatus::Completed);
    EXPECT_EQ(second->GetSize(), 20000u);
}

TEST_F(HttpRequestTest, WaitOnANeverStartedRequestReturnsAtOnce) {
    auto request = Request("/never");
    // Waited for on another thread: a Wait that blocked would never let it
    // finish (the bound only keeps a fault from hanging the test).
    std::atomic<bool> returned{false};
    std::atomic<int> status{-1};
    std::thread waiter([&] {
        status = request->Wait();
        returned = true;
    });
    EXPECT_TRUE(WaitUntil([&] { return returned.load(); }, std::chrono::seconds(30)));
    if (!returned) request->Cancel();
    waiter.join();
    EXPECT_EQ(status.load(), HttpRequestStatus::None);
    request->Cancel();  // no job: nothing changes
    EXPECT_EQ(request->GetStatus(), HttpRequestStatus::None);
    EXPECT_EQ(server.RequestCount(), 0u);
}

TEST_F(HttpRequestTest, UnsafeRequestsNeverReachTheNetwork) {
    LogCapture log;
    struct Case {
        const char* name;
        std::string url;
        HeaderMap headers;
        const char* message;
    };
    const Case cases[] = {
        {"file scheme", "file:///etc/hostname", {}, "unsupported scheme \"file\""},
        {"ftp scheme", "ftp://127.0.0.1:" + std::to_string(server.Port()) + "/x", {}, "unsupported scheme \"ftp\""},
        {"unparsable URI", "http://bad host/", {}, "unsupported scheme \"\""},
        {"line break in a value", server.Url("/x"), {{"X-Test", "a\r\nX-Injected: 1"}}, "contains a line break"},
        {"bare line feed in a name", server.Url("/x"), {{"X-Te\nst", "a"}}, "contains a line break"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto request = CreateHttpRequest(Uri(c.url), c.headers);
        EXPECT_FALSE(request->SendGet(MemoryStream::Create(), 0));
        EXPECT_EQ(request->GetStatus(), HttpRequestStatus::Failed);
        EXPECT_TRUE(log.Contains(c.message));
    }
    EXPECT_EQ(server.RequestCount(), 0u);
}

TEST_F(HttpRequestTest, EngineCopyDoesNotFollowRedirects) {
    server.Route("/moved", [this](const HttpTestRequest&) {
        HttpTestResponse response = HttpTestResponse::Text(302, "Found", "see elsewhere");
        response.headers.emplace_back("Location", server.Url("/target"));
        return response;
    });
    server.RouteBody("/target", "target body");
    auto request = Request("/moved");
    auto stream = MemoryStream::Create();
    ASSERT_TRUE(request->SendGet(stream, 0));
    EXPECT_EQ(request->Wait(), HttpRequestStatus::Completed);
    EXPECT_EQ(request->GetStatusCode(), 302);
    EXPECT_EQ(request->GetResponseHeaders().at("Location"), server.Url("/target"));
    EXPECT_EQ(server.RequestCount("/target"), 0u);
}

TEST_F(HttpRequestTest, StalledResponseFailsAfterTheLowSpeedTimeOut) {
    // Slower than 100 kB/s for a second ends the transfer (libcurl averages
    // the speed over a few seconds, so a threshold near zero takes longer).
    ChangeSettings([](auto& settings) {
        settings.lowSpeedBytesPerSecond = 100000;
        settings.lowSpeedTimeSeconds = 1;
    });
    server.Route("/stall", [](const HttpTestRequest&) {
        HttpTestResponse response;
        response.generatedSize = 100000;
        response.stall = true;
        response.stallAfterBytes = 1000;
        response.stallMs = 20000;
        return response;
    });
    auto request = Request("/stall");
    auto stream = MemoryStream::Create();
    const auto start = std::chrono::steady_clock::now();
    ASSERT_TRUE(request->SendGet(stream, 0));
    EXPECT_EQ(request->Wait(), HttpRequestStatus::Failed);
    // Ended by the speed floor, well before the 20 s stall is over (a wide
    // margin for loaded and sanitizer machines).
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(15));
    EXPECT_EQ(stream->GetSize(), 1000u);
}

// A server that trickles a few bytes a second is below the default speed
// floor: the request ends instead of being held for as long as the server
// likes (only the time the floor is measured over is shortened here).
TEST_F(HttpRequestTest, TrickledResponseIsBelowTheDefaultSpeedFloor) {
    ChangeSettings([](auto& settings) { settings.lowSpeedTimeSeconds = 1; });
    server.Route("/trickle", [](const HttpTestRequest&) {
        HttpTestResponse response;
        response.generatedSize = 80;  // 20 s at 4 bytes a second
        response.sliceSize = 1;
        response.sliceDelayMs = 250;
        return response;
    });
    auto request = Request("/trickle");
    auto stream = MemoryStream::Create();
    const auto start = std::chrono::steady_clock::now();
    ASSERT_TRUE(request->SendGet(stream, 0));
    EXPECT_EQ(request->Wait(), HttpRequestStatus::Failed);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(15));  // of the 20 s
    EXPECT_LT(stream->GetSize(), 80u);
}

// A response fast enough for the floor but endless still ends at the
// request's deadline.
TEST_F(HttpRequestTest, RequestEndsAtItsOverallDeadline) {
    EXPECT_GT(zk::HttpRequestImpl::GetTransferSettings().totalTimeoutMs, 0u);
    ChangeSettings([](auto& settings) { settings.totalTimeoutMs = 1500; });
    server.Route("/long", [](const HttpTestRequest&) {
        HttpTestResponse response;
        response.generatedSize = 4u * 1024 * 1024;  // 25 s at 160 kB/s
        response.sliceSize = 16 * 1024;
        response.sliceDelayMs = 100;
        return response;
    });
    auto request = Request("/long");
    auto stream = MemoryStream::Create();
    const auto start = std::chrono::steady_clock::now();
    ASSERT_TRUE(request->SendGet(stream, 0));
    EXPECT_EQ(request->Wait(), HttpRequestStatus::Failed);
    const auto took = std::chrono::steady_clock::now() - start;
    EXPECT_GE(took, std::chrono::milliseconds(1400));
    EXPECT_LT(took, std::chrono::seconds(15));  // of the 25 s the body would take
    EXPECT_GT(stream->GetSize(), 0u);
    EXPECT_LT(stream->GetSize(), 4u * 1024 * 1024);
}

TEST_F(HttpRequestTest, ConnectTimeOutEndsAnUnansweredConnection) {
    // A loopback listener that never accepts: once its queue is full, further
    // connection attempts get no answer at all.
    ChangeSettings([](auto& settings) { settings.connectTimeoutMs = 300; });
    const int listener = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    ASSERT_GE(listener, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    ASSERT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ASSERT_EQ(listen(listener, 0), 0);
    ASSERT_EQ(getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length), 0);
    std::vector<int> fillers;
    for (int i = 0; i < 4; ++i) {
        const int filler = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        connect(filler, reinterpret_cast<sockaddr*>(&address), sizeof address);
        fillers.push_back(filler);
    }
    // The queue is full once a filler's connection is established (the
    // listener's one place taken) and the others still wait for an answer.
    auto established = [&] {
        for (int filler : fillers) {
            pollfd one{filler, POLLOUT, 0};
            if (poll(&one, 1, 0) == 1 && (one.revents & POLLOUT) && !(one.revents & (POLLERR | POLLHUP))) return true;
        }
        return false;
    };
    ASSERT_TRUE(WaitUntil(established));

    LogCapture log;
    auto request = CreateHttpRequest(Uri("http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/"));
    const auto start = std::chrono::steady_clock::now();
    ASSERT_TRUE(request->SendGet(MemoryStream::Create(), 0));
    EXPECT_EQ(request->Wait(), HttpRequestStatus::Failed);
    const auto took = std::chrono::steady_clock::now() - start;
    // Ended by the time-out, not by a refusal: the attempt lasted the
    // configured 300 ms, and the worker names the time-out.
    EXPECT_GE(took, std::chrono::milliseconds(290));
    EXPECT_LT(took, std::chrono::seconds(15));
    EXPECT_TRUE(WaitUntil([&] { return log.Has('t', "DownloadHost: Job failed: Timeout was reached"); }))
        << "log: " << testing::PrintToString(log.Messages('t'));
    for (int filler : fillers) close(filler);
    close(listener);
}

TEST_F(HttpRequestTest, BodyIntoMemoryStopsAtTheCap) {
    LogCapture log;
    ChangeSettings([](auto& settings) { settings.maxMemoryBodyBytes = 64 * 1024; });
    server.Route("/huge", [](const HttpTestRequest&) {
        HttpTestResponse response;
        response.generatedSize = 4u * 1024 * 1024;
        return response;
    });
    // The query may carry a token: the log line names scheme, host and path
    // only.
    auto request = Request("/huge?token=s3cr3t");
    auto stream = MemoryStream::Create();
    ASSERT_TRUE(request->SendGet(stream, 0));
    EXPECT_EQ(request->Wait(), HttpRequestStatus::Failed);
    // At most one more segment than the cap (libcurl hands over up to 16 KiB).
    EXPECT_LE(stream->GetSize(), 64u * 1024 + 16u * 1024);
    EXPECT_TRUE(log.Contains("exceeds 65536 bytes"));
    EXPECT_TRUE(log.Contains("\"http://127.0.0.1/huge\""));
    EXPECT_FALSE(log.Contains("s3cr3t"));

    // A callback sink is the caller's business and is not capped.
    auto callbackRequest = Request("/huge");
    uint64_t received = 0;
    ASSERT_TRUE(callbackRequest->SendGet(
        [&](const IHttpRequest&, const uint8_t*, uint32_t count) {
            received += count;
            return count;
        },
        0));
    EXPECT_EQ(callbackRequest->Wait(), HttpRequestStatus::Completed);
    EXPECT_EQ(received, 4u * 1024 * 1024);
}

TEST_F(HttpRequestTest, OddHeaderFormsAreReadWithoutLosingCharacters) {
    server.Route("/odd", [](const HttpTestRequest&) {
        HttpTestResponse response;
        response.raw =
            "HTTP/1.1 200 OK\n"
            "Content-Length: 5\n"
            "X-Tight:value\r\n"
            "X-Spaced:   spaced value\r\n"
            "X-Empty:\r\n"
            "\n"
            "hello";
        return response;
    });
    auto request = Request("/odd");
    auto stream = MemoryStream::Create();
    ASSERT_TRUE(request->SendGet(stream, 0));
    ASSERT_EQ(request->Wait(), HttpRequestStatus::Completed);
    EXPECT_EQ(StreamBytes(*stream), "hello");
    EXPECT_EQ(request->GetStatusCode(), 200);
    const HeaderMap headers = request->GetResponseHeaders();
    EXPECT_EQ(headers.at("Content-Length"), "5");
    EXPECT_EQ(headers.at("X-Tight"), "value");
    EXPECT_EQ(headers.at("X-Spaced"), "spaced value");
    EXPECT_EQ(headers.at("X-Empty"), "");
}

}  // namespace
}  // namespace ZarnelTest

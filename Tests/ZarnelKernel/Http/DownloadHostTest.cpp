// The download host: one worker serves every transfer, sleeps instead of
// spinning, ends after the idle time-out and starts again on new work; jobs
// released from their own callbacks are never called again.

#include "Tests/ZarnelKernel/Http/HttpTestSupport.h"
#include "ZarnelKernel/Source/IO/MemoryStream.h"
#include "ZarnelKernel/Source/Network/HttpRequest/IHttpRequest.h"

#include <atomic>
#include <mutex>
#include <set>

namespace ZarnelTest {
namespace {

using zk::CreateHttpRequest;
using zk::HttpRequestStatus;
using zk::IHttpRequest;
using zk::MemoryStream;
using zk::Uri;
using zk::HttpRequestImpl::Job;
using zk::HttpRequestImpl::JobHandle;

using DownloadHostTest = HttpFixture;

TEST_F(DownloadHostTest, FiftyConcurrentRequestsShareTheOneWorker) {
    server.Route("/item", [](const HttpTestRequest& request) {
        HttpTestResponse response;
        response.body = "item " + request.target;
        // Slow enough that all transfers overlap.
        response.sliceSize = 4;
        response.sliceDelayMs = 20;
        return response;
    });
    constexpr int kRequests = 50;
    // A worker left by an earlier test may end on its idle time-out and a new
    // one start for these requests: at most one start.
    const uint32_t startsBefore = Host().GetWorkerStarts();
    std::mutex mutex;
    std::set<uint32_t> callbackThreads;
    std::vector<std::unique_ptr<IHttpRequest>> requests;
    std::vector<std::shared_ptr<zk::IStream>> streams;
    for (int i = 0; i < kRequests; ++i) {
        requests.push_back(CreateHttpRequest(Uri(server.Url("/item?n=" + std::to_string(i)))));
        streams.push_back(MemoryStream::Create());
        requests.back()->SetStatusCallback([&](const IHttpRequest&, HttpRequestStatus::Type status) {
            if (status != HttpRequestStatus::Completed) return;
            std::lock_guard<std::mutex> lock(mutex);
            callbackThreads.insert(zk::Thread::GetCurrentThreadId());
        });
        ASSERT_TRUE(requests.back()->SendGet(streams.back(), 0));
    }
    for (int i = 0; i < kRequests; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(requests[i]->Wait(), HttpRequestStatus::Completed);
        EXPECT_EQ(StreamBytes(*streams[i]), "item /item?n=" + std::to_string(i));
    }
    ASSERT_TRUE(WaitUntil([&] {
        std::lock_guard<std::mutex> lock(mutex);
        return !callbackThreads.empty();
    }));
    // One worker ran every callback: one thread, at most one worker start
    // meanwhile, and not this thread. (Thread ids are reused by the system,
    // so the count of starts, not an id, shows which worker it was.)
    EXPECT_LE(Host().GetWorkerStarts() - startsBefore, 1u);
    std::lock_guard<std::mutex> lock(mutex);
    EXPECT_EQ(callbackThreads.size(), 1u);
    EXPECT_EQ(callbackThreads.count(zk::Thread::GetCurrentThreadId()), 0u);
    // Served side by side, not one after another.
    EXPECT_GE(server.PeakConnections(), 10u);
}

TEST_F(DownloadHostTest, IdleWorkerEndsAndNewWorkStartsAnother) {
    ChangeSettings([](auto& settings) { settings.workerIdleTimeoutMs = 200; });
    server.RouteBody("/ping", "pong");
    auto run = [&] {
        auto request = CreateHttpRequest(Uri(server.Url("/ping")));
        auto stream = MemoryStream::Create();
        EXPECT_TRUE(request->SendGet(stream, 0));
        EXPECT_EQ(request->Wait(), HttpRequestStatus::Completed);
        EXPECT_EQ(StreamBytes(*stream), "pong");
    };
    // A worker left from an earlier test may still wait out the default
    // time-out; this request's pass makes it see the short one.
    run();
    ASSERT_TRUE(
        WaitUntil([&] { return Host().GetWorkerState() == zk::HttpRequestImpl::WorkerIdle; }, std::chrono::seconds(5)));
    const uint32_t ended = Host().GetWorkerThreadId();
    ASSERT_TRUE(WaitUntil([&] { return ThreadCpuNanoseconds(ended) < 0; }, std::chrono::seconds(5)));
    const uint32_t starts = Host().GetWorkerStarts();

    run();
    // A new worker, told by the count of starts: its thread may well get the
    // ended one's id again.
    EXPECT_EQ(Host().GetWorkerStarts(), starts + 1);
}

TEST_F(DownloadHostTest, WorkerSleepsDuringSlowTransfersAndWhileIdle) {
    // 1 KiB every 25 ms for about 1.5 s: a worker that spins would use the
    // whole of a core meanwhile.
    server.Route("/trickle", [](const HttpTestRequest&) {
        HttpTestResponse response;
        response.generatedSize = 60u * 1024;
        response.sliceSize = 1024;
        response.sliceDelayMs = 25;
        return response;
    });
    auto request = CreateHttpRequest(Uri(server.Url("/trickle")));
    std::atomic<uint32_t> received{0};
    ASSERT_TRUE(request->SendGet(
        [&](const IHttpRequest&, const uint8_t*, uint32_t count) {
            received += count;
            return count;
        },
        0));
    ASSERT_TRUE(WaitUntil([&] { return received > 0; }));
    const uint32_t worker = Host().GetWorkerThreadId();
    const int64_t cpuBefore = ThreadCpuNanoseconds(worker);
    const auto wallBefore = std::chrono::steady_clock::now();
    ASSERT_EQ(request->Wait(), HttpRequestStatus::Completed);
    const int64_t busyCpu = ThreadCpuNanoseconds(worker) - cpuBefore;
    const int64_t busyWall =
        std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now() - wallBefore).count();
    EXPECT_EQ(received.load(), 60u * 1024);
    EXPECT_GT(busyWall, 1000000000);
    // A spinning worker uses the whole wall time; a sleeping one a small part
    // of it. The bound is wide so that a loaded or sanitizer machine, where
    // each wake-up costs more, does not fail it.
    EXPECT_LT(busyCpu, busyWall / 2) << "worker used " << busyCpu << " ns of CPU in " << busyWall << " ns";

    // Idle with no transfer: the time is the behaviour here, so the worker is
    // watched for a while, against the wall time that really passed.
    const int64_t idleBefore = ThreadCpuNanoseconds(worker);
    const auto idleWallBefore = std::chrono::steady_clock::now();
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    const int64_t idleAfter = ThreadCpuNanoseconds(worker);
    const int64_t idleWall =
        std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now() - idleWallBefore).count();
    ASSERT_GE(idleAfter, 0) << "the worker ended early";
    EXPECT_LT(idleAfter - idleBefore, idleWall / 10) << "idle worker used " << idleAfter - idleBefore << " ns";
}

TEST_F(DownloadHostTest, JobReleasedByItsOwnStatusCallbackIsNeverCalledAgain) {
    server.RouteBody("/once", "once");
    auto& host = Host();
    auto stream = MemoryStream::Create();
    std::atomic<int> calls{0};
    std::atomic<int> finalCalls{0};
    auto handle = std::make_shared<JobHandle>();
    *handle =
        host.CreateJob(Uri(server.Url("/once")), {}, 0, stream, [&, handle](Job&, HttpRequestStatus::Type status) {
            ++calls;
            if (status != HttpRequestStatus::Running) {
                ++finalCalls;
                handle->Release();
            }
        });
    ASSERT_TRUE(*handle);
    ASSERT_TRUE(handle->Start());
    ASSERT_TRUE(WaitUntil([&] { return finalCalls.load() == 1; }));
    // The worker's next passes destroy the job; nothing more arrives, also
    // after another transfer has gone through the worker.
    EXPECT_TRUE(WaitUntil([&] { return host.GetActiveJobCount() == 0; }));
    PassThroughTheWorker();
    EXPECT_EQ(calls.load(), 2);
    EXPECT_EQ(finalCalls.load(), 1);
    EXPECT_EQ(StreamBytes(*stream), "once");
    // Break the cycle between the handle and its own callback.
    *handle = JobHandle();
}

TEST_F(DownloadHostTest, JobArgumentsMustNameOneSinkOrSource) {
    auto& host = Host();
    const Uri uri(server.Url("/x"));
    auto stream = MemoryStream::Create();
    // A stream and a data callback at once, or neither, is refused.
    EXPECT_FALSE(host.CreateJob(uri, {}, 0, std::shared_ptr<zk::IStream>(), nullptr));
    EXPECT_FALSE(host.CreateJob(uri, std::shared_ptr<zk::IStream>(), nullptr));
    // An empty input stream cannot be read.
    LogCapture log;
    EXPECT_FALSE(host.CreateJob(uri, MemoryStream::Create(), nullptr));
    EXPECT_TRUE(log.Contains("Failed to create download job: input stream is unreadable"));
    // Released without being started: never reaches the server.
    JobHandle unused = host.CreateJob(uri, {}, 0, stream, nullptr);
    ASSERT_TRUE(unused);
    unused.Release();
    EXPECT_FALSE(unused.Start());
    PassThroughTheWorker();
    EXPECT_EQ(server.RequestCount("/x"), 0u);
    EXPECT_EQ(server.RequestCount(), 1u);  // the pass through the worker only
}

}  // namespace
}  // namespace ZarnelTest

// HTTP transfers over loopback against the test server: throughput of the
// download host next to a plain curl_easy_perform, many small requests, the
// worker's CPU time during a slow transfer and while idle, and listing
// parsing.

#include "Tests/Support/HttpTestServer.h"
#include "ZarnelKernel/Source/IO/MemoryStream.h"
#include "ZarnelKernel/Source/Network/HttpRequest/IHttpRequest.h"
#include "ZarnelKernel/Source/Network/HttpRequest/Impl/DownloadHost.h"
#include "ZarnelKernel/Source/Network/HttpStorageListing.h"

#include <benchmark/benchmark.h>
#include <curl/curl.h>

#include <atomic>
#include <chrono>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

// The benchmarks are one executable that does not build the test tree, so
// the server's single source is compiled here.
#include "Tests/Support/HttpTestServer.cpp"

namespace {

using ZarnelTest::HttpTestRequest;
using ZarnelTest::HttpTestResponse;
using ZarnelTest::HttpTestServer;

constexpr uint64_t kLargeBody = 256ull * 1024 * 1024;
constexpr size_t kHttpBlock = 1024 * 1024;

HttpTestServer& Server() {
    static HttpTestServer* server = [] {
        auto* s = new HttpTestServer(std::chrono::minutes(30));
        const std::string block = ZarnelTest::PatternBytes(0, kHttpBlock);
        s->Route("/large", [block](const HttpTestRequest&) {
            HttpTestResponse response;
            response.body = block;
            response.bodyRepeat = static_cast<uint32_t>(kLargeBody / kHttpBlock);
            return response;
        });
        s->RouteBody("/small", "small answer");
        s->Route("/trickle", [](const HttpTestRequest&) {
            HttpTestResponse response;
            response.generatedSize = 200 * 1024;
            response.sliceSize = 1024;
            response.sliceDelayMs = 10;
            return response;
        });
        s->Start();
        return s;
    }();
    return *server;
}

int64_t ThreadCpuNanoseconds(uint32_t threadId) {
    std::ifstream stat("/proc/self/task/" + std::to_string(threadId) + "/schedstat");
    int64_t onCpu = -1;
    return (stat >> onCpu) ? onCpu : -1;
}

size_t Discard(char*, size_t size, size_t count, void* total) {
    *static_cast<uint64_t*>(total) += size * count;
    return size * count;
}

void BM_DownloadHostLargeBody(benchmark::State& state) {
    const zk::Uri uri(Server().Url("/large"));
    double transferMs = 0;
    for (auto _ : state) {
        auto request = zk::CreateHttpRequest(uri);
        uint64_t received = 0;
        // When the worker reported the end; Wait itself tests every 50 ms.
        std::atomic<int64_t> finishedAt{0};
        request->SetStatusCallback([&](const zk::IHttpRequest&, zk::HttpRequestStatus::Type status) {
            if (status == zk::HttpRequestStatus::Completed)
                finishedAt = std::chrono::steady_clock::now().time_since_epoch().count();
        });
        const auto start = std::chrono::steady_clock::now();
        request->SendGet(
            [&](const zk::IHttpRequest&, const uint8_t*, uint32_t count) {
                received += count;
                return count;
            },
            0);
        if (request->Wait() != zk::HttpRequestStatus::Completed || received != kLargeBody) {
            state.SkipWithError("download failed");
            break;
        }
        // The callback runs right after the status is stored.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (finishedAt.load() == 0 && std::chrono::steady_clock::now() < deadline) std::this_thread::yield();
        transferMs +=
            std::chrono::duration<double, std::milli>(
                std::chrono::steady_clock::time_point(std::chrono::steady_clock::duration(finishedAt.load())) - start)
                .count();
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(kLargeBody));
    state.counters["transfer_ms"] = transferMs / double(state.iterations());
}
BENCHMARK(BM_DownloadHostLargeBody)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

// Baseline: the same body through curl_easy_perform into a discarding
// callback on the calling thread.
void BM_CurlEasyLargeBody(benchmark::State& state) {
    const std::string url = Server().Url("/large");
    for (auto _ : state) {
        CURL* easy = curl_easy_init();
        uint64_t received = 0;
        curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Discard);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, &received);
        if (curl_easy_perform(easy) != CURLE_OK || received != kLargeBody) state.SkipWithError("download failed");
        curl_easy_cleanup(easy);
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(kLargeBody));
}
BENCHMARK(BM_CurlEasyLargeBody)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

// 1,000 small GETs, all started at once and served by the one worker.
void BM_DownloadHostSmallRequests(benchmark::State& state) {
    const zk::Uri uri(Server().Url("/small"));
    for (auto _ : state) {
        std::vector<std::unique_ptr<zk::IHttpRequest>> requests;
        for (int i = 0; i < 1000; ++i) {
            requests.push_back(zk::CreateHttpRequest(uri));
            requests.back()->SendGet(zk::MemoryStream::Create(), 0);
        }
        for (auto& request : requests)
            if (request->Wait() != zk::HttpRequestStatus::Completed) state.SkipWithError("request failed");
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * 1000);
}
BENCHMARK(BM_DownloadHostSmallRequests)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

// Baseline: 1,000 sequential curl_easy_perform calls on one reused handle.
void BM_CurlEasySmallRequests(benchmark::State& state) {
    const std::string url = Server().Url("/small");
    for (auto _ : state) {
        CURL* easy = curl_easy_init();
        uint64_t received = 0;
        curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Discard);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, &received);
        for (int i = 0; i < 1000; ++i)
            if (curl_easy_perform(easy) != CURLE_OK) state.SkipWithError("request failed");
        curl_easy_cleanup(easy);
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * 1000);
}
BENCHMARK(BM_CurlEasySmallRequests)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

// The worker's CPU time while a slow transfer (1 KiB every 10 ms, about two
// seconds) runs, and then while it waits with nothing to do.
void BM_WorkerCpuSlowTransferAndIdle(benchmark::State& state) {
    const zk::Uri uri(Server().Url("/trickle"));
    auto* host = zk::HttpRequestImpl::Host::GetInstance();
    double busyCpuMs = 0, busyWallMs = 0, idleCpuMs = 0, idleWallMs = 0;
    for (auto _ : state) {
        auto request = zk::CreateHttpRequest(uri);
        auto stream = zk::MemoryStream::Create();
        request->SendGet(stream, 0);
        const uint32_t worker = host->GetWorkerThreadId();
        const int64_t cpu0 = ThreadCpuNanoseconds(worker);
        const auto wall0 = std::chrono::steady_clock::now();
        if (request->Wait() != zk::HttpRequestStatus::Completed) state.SkipWithError("transfer failed");
        const int64_t cpu1 = ThreadCpuNanoseconds(worker);
        const auto wall1 = std::chrono::steady_clock::now();
        std::this_thread::sleep_for(std::chrono::seconds(1));
        const int64_t cpu2 = ThreadCpuNanoseconds(worker);
        const auto wall2 = std::chrono::steady_clock::now();
        busyCpuMs += (cpu1 - cpu0) / 1e6;
        busyWallMs += std::chrono::duration<double, std::milli>(wall1 - wall0).count();
        idleCpuMs += (cpu2 - cpu1) / 1e6;
        idleWallMs += std::chrono::duration<double, std::milli>(wall2 - wall1).count();
    }
    const double n = double(state.iterations());
    state.counters["busy_cpu_ms"] = busyCpuMs / n;
    state.counters["busy_wall_ms"] = busyWallMs / n;
    state.counters["busy_cpu_pct"] = 100.0 * busyCpuMs / busyWallMs;
    state.counters["idle_cpu_ms"] = idleCpuMs / n;
    state.counters["idle_wall_ms"] = idleWallMs / n;
}
BENCHMARK(BM_WorkerCpuSlowTransferAndIdle)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);

void BM_ListingParse100k(benchmark::State& state) {
    std::string listing;
    for (int i = 0; i < 100000; ++i)
        listing += std::to_string(i * 37) + " 2015-03-01 10:20:30 /folder" + std::to_string(i % 100) + "/file" +
                   std::to_string(i) + ".png\r\n";
    for (auto _ : state) {
        uint64_t total = 0;
        zk::ForEachListingLine(listing, [&](std::string_view line) {
            zk::HttpListingEntry entry;
            if (zk::ParseListingLine(line, entry)) total += entry.size + entry.path.size();
        });
        benchmark::DoNotOptimize(total);
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * 100000);
}
BENCHMARK(BM_ListingParse100k)->Unit(benchmark::kMillisecond);

}  // namespace

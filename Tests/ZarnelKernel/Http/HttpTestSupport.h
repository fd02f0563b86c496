#pragma once
// Helpers shared by the HTTP tests of both kernel copies: the log capture,
// bounded waiting, the worker's CPU time and transfer settings that are put
// back after each test.

#include "Tests/Support/HttpTestServer.h"
#include "Tests/Support/LogCapture.h"
#include "ZarnelKernel/Source/IO/MemoryStream.h"
#include "ZarnelKernel/Source/IO/Stream.h"
#include "ZarnelKernel/Source/Network/HttpRequest/IHttpRequest.h"
#include "ZarnelKernel/Source/Network/HttpRequest/Impl/DownloadHost.h"
#include "ZarnelKernel/Source/Network/HttpRequest/Impl/TransferSettings.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"
#include "ZarnelKernel/Source/Utilities/Sha1.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <fstream>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace ZarnelTest {

using ::ZK_NS::TestSupport::LogCapture;

// Polls the condition every 5 ms until it holds or the time runs out.
inline bool WaitUntil(const std::function<bool()>& condition,
                      std::chrono::milliseconds timeout = std::chrono::seconds(10)) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (std::chrono::steady_clock::now() < deadline) {
        if (condition()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return condition();
}

// CPU time (user and system) a thread of this process has used, from the
// scheduler's statistics; -1 when the thread is gone.
inline int64_t ThreadCpuNanoseconds(uint32_t threadId) {
    std::ifstream stat("/proc/self/task/" + std::to_string(threadId) + "/schedstat");
    int64_t onCpu = -1;
    if (!(stat >> onCpu)) return -1;
    return onCpu;
}

inline std::string Sha1Hex(const void* data, size_t size) {
    ::ZK_NS::Sha1 digest;
    digest.Update(data, size);
    digest.Final();
    return digest.HexDigest();
}

inline std::string StreamBytes(::ZK_NS::IStream& stream) {
    const uint8_t* data = stream.GetData();
    return data ? std::string(reinterpret_cast<const char*>(data), stream.GetSize()) : std::string();
}

// Starts a test server and puts the transfer settings back afterwards.
class HttpFixture : public ::testing::Test {
protected:
    void SetUp() override {
        m_SavedSettings = ::ZK_NS::HttpRequestImpl::GetTransferSettings();
        ASSERT_TRUE(server.Start());
    }
    void TearDown() override {
        server.Stop();
        ::ZK_NS::HttpRequestImpl::SetTransferSettings(m_SavedSettings);
    }

    void ChangeSettings(const std::function<void(::ZK_NS::HttpRequestImpl::TransferSettings&)>& change) {
        auto settings = ::ZK_NS::HttpRequestImpl::GetTransferSettings();
        change(settings);
        ::ZK_NS::HttpRequestImpl::SetTransferSettings(settings);
    }

    static ::ZK_NS::HttpRequestImpl::Host& Host() { return *::ZK_NS::HttpRequestImpl::Host::GetInstance(); }

    // Runs one short request through the shared worker to its end: whatever
    // the worker had to deliver before has had its passes by then. Tests use
    // it instead of sleeping before they assert that something did not happen.
    void PassThroughTheWorker() {
        server.RouteBody("/pass-through-the-worker", "passed");
        auto request = ::ZK_NS::CreateHttpRequest(::ZK_NS::Uri(server.Url("/pass-through-the-worker")));
        auto stream = ::ZK_NS::MemoryStream::Create();
        ASSERT_TRUE(request->SendGet(stream, 0));
        ASSERT_EQ(request->Wait(), ::ZK_NS::HttpRequestStatus::Completed);
        ASSERT_EQ(StreamBytes(*stream), "passed");
    }

    HttpTestServer server{std::chrono::seconds(120)};

private:
    ::ZK_NS::HttpRequestImpl::TransferSettings m_SavedSettings;
};

}  // namespace ZarnelTest

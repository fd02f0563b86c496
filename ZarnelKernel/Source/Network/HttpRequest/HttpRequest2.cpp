#include "ZarnelKernel/Source/Network/HttpRequest/HttpRequest2.h"

#include "ZarnelKernel/Source/Network/HttpRequest/HttpServerTime.h"
#include "ZarnelKernel/Source/Network/HttpRequest/HttpVocabulary.h"
#include "ZarnelKernel/Source/Network/HttpRequest/Impl/DownloadHost.h"
#include "ZarnelKernel/Source/Threading/Thread.h"

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <new>
#include <thread>
#include <vector>

namespace ZK_NS {

using HttpRequestImpl::Host;
using HttpRequestImpl::Job;
using HttpRequestImpl::JobHandle;

namespace {

// Wait tests the status this often.
constexpr uint32_t kWaitPollMs = 50;

}  // namespace

struct HttpRequest2::Link {
    std::mutex mutex;
    std::condition_variable left;
    HttpRequest2* owner = nullptr;
    // Changes with every start and cancellation; forwarders of an older
    // transfer do nothing.
    uint64_t generation = 0;
    // One entry per caller's callback running now.
    std::vector<std::thread::id> inside;

    // Under the lock: the forwarder is about to call the caller's callback.
    void Enter() { inside.push_back(std::this_thread::get_id()); }

    void Leave() {
        std::lock_guard<std::mutex> lock(mutex);
        const auto self = std::find(inside.begin(), inside.end(), std::this_thread::get_id());
        if (self != inside.end()) inside.erase(self);
        left.notify_all();
    }

    // Under the lock: waits until no other thread runs a callback (a
    // callback that cancels its own request does not wait for itself).
    void WaitForOtherThreads(std::unique_lock<std::mutex>& lock) {
        const std::thread::id self = std::this_thread::get_id();
        left.wait(lock, [&] {
            return std::all_of(inside.begin(), inside.end(), [&](std::thread::id id) { return id == self; });
        });
    }
};

HttpRequest2::HttpRequest2(const Uri& uri, const HeaderMap& headers)
    : m_Uri(uri), m_RequestHeaders(headers), m_Link(std::make_shared<Link>()) {
    m_Link->owner = this;
}

HttpRequest2::~HttpRequest2() {
    Cancel();
    std::unique_lock<std::mutex> lock(m_Link->mutex);
    m_Link->owner = nullptr;
    ++m_Link->generation;
    // A final status callback may still run on the worker.
    m_Link->WaitForOtherThreads(lock);
}

bool HttpRequest2::SendGet(const std::shared_ptr<IStream>& output, uint32_t offset) {
    return Send(SendKind::GetToStream, output, nullptr, offset);
}

bool HttpRequest2::SendGet(DataCallback callback, uint32_t offset) {
    return Send(SendKind::GetToCallback, nullptr, std::move(callback), offset);
}

bool HttpRequest2::SendPost(const std::shared_ptr<IStream>& input) { return Send(SendKind::Post, input, nullptr, 0); }

bool HttpRequest2::Send(SendKind kind, const std::shared_ptr<IStream>& stream, DataCallback callback, uint32_t offset) {
    const std::shared_ptr<Link> link = m_Link;
    uint64_t generation;
    {
        std::lock_guard<std::mutex> lock(link->mutex);
        if (m_Job || m_Sending) return false;
        m_Sending = true;
        generation = ++link->generation;
    }
    const auto refuse = [&](bool failed) {
        std::lock_guard<std::mutex> lock(link->mutex);
        m_Sending = false;
        if (failed && link->generation == generation) m_Status = HttpRequestStatus::Failed;
        return false;
    };
    Host* host = Host::GetInstance();
    if (!host) return refuse(false);

    auto status = [link, generation](Job& job, HttpRequestStatus::Type value) {
        ForwardStatus(link, generation, job, value);
    };
    JobHandle job;
    switch (kind) {
        case SendKind::GetToStream:
            job = host->CreateJob(m_Uri, m_RequestHeaders, offset, stream, status);
            break;
        case SendKind::GetToCallback:
            job = host->CreateJob(
                m_Uri, m_RequestHeaders, offset,
                [link, generation](Job&, const uint8_t* data, uint32_t count) {
                    return ForwardData(link, generation, data, count);
                },
                status);
            break;
        case SendKind::Post:
            job = host->CreateJob(m_Uri, stream, status);
            break;
    }
    if (!job) return refuse(true);
    if (kind != SendKind::Post)
        job.SetHeadersCallback(
            [link, generation](Job&, const HeaderMap& headers) { return ForwardHeaders(link, generation, headers); });

    Job* started = job.Get();
    {
        std::lock_guard<std::mutex> lock(link->mutex);
        m_Sending = false;
        m_Job = std::move(job);
        if (kind == SendKind::GetToCallback) m_DataCallback = std::make_shared<DataCallback>(std::move(callback));
    }
    // Reports Running (or Failed) through the status forwarder on this
    // thread. A job cancelled from another thread meanwhile is not started.
    if (host->StartJob(started)) return true;
    JobHandle left;
    {
        std::lock_guard<std::mutex> lock(link->mutex);
        if (m_Job.Get() == started) left = std::move(m_Job);
        if (link->generation == generation) m_Status = HttpRequestStatus::Failed;
    }
    left.Release();
    return false;
}

void HttpRequest2::Cancel() {
    JobHandle job;
    {
        std::unique_lock<std::mutex> lock(m_Link->mutex);
        if (!m_Job) return;
        ++m_Link->generation;
        job = std::move(m_Job);
        m_DataCallback.reset();
        m_Status = HttpRequestStatus::Cancelled;
        m_Link->WaitForOtherThreads(lock);
    }
    // Detached under the host lock, then released (cancelled when running).
    job.SetStatusCallback(nullptr);
    job.SetHeadersCallback(nullptr);
    job.Release();
}

void HttpRequest2::SetStatusCallback(StatusCallback callback) {
    std::lock_guard<std::mutex> lock(m_Link->mutex);
    m_StatusCallback = std::move(callback);
}

IHttpRequest::StatusCallback HttpRequest2::GetStatusCallback() const {
    std::lock_guard<std::mutex> lock(m_Link->mutex);
    return m_StatusCallback;
}

void HttpRequest2::SetHeadersCallback(HeadersCallback callback) {
    std::lock_guard<std::mutex> lock(m_Link->mutex);
    m_HeadersCallback = std::move(callback);
}

IHttpRequest::HeadersCallback HttpRequest2::GetHeadersCallback() const {
    std::lock_guard<std::mutex> lock(m_Link->mutex);
    return m_HeadersCallback;
}

HeaderMap HttpRequest2::GetResponseHeaders() const {
    std::lock_guard<std::mutex> lock(m_Link->mutex);
    return m_ResponseHeaders;
}

#if ZK_PRIVATE_COPY
int64_t HttpRequest2::GetServerTime() const {
    std::lock_guard<std::mutex> lock(m_Link->mutex);
    const auto found = m_ResponseHeaders.find(HttpHeaderNames::Date);
    return found == m_ResponseHeaders.end() ? 0 : ParseHttpDate(found->second);
}
#endif

HttpRequestStatus::Type HttpRequest2::Wait() {
    while (m_Status.load() == HttpRequestStatus::Running) Thread::Sleep(kWaitPollMs);
    return m_Status.load();
}

void HttpRequest2::ForwardStatus(const std::shared_ptr<Link>& link, uint64_t generation, Job& job,
                                 HttpRequestStatus::Type status) {
    HttpRequest2* request;
    JobHandle finished;
    StatusCallback callback;
    {
        std::lock_guard<std::mutex> lock(link->mutex);
        request = link->owner;
        if (!request || link->generation != generation) return;
        request->m_ResponseHeaders = job.GetResponseHeaders();
        request->m_StatusCode = job.GetStatusCode();
        if (status != HttpRequestStatus::Running) {
            finished = std::move(request->m_Job);
            request->m_DataCallback.reset();
        }
        // Stored last: Wait returns as soon as it sees the final status, and
        // the headers and code must be in place by then.
        request->m_Status = status;
        callback = request->m_StatusCallback;
        if (callback) link->Enter();
    }
    finished.Release();
    if (!callback) return;
    callback(*request, status);
    link->Leave();
}

bool HttpRequest2::ForwardHeaders(const std::shared_ptr<Link>& link, uint64_t generation, const HeaderMap& headers) {
    HttpRequest2* request;
    HeadersCallback callback;
    {
        std::lock_guard<std::mutex> lock(link->mutex);
        request = link->owner;
        if (!request || link->generation != generation) return false;
        request->m_ResponseHeaders = headers;
        callback = request->m_HeadersCallback;
        if (!callback) return true;
        link->Enter();
    }
    const bool goOn = callback(*request, headers);
    link->Leave();
    return goOn;
}

uint32_t HttpRequest2::ForwardData(const std::shared_ptr<Link>& link, uint64_t generation, const uint8_t* data,
                                   uint32_t count) {
    HttpRequest2* request;
    std::shared_ptr<DataCallback> callback;
    {
        std::lock_guard<std::mutex> lock(link->mutex);
        request = link->owner;
        if (!request || link->generation != generation) return 0;
        callback = request->m_DataCallback;
        if (!callback || !*callback) return 0;
        link->Enter();
    }
    const uint32_t consumed = (*callback)(*request, data, count);
    link->Leave();
    return consumed;
}

std::unique_ptr<IHttpRequest> CreateHttpRequest(const Uri& uri) {
    return std::unique_ptr<IHttpRequest>(new (std::nothrow) HttpRequest2(uri, HeaderMap()));
}

#if !ZK_PRIVATE_COPY
std::unique_ptr<IHttpRequest> CreateHttpRequest(const Uri& uri, const HeaderMap& headers) {
    return std::unique_ptr<IHttpRequest>(new (std::nothrow) HttpRequest2(uri, headers));
}
#endif

}  // namespace ZK_NS

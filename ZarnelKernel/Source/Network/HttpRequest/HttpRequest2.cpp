#include "ZarnelKernel/Source/Network/HttpRequest/HttpRequest2.h"

#include "ZarnelKernel/Source/Network/HttpRequest/HttpServerTime.h"
#include "ZarnelKernel/Source/Network/HttpRequest/HttpVocabulary.h"
#include "ZarnelKernel/Source/Network/HttpRequest/Impl/DownloadHost.h"
#include "ZarnelKernel/Source/Threading/Thread.h"

#include <new>

namespace ZK_NS {

using HttpRequestImpl::Host;
using HttpRequestImpl::Job;
using HttpRequestImpl::JobHandle;

namespace {

// Wait tests the status this often.
constexpr uint32_t kWaitPollMs = 50;

}  // namespace

struct HttpRequest2::Link {
    // Recursive: a callback may cancel or destroy its own request.
    Mutex mutex;
    HttpRequest2* owner = nullptr;
    // Changes with every start and cancellation; forwarders of an older
    // transfer do nothing.
    uint64_t generation = 0;
};

HttpRequest2::HttpRequest2(const Uri& uri, const HeaderMap& headers)
    : m_uri(uri), m_requestHeaders(headers), m_link(std::make_shared<Link>()) {
    m_link->owner = this;
}

HttpRequest2::~HttpRequest2() {
    Cancel();
    ScopedLock lock(m_link->mutex);
    m_link->owner = nullptr;
    ++m_link->generation;
}

bool HttpRequest2::SendGet(const std::shared_ptr<IStream>& output, uint32_t offset) {
    return Send(SendKind::GetToStream, output, nullptr, offset);
}

bool HttpRequest2::SendGet(DataCallback callback, uint32_t offset) {
    return Send(SendKind::GetToCallback, nullptr, std::move(callback), offset);
}

bool HttpRequest2::SendPost(const std::shared_ptr<IStream>& input) {
    return Send(SendKind::Post, input, nullptr, 0);
}

bool HttpRequest2::Send(SendKind kind, const std::shared_ptr<IStream>& stream, DataCallback callback,
                        uint32_t offset) {
    ScopedLock lock(m_link->mutex);
    if (m_job) return false;
    Host* host = Host::GetInstance();
    if (!host) return false;

    const uint64_t generation = ++m_link->generation;
    const std::shared_ptr<Link> link = m_link;
    auto status = [link, generation](Job& job, HttpRequestStatus::Type value) {
        ForwardStatus(link, generation, job, value);
    };
    switch (kind) {
    case SendKind::GetToStream:
        m_job = host->CreateJob(m_uri, m_requestHeaders, offset, stream, status);
        break;
    case SendKind::GetToCallback:
        m_job = host->CreateJob(
            m_uri, m_requestHeaders, offset,
            [link, generation](Job&, const uint8_t* data, uint32_t count) {
                return ForwardData(link, generation, data, count);
            },
            status);
        break;
    case SendKind::Post:
        m_job = host->CreateJob(m_uri, stream, status);
        break;
    }
    if (!m_job) {
        m_status = HttpRequestStatus::Failed;
        return false;
    }
    if (kind == SendKind::GetToCallback) m_dataCallback = std::make_shared<DataCallback>(std::move(callback));
    if (kind != SendKind::Post)
        m_job.SetHeadersCallback([link, generation](Job&, const HeaderMap& headers) {
            return ForwardHeaders(link, generation, headers);
        });
    // The status forwarder may release m_job while the job starts (a worker
    // that cannot start reports Failed at once); the job itself stays alive
    // until the worker's next pass.
    Job* job = m_job.Get();
    if (!host->StartJob(job)) {
        m_job.Release();
        m_status = HttpRequestStatus::Failed;
        return false;
    }
    return true;
}

void HttpRequest2::Cancel() {
    JobHandle job;
    {
        ScopedLock lock(m_link->mutex);
        if (!m_job) return;
        ++m_link->generation;
        job = std::move(m_job);
        m_dataCallback.reset();
        m_status = HttpRequestStatus::Cancelled;
    }
    // Detached under the host lock, then released (cancelled when running).
    job.SetStatusCallback(nullptr);
    job.SetHeadersCallback(nullptr);
    job.Release();
}

void HttpRequest2::SetStatusCallback(StatusCallback callback) {
    ScopedLock lock(m_link->mutex);
    m_statusCallback = std::move(callback);
}

IHttpRequest::StatusCallback HttpRequest2::GetStatusCallback() const {
    ScopedLock lock(m_link->mutex);
    return m_statusCallback;
}

void HttpRequest2::SetHeadersCallback(HeadersCallback callback) {
    ScopedLock lock(m_link->mutex);
    m_headersCallback = std::move(callback);
}

IHttpRequest::HeadersCallback HttpRequest2::GetHeadersCallback() const {
    ScopedLock lock(m_link->mutex);
    return m_headersCallback;
}

HeaderMap HttpRequest2::GetResponseHeaders() const {
    ScopedLock lock(m_link->mutex);
    return m_responseHeaders;
}

#if ZK_PRIVATE_COPY
int64_t HttpRequest2::GetServerTime() const {
    ScopedLock lock(m_link->mutex);
    const auto found = m_responseHeaders.find(HttpHeaderNames::Date);
    return found == m_responseHeaders.end() ? 0 : ParseHttpDate(found->second);
}
#endif

HttpRequestStatus::Type HttpRequest2::Wait() {
    while (m_status.load() == HttpRequestStatus::Running) Thread::Sleep(kWaitPollMs);
    return m_status.load();
}

void HttpRequest2::ForwardStatus(const std::shared_ptr<Link>& link, uint64_t generation, Job& job,
                                 HttpRequestStatus::Type status) {
    ScopedLock lock(link->mutex);
    HttpRequest2* request = link->owner;
    if (!request || link->generation != generation) return;
    request->m_responseHeaders = job.GetResponseHeaders();
    request->m_statusCode = job.GetStatusCode();
    if (status != HttpRequestStatus::Running) {
        request->m_job.Release();
        request->m_dataCallback.reset();
    }
    // Stored last: Wait returns as soon as it sees the final status, and the
    // headers and code must be in place by then.
    request->m_status = status;
    const StatusCallback callback = request->m_statusCallback;
    if (callback) callback(*request, status);
}

bool HttpRequest2::ForwardHeaders(const std::shared_ptr<Link>& link, uint64_t generation, const HeaderMap& headers) {
    ScopedLock lock(link->mutex);
    HttpRequest2* request = link->owner;
    if (!request || link->generation != generation) return false;
    request->m_responseHeaders = headers;
    const HeadersCallback callback = request->m_headersCallback;
    return callback ? callback(*request, headers) : true;
}

uint32_t HttpRequest2::ForwardData(const std::shared_ptr<Link>& link, uint64_t generation, const uint8_t* data,
                                   uint32_t count) {
    ScopedLock lock(link->mutex);
    HttpRequest2* request = link->owner;
    if (!request || link->generation != generation) return 0;
    const std::shared_ptr<DataCallback> callback = request->m_dataCallback;
    if (!callback || !*callback) return 0;
    return (*callback)(*request, data, count);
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

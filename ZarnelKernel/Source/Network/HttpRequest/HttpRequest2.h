#pragma once
// The request object behind IHttpRequest.
//
// The request's own callbacks given to the job (forwarders) reach it through
// a small shared record that outlives it: the record holds a pointer to the
// request (cleared by the destructor), the generation of the current
// transfer and the threads that are inside a caller's callback right now. A
// forwarder checks the pointer and the generation under the record's lock
// and only then touches the request, so a transfer that was cancelled (or a
// request that is gone) is never called back; Cancel and the destructor wait
// for callbacks already running on other threads. No lock of the record is
// held while a caller's callback runs or while the download host is called,
// so the host's lock is always taken first.

#include "ZarnelKernel/Source/Network/HttpRequest/IHttpRequest.h"
#include "ZarnelKernel/Source/Network/HttpRequest/Impl/DownloadJob.h"

#include <atomic>
#include <memory>

namespace ZK_NS {

class HttpRequest2 final : public IHttpRequest {
public:
    HttpRequest2(const Uri& uri, const HeaderMap& headers);
    ~HttpRequest2() override;
    HttpRequest2(const HttpRequest2&) = delete;
    HttpRequest2& operator=(const HttpRequest2&) = delete;

    bool SendGet(const std::shared_ptr<IStream>& output, uint32_t offset) override;
    bool SendGet(DataCallback callback, uint32_t offset) override;
    bool SendPost(const std::shared_ptr<IStream>& input) override;
    void Cancel() override;

    const Uri& GetUri() const override { return m_Uri; }
    HttpRequestStatus::Type GetStatus() const override { return m_Status.load(); }
    void SetStatusCallback(StatusCallback callback) override;
    StatusCallback GetStatusCallback() const override;
    void SetHeadersCallback(HeadersCallback callback) override;
    HeadersCallback GetHeadersCallback() const override;
    HeaderMap GetResponseHeaders() const override;
    int GetStatusCode() const override { return m_StatusCode.load(); }
#if ZK_PRIVATE_COPY
    int64_t GetServerTime() const override;
#endif
    HttpRequestStatus::Type Wait() override;

private:
    struct Link;
    enum class SendKind { GetToStream, GetToCallback, Post };

    bool Send(SendKind kind, const std::shared_ptr<IStream>& stream, DataCallback callback, uint32_t offset);

    static void ForwardStatus(const std::shared_ptr<Link>& link, uint64_t generation, HttpRequestImpl::Job& job,
                              HttpRequestStatus::Type status);
    static bool ForwardHeaders(const std::shared_ptr<Link>& link, uint64_t generation, const HeaderMap& headers);
    static uint32_t ForwardData(const std::shared_ptr<Link>& link, uint64_t generation, const uint8_t* data,
                                uint32_t count);

    HttpRequestImpl::JobHandle m_Job;
    // A Send is between its checks and storing the job.
    bool m_Sending = false;
    Uri m_Uri;
    HeaderMap m_RequestHeaders;
    std::atomic<HttpRequestStatus::Type> m_Status{HttpRequestStatus::None};
    StatusCallback m_StatusCallback;
    HeadersCallback m_HeadersCallback;
    // Shared so that a forwarder keeps the callback it runs alive even when
    // the callback itself cancels or replaces it.
    std::shared_ptr<DataCallback> m_DataCallback;
    HeaderMap m_ResponseHeaders;
    std::atomic<int> m_StatusCode{0};
    std::shared_ptr<Link> m_Link;
};

}  // namespace ZK_NS

#pragma once
// HTTP requests: fetch or send one resource over HTTP or HTTPS. A request is
// made for a URI (and optional request headers), given callbacks, and started
// in one of three ways: download into a stream, download through a data
// callback, or upload a stream with POST. The transfer runs on the download
// host's worker thread; the request forwards its events and keeps the last
// status, the HTTP status code and the response headers.
//
// An HTTP error answer (404, 500, ...) is not a transport failure: the
// transfer ends Completed and GetStatusCode tells the answer. Callers that
// need the resource itself check IsHttpSuccess(GetStatusCode()).

#include "ZarnelKernel/Source/IO/Stream.h"
#include "ZarnelKernel/Source/Network/HttpRequest/HttpTypes.h"
#include "ZarnelKernel/Source/Network/Uri.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace ZK_NS {

class IHttpRequest {
public:
    // Runs on the worker thread for Completed, Failed and a Cancelled caused
    // by the headers callback; on the starting thread for Running (and for
    // Failed when the worker cannot start).
    using StatusCallback = std::function<void(const IHttpRequest& request, HttpRequestStatus::Type status)>;
    // Called once before the first body bytes; false aborts the transfer.
    using HeadersCallback = std::function<bool(const IHttpRequest& request, const HeaderMap& headers)>;
    // Returns the bytes consumed; any other value than count aborts.
    using DataCallback = std::function<uint32_t(const IHttpRequest& request, const uint8_t* data, uint32_t count)>;

    // Cancels a running transfer as Cancel does. When it returns, no callback
    // of this request runs any more.
    virtual ~IHttpRequest() = default;

    // Downloads the body into the stream, from the byte offset on (0: all).
    virtual bool SendGet(const std::shared_ptr<IStream>& output, uint32_t offset) = 0;
    // Downloads the body through the callback, from the byte offset on.
    virtual bool SendGet(DataCallback callback, uint32_t offset) = 0;
    // Uploads the stream's bytes as the body of a POST. The request headers
    // are not sent with an upload and no headers callback is attached.
    virtual bool SendPost(const std::shared_ptr<IStream>& input) = 0;
    // Stops the transfer (when there is one) and marks the request Cancelled.
    // Safe from any thread; when it returns, no callback of the stopped
    // transfer runs any more.
    virtual void Cancel() = 0;

    virtual const Uri& GetUri() const = 0;
    virtual HttpRequestStatus::Type GetStatus() const = 0;
    virtual void SetStatusCallback(StatusCallback callback) = 0;
    virtual StatusCallback GetStatusCallback() const = 0;
    virtual void SetHeadersCallback(HeadersCallback callback) = 0;
    virtual HeadersCallback GetHeadersCallback() const = 0;
    // The response headers of the last transfer (a copy).
    virtual HeaderMap GetResponseHeaders() const = 0;
    // The HTTP status code of the last response; 0 before one arrived.
    virtual int GetStatusCode() const = 0;
#if ZK_PRIVATE_COPY
    // The response's "Date" header as seconds since 1970 (UTC); 0 when it is
    // missing or too short.
    virtual int64_t GetServerTime() const = 0;
#endif
    // Blocks while the status is Running, testing every 50 ms; returns the
    // status then.
    virtual HttpRequestStatus::Type Wait() = 0;
};

// Null only when memory runs out.
std::unique_ptr<IHttpRequest> CreateHttpRequest(const Uri& uri);
#if !ZK_PRIVATE_COPY
std::unique_ptr<IHttpRequest> CreateHttpRequest(const Uri& uri, const HeaderMap& headers);
#endif

}  // namespace ZK_NS

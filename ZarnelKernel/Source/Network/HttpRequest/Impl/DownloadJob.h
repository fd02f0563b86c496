#pragma once
// One HTTP transfer of the download host: a libcurl easy handle with the
// request's URI and headers, the body's destination (a stream or a data
// callback) or source (an upload stream), and the callbacks that report its
// progress. Jobs are created and destroyed only by the host.

#include "ZarnelKernel/Source/IO/Stream.h"
#include "ZarnelKernel/Source/Network/HttpRequest/HttpTypes.h"
#include "ZarnelKernel/Source/Network/Uri.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

typedef void CURL;
struct curl_slist;

namespace ZK_NS {
namespace HttpRequestImpl {

class Host;
class Job;

// Schemes a redirect may lead to from a request of this scheme: after an
// https request only https, so a redirect never drops the encryption.
const char* RedirectProtocolsFor(const std::string& scheme);

using JobDataCallback = std::function<uint32_t(Job& job, const uint8_t* data, uint32_t count)>;
using JobStatusCallback = std::function<void(Job& job, HttpRequestStatus::Type status)>;
using JobHeadersCallback = std::function<bool(Job& job, const HeaderMap& headers)>;

class Job {
public:
    ~Job();
    Job(const Job&) = delete;
    Job& operator=(const Job&) = delete;

    HttpRequestStatus::Type GetStatus() const { return m_Status.load(); }
    // 0 until a status line arrived.
    int GetStatusCode() const { return m_StatusCode; }
    const std::string& GetReason() const { return m_Reason; }
    const HeaderMap& GetResponseHeaders() const { return m_ResponseHeaders; }
    const Uri& GetUri() const { return m_Uri; }

private:
    friend class Host;

    explicit Job(Host& host);

    // Checks the arguments, creates the easy handle and sets its options.
    bool Initialize(const Uri& uri, const HeaderMap& headers, uint32_t offset, const std::shared_ptr<IStream>& input,
                    const std::shared_ptr<IStream>& output, JobDataCallback dataCallback,
                    JobStatusCallback statusCallback);
    bool SetOptions();
    bool BuildHeaderList();

    // Reports a new status to the status callback (nothing when unchanged).
    // Cancelled first resets the response.
    void SetStatus(HttpRequestStatus::Type status) { ChangeStatus(status, false); }
    // The end of a transfer: taken only by a job still running (a released
    // or refused job keeps its Cancelled).
    void Finish(HttpRequestStatus::Type status) { ChangeStatus(status, true); }
    void ChangeStatus(HttpRequestStatus::Type status, bool onlyWhileRunning);
    // Clears every callback and stream: nothing is called after release.
    // They are kept aside until the job is destroyed, since release may come
    // from inside one of them.
    void Detach();

    static size_t OnHeader(char* data, size_t size, size_t count, void* job);
    static size_t OnBody(char* data, size_t size, size_t count, void* job);
    static size_t OnRead(char* buffer, size_t size, size_t count, void* job);
    size_t HandleBody(const char* data, size_t bytes);

    Host& m_Host;
    CURL* m_Easy = nullptr;
    Uri m_Uri;
    HeaderMap m_RequestHeaders;
    curl_slist* m_HeaderList = nullptr;
    uint32_t m_Offset = 0;
    JobDataCallback m_DataCallback;
    std::shared_ptr<IStream> m_Input;
    std::shared_ptr<IStream> m_Output;
    JobStatusCallback m_StatusCallback;
    JobHeadersCallback m_HeadersCallback;
    std::atomic<HttpRequestStatus::Type> m_Status{HttpRequestStatus::None};
    int m_StatusCode = 0;
    std::string m_Reason;
    bool m_Delivered = false;
    HeaderMap m_ResponseHeaders;

    // Bytes written into a memory stream so far, checked against the cap.
    uint64_t m_MemoryBytes = 0;
    uint32_t m_MemoryCap = 0;
    // Handed to libcurl's multi handle (by the worker).
    bool m_Attached = false;
    // What Detach took away.
    JobDataCallback m_RetiredData;
    JobStatusCallback m_RetiredStatus;
    JobHeadersCallback m_RetiredHeaders;
    std::shared_ptr<IStream> m_RetiredInput;
    std::shared_ptr<IStream> m_RetiredOutput;
};

// The owner's grip on a job: starts it, replaces its callbacks, and gives it
// back to the host (which cancels it when still running) when dropped.
class JobHandle {
public:
    JobHandle() = default;
    JobHandle(Host* host, Job* job) : m_Host(host), m_Job(job) {}
    ~JobHandle() { Release(); }
    JobHandle(JobHandle&& other) noexcept : m_Host(other.m_Host), m_Job(other.m_Job) {
        other.m_Host = nullptr;
        other.m_Job = nullptr;
    }
    JobHandle& operator=(JobHandle&& other) noexcept;
    JobHandle(const JobHandle&) = delete;
    JobHandle& operator=(const JobHandle&) = delete;

    explicit operator bool() const { return m_Job != nullptr; }
    Job* Get() const { return m_Job; }

    // False for an empty handle or when the worker cannot start.
    bool Start();
    void SetStatusCallback(JobStatusCallback callback);
    void SetHeadersCallback(JobHeadersCallback callback);
    // Gives the job back to the host; the handle is empty afterwards.
    void Release();

private:
    Host* m_Host = nullptr;
    Job* m_Job = nullptr;
};

}  // namespace HttpRequestImpl
}  // namespace ZK_NS

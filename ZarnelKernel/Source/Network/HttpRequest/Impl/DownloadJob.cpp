#include "ZarnelKernel/Source/Network/HttpRequest/Impl/DownloadJob.h"

#include "ZarnelKernel/Source/Network/HttpRequest/HttpVocabulary.h"
#include "ZarnelKernel/Source/Network/HttpRequest/Impl/DownloadHost.h"
#include "ZarnelKernel/Source/Network/HttpRequest/Impl/HeaderLine.h"
#include "ZarnelKernel/Source/Network/HttpRequest/Impl/TransferSettings.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

#include <curl/curl.h>

#include <limits>
#include <string>

namespace ZK_NS {
namespace HttpRequestImpl {
namespace {

constexpr char kJobSource[] = "ZarnelKernel/Source/Network/HttpRequest/Impl/DownloadJob";
constexpr char kJobInitialize[] = ZK_NS_STR "::HttpRequestImpl::Job::Initialize";
constexpr char kOnBody[] = ZK_NS_STR "::HttpRequestImpl::Job::OnBody";

// Only these schemes ever reach libcurl, for the first request and for
// every redirect.
constexpr char kAllowedProtocols[] = "http,https";

bool HasLineBreak(const std::string& text) { return text.find_first_of("\r\n") != std::string::npos; }

// Scheme, host and path: the query and the user info may carry tokens and
// stay out of logs.
std::string LoggedAddress(const Uri& uri) {
    const UriComponents& components = uri.GetComponents();
    return components.scheme + "://" + components.host + components.path;
}

}  // namespace

const char* RedirectProtocolsFor(const std::string& scheme) { return scheme == "https" ? "https" : kAllowedProtocols; }

Job::Job(Host& host) : m_Host(host) {}

Job::~Job() {
    if (m_HeaderList) curl_slist_free_all(m_HeaderList);
    if (m_Easy) curl_easy_cleanup(m_Easy);
}

bool Job::Initialize(const Uri& uri, const HeaderMap& headers, uint32_t offset, const std::shared_ptr<IStream>& input,
                     const std::shared_ptr<IStream>& output, JobDataCallback dataCallback,
                     JobStatusCallback statusCallback) {
    if (dataCallback ? static_cast<bool>(output) : (!output && !input)) return false;

    const std::string& scheme = uri.GetComponents().scheme;
    if (scheme != "http" && scheme != "https") {
        LogError(kJobSource, __LINE__, kJobInitialize, 0, "Failed to create download job: unsupported scheme \"%s\"",
                 scheme.c_str());
        return false;
    }
    for (const auto& [name, value] : headers) {
        if (HasLineBreak(name) || HasLineBreak(value)) {
            LogError(kJobSource, __LINE__, kJobInitialize, 0,
                     "Failed to create download job: header \"%s\" contains a line break",
                     HasLineBreak(name) ? "(name)" : name.c_str());
            return false;
        }
    }

    m_Easy = curl_easy_init();
    if (!m_Easy) {
        LogError(kJobSource, __LINE__, kJobInitialize, 0, "Failed to create curl.");
        return false;
    }
    m_Uri = uri;
    m_RequestHeaders = headers;
    m_Offset = offset;
    m_DataCallback = std::move(dataCallback);
    m_Input = input;
    m_Output = output;
    m_MemoryCap = GetTransferSettings().maxMemoryBodyBytes;
    if (!SetOptions()) return false;
    m_StatusCallback = std::move(statusCallback);
    return true;
}

bool Job::SetOptions() {
    const TransferSettings settings = GetTransferSettings();
    CURLcode result = CURLE_OK;
    const auto set = [&](CURLoption option, auto value) {
        if (result == CURLE_OK) result = curl_easy_setopt(m_Easy, option, value);
    };

    set(CURLOPT_URL, m_Uri.ToString().c_str());
    set(CURLOPT_WRITEFUNCTION, &Job::OnBody);
    set(CURLOPT_WRITEDATA, this);
    set(CURLOPT_PRIVATE, this);
    // Time-outs below are measured without signals: libcurl runs on a
    // worker thread of a multi-threaded process.
    set(CURLOPT_NOSIGNAL, 1L);
    set(CURLOPT_PROTOCOLS_STR, kAllowedProtocols);
    set(CURLOPT_REDIR_PROTOCOLS_STR, RedirectProtocolsFor(m_Uri.GetComponents().scheme));
    if constexpr (kPrivateCopy) {
        set(CURLOPT_FOLLOWLOCATION, 1L);
        set(CURLOPT_MAXREDIRS, static_cast<long>(settings.maxRedirects));
    }
    set(CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(settings.connectTimeoutMs));
    set(CURLOPT_LOW_SPEED_LIMIT, static_cast<long>(settings.lowSpeedBytesPerSecond));
    set(CURLOPT_LOW_SPEED_TIME, static_cast<long>(settings.lowSpeedTimeSeconds));
    set(CURLOPT_TIMEOUT_MS, static_cast<long>(settings.totalTimeoutMs));
    if (result != CURLE_OK) {
        LogError(kJobSource, __LINE__, kJobInitialize, 0, "Failed to create download job: %s",
                 curl_easy_strerror(result));
        return false;
    }

    if (m_Input) {
        if (!m_Input->CanRead()) {
            LogError(kJobSource, __LINE__, kJobInitialize, 0,
                     "Failed to create download job: input stream is unreadable");
            return false;
        }
        set(CURLOPT_READFUNCTION, &Job::OnRead);
        set(CURLOPT_READDATA, this);
        if (!m_Input->IsDirect()) {
            // A decoding stream does not know its size: the body goes in chunks.
            m_RequestHeaders[HttpHeaderNames::TransferEncoding] = "chunked";
        } else {
            // The body is what is left from the stream's position.
            const uint32_t size = m_Input->GetSize();
            const uint32_t position = m_Input->Tell();
            set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(position < size ? size - position : 0));
        }
    }
    set(CURLOPT_HEADERFUNCTION, &Job::OnHeader);
    set(CURLOPT_HEADERDATA, this);
    if (m_Input)
        set(CURLOPT_POST, 1L);
    else
        set(CURLOPT_HTTPGET, 1L);
    std::string range;
    if (m_Offset != 0) {
        range = std::to_string(m_Offset) + "-";
        set(CURLOPT_RANGE, range.c_str());
    }
    if (result == CURLE_OK && !m_RequestHeaders.empty()) {
        if (!BuildHeaderList()) {
            LogError(kJobSource, __LINE__, kJobInitialize, 0, "Failed to create download job: %s",
                     curl_easy_strerror(CURLE_OUT_OF_MEMORY));
            return false;
        }
        set(CURLOPT_HTTPHEADER, m_HeaderList);
    }
    if (result != CURLE_OK) {
        LogError(kJobSource, __LINE__, kJobInitialize, 0, "Failed to create download job: %s",
                 curl_easy_strerror(result));
        return false;
    }
    return true;
}

bool Job::BuildHeaderList() {
    for (const auto& [name, value] : m_RequestHeaders) {
        const std::string line = name + ": " + value;
        curl_slist* extended = curl_slist_append(m_HeaderList, line.c_str());
        if (!extended) return false;
        m_HeaderList = extended;
    }
    return true;
}

void Job::ChangeStatus(HttpRequestStatus::Type status, bool onlyWhileRunning) {
    JobStatusCallback callback;
    {
        ScopedLock lock(m_Host.m_Lock);
        if (m_Status.load() == status) return;
        if (onlyWhileRunning && m_Status.load() != HttpRequestStatus::Running) return;
        if (status == HttpRequestStatus::Cancelled) {
            m_StatusCode = 0;
            m_Reason.clear();
            m_ResponseHeaders.clear();
            m_Delivered = false;
        }
        m_Status.store(status);
        callback = m_StatusCallback;
    }
    if (callback) callback(*this, status);
}

void Job::Detach() {
    m_RetiredData = std::move(m_DataCallback);
    m_RetiredStatus = std::move(m_StatusCallback);
    m_RetiredHeaders = std::move(m_HeadersCallback);
    m_RetiredInput = std::move(m_Input);
    m_RetiredOutput = std::move(m_Output);
    m_DataCallback = nullptr;
    m_StatusCallback = nullptr;
    m_HeadersCallback = nullptr;
}

size_t Job::OnHeader(char* data, size_t size, size_t count, void* job) {
    Job& self = *static_cast<Job*>(job);
    const size_t bytes = size * count;
    ApplyHeaderLine(std::string_view(data, bytes), self.m_StatusCode, self.m_Reason, self.m_ResponseHeaders);
    return bytes;
}

size_t Job::OnBody(char* data, size_t size, size_t count, void* job) {
    Job& self = *static_cast<Job*>(job);
    const size_t bytes = size * count;
    if (size == 0) return 0;
    return self.HandleBody(data, bytes) / size;
}

size_t Job::HandleBody(const char* data, size_t bytes) {
    if (!m_Delivered) {
        m_Delivered = true;
        // A copy: the callback may release the job, which clears the member.
        const JobHeadersCallback callback = m_HeadersCallback;
        if (callback && !callback(*this, m_ResponseHeaders)) {
            SetStatus(HttpRequestStatus::Cancelled);
            return 0;
        }
    }
    // libcurl never hands over more than CURL_MAX_WRITE_SIZE at once.
    const uint32_t count = static_cast<uint32_t>(std::min<size_t>(bytes, std::numeric_limits<uint32_t>::max()));
    if (m_DataCallback) return m_DataCallback(*this, reinterpret_cast<const uint8_t*>(data), count);
    if (m_Output) {
        const uint32_t written = m_Output->Write(data, count);
        // A stream with a memory block grows in memory: keep it bounded.
        if (m_Output->GetData()) {
            m_MemoryBytes += written;
            if (m_MemoryBytes > m_MemoryCap) {
                LogError(kJobSource, __LINE__, kOnBody, 0,
                         "DownloadHost: Response body of \"%s\" exceeds %u bytes; transfer stopped.",
                         LoggedAddress(m_Uri).c_str(), m_MemoryCap);
                return 0;
            }
        }
        return written;
    }
    return bytes;
}

size_t Job::OnRead(char* buffer, size_t size, size_t count, void* job) {
    Job& self = *static_cast<Job*>(job);
    if (!self.m_Input) return 0;
    const size_t room = std::min<size_t>(size * count, std::numeric_limits<uint32_t>::max());
    return self.m_Input->Read(buffer, static_cast<uint32_t>(room));
}

JobHandle& JobHandle::operator=(JobHandle&& other) noexcept {
    if (this != &other) {
        Release();
        m_Host = other.m_Host;
        m_Job = other.m_Job;
        other.m_Host = nullptr;
        other.m_Job = nullptr;
    }
    return *this;
}

bool JobHandle::Start() { return m_Job && m_Host->StartJob(m_Job); }

void JobHandle::SetStatusCallback(JobStatusCallback callback) {
    if (m_Job) m_Host->SetStatusCallback(m_Job, std::move(callback));
}

void JobHandle::SetHeadersCallback(JobHeadersCallback callback) {
    if (m_Job) m_Host->SetHeadersCallback(m_Job, std::move(callback));
}

void JobHandle::Release() {
    Host* host = m_Host;
    Job* job = m_Job;
    m_Host = nullptr;
    m_Job = nullptr;
    if (job) host->ReleaseJob(job);
}

}  // namespace HttpRequestImpl
}  // namespace ZK_NS

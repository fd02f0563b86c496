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

Job::Job(Host& host) : m_host(host) {}

Job::~Job() {
    if (m_headerList) curl_slist_free_all(m_headerList);
    if (m_easy) curl_easy_cleanup(m_easy);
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

    m_easy = curl_easy_init();
    if (!m_easy) {
        LogError(kJobSource, __LINE__, kJobInitialize, 0, "Failed to create curl.");
        return false;
    }
    m_uri = uri;
    m_requestHeaders = headers;
    m_offset = offset;
    m_dataCallback = std::move(dataCallback);
    m_input = input;
    m_output = output;
    m_memoryCap = GetTransferSettings().maxMemoryBodyBytes;
    if (!SetOptions()) return false;
    m_statusCallback = std::move(statusCallback);
    return true;
}

bool Job::SetOptions() {
    const TransferSettings settings = GetTransferSettings();
    CURLcode result = CURLE_OK;
    const auto set = [&](CURLoption option, auto value) {
        if (result == CURLE_OK) result = curl_easy_setopt(m_easy, option, value);
    };

    set(CURLOPT_URL, m_uri.ToString().c_str());
    set(CURLOPT_WRITEFUNCTION, &Job::OnBody);
    set(CURLOPT_WRITEDATA, this);
    set(CURLOPT_PRIVATE, this);
    // Time-outs below are measured without signals: libcurl runs on a
    // worker thread of a multi-threaded process.
    set(CURLOPT_NOSIGNAL, 1L);
    set(CURLOPT_PROTOCOLS_STR, kAllowedProtocols);
    set(CURLOPT_REDIR_PROTOCOLS_STR, RedirectProtocolsFor(m_uri.GetComponents().scheme));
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

    if (m_input) {
        if (!m_input->CanRead()) {
            LogError(kJobSource, __LINE__, kJobInitialize, 0,
                     "Failed to create download job: input stream is unreadable");
            return false;
        }
        set(CURLOPT_READFUNCTION, &Job::OnRead);
        set(CURLOPT_READDATA, this);
        if (!m_input->IsDirect()) {
            // A decoding stream does not know its size: the body goes in chunks.
            m_requestHeaders[HttpHeaderNames::TransferEncoding] = "chunked";
        } else {
            // The body is what is left from the stream's position.
            const uint32_t size = m_input->GetSize();
            const uint32_t position = m_input->Tell();
            set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(position < size ? size - position : 0));
        }
    }
    set(CURLOPT_HEADERFUNCTION, &Job::OnHeader);
    set(CURLOPT_HEADERDATA, this);
    if (m_input)
        set(CURLOPT_POST, 1L);
    else
        set(CURLOPT_HTTPGET, 1L);
    std::string range;
    if (m_offset != 0) {
        range = std::to_string(m_offset) + "-";
        set(CURLOPT_RANGE, range.c_str());
    }
    if (result == CURLE_OK && !m_requestHeaders.empty()) {
        if (!BuildHeaderList()) {
            LogError(kJobSource, __LINE__, kJobInitialize, 0, "Failed to create download job: %s",
                     curl_easy_strerror(CURLE_OUT_OF_MEMORY));
            return false;
        }
        set(CURLOPT_HTTPHEADER, m_headerList);
    }
    if (result != CURLE_OK) {
        LogError(kJobSource, __LINE__, kJobInitialize, 0, "Failed to create download job: %s",
                 curl_easy_strerror(result));
        return false;
    }
    return true;
}

bool Job::BuildHeaderList() {
    for (const auto& [name, value] : m_requestHeaders) {
        const std::string line = name + ": " + value;
        curl_slist* extended = curl_slist_append(m_headerList, line.c_str());
        if (!extended) return false;
        m_headerList = extended;
    }
    return true;
}

void Job::ChangeStatus(HttpRequestStatus::Type status, bool onlyWhileRunning) {
    JobStatusCallback callback;
    {
        ScopedLock lock(m_host.m_lock);
        if (m_status.load() == status) return;
        if (onlyWhileRunning && m_status.load() != HttpRequestStatus::Running) return;
        if (status == HttpRequestStatus::Cancelled) {
            m_statusCode = 0;
            m_reason.clear();
            m_responseHeaders.clear();
            m_delivered = false;
        }
        m_status.store(status);
        callback = m_statusCallback;
    }
    if (callback) callback(*this, status);
}

void Job::Detach() {
    m_retiredData = std::move(m_dataCallback);
    m_retiredStatus = std::move(m_statusCallback);
    m_retiredHeaders = std::move(m_headersCallback);
    m_retiredInput = std::move(m_input);
    m_retiredOutput = std::move(m_output);
    m_dataCallback = nullptr;
    m_statusCallback = nullptr;
    m_headersCallback = nullptr;
}

size_t Job::OnHeader(char* data, size_t size, size_t count, void* job) {
    Job& self = *static_cast<Job*>(job);
    const size_t bytes = size * count;
    ApplyHeaderLine(std::string_view(data, bytes), self.m_statusCode, self.m_reason, self.m_responseHeaders);
    return bytes;
}

size_t Job::OnBody(char* data, size_t size, size_t count, void* job) {
    Job& self = *static_cast<Job*>(job);
    const size_t bytes = size * count;
    if (size == 0) return 0;
    return self.HandleBody(data, bytes) / size;
}

size_t Job::HandleBody(const char* data, size_t bytes) {
    if (!m_delivered) {
        m_delivered = true;
        // A copy: the callback may release the job, which clears the member.
        const JobHeadersCallback callback = m_headersCallback;
        if (callback && !callback(*this, m_responseHeaders)) {
            SetStatus(HttpRequestStatus::Cancelled);
            return 0;
        }
    }
    // libcurl never hands over more than CURL_MAX_WRITE_SIZE at once.
    const uint32_t count = static_cast<uint32_t>(std::min<size_t>(bytes, std::numeric_limits<uint32_t>::max()));
    if (m_dataCallback) return m_dataCallback(*this, reinterpret_cast<const uint8_t*>(data), count);
    if (m_output) {
        const uint32_t written = m_output->Write(data, count);
        // A stream with a memory block grows in memory: keep it bounded.
        if (m_output->GetData()) {
            m_memoryBytes += written;
            if (m_memoryBytes > m_memoryCap) {
                LogError(kJobSource, __LINE__, kOnBody, 0,
                         "DownloadHost: Response body of \"%s\" exceeds %u bytes; transfer stopped.",
                         LoggedAddress(m_uri).c_str(), m_memoryCap);
                return 0;
            }
        }
        return written;
    }
    return bytes;
}

size_t Job::OnRead(char* buffer, size_t size, size_t count, void* job) {
    Job& self = *static_cast<Job*>(job);
    if (!self.m_input) return 0;
    const size_t room = std::min<size_t>(size * count, std::numeric_limits<uint32_t>::max());
    return self.m_input->Read(buffer, static_cast<uint32_t>(room));
}

JobHandle& JobHandle::operator=(JobHandle&& other) noexcept {
    if (this != &other) {
        Release();
        m_host = other.m_host;
        m_job = other.m_job;
        other.m_host = nullptr;
        other.m_job = nullptr;
    }
    return *this;
}

bool JobHandle::Start() { return m_job && m_host->StartJob(m_job); }

void JobHandle::SetStatusCallback(JobStatusCallback callback) {
    if (m_job) m_host->SetStatusCallback(m_job, std::move(callback));
}

void JobHandle::SetHeadersCallback(JobHeadersCallback callback) {
    if (m_job) m_host->SetHeadersCallback(m_job, std::move(callback));
}

void JobHandle::Release() {
    Host* host = m_host;
    Job* job = m_job;
    m_host = nullptr;
    m_job = nullptr;
    if (job) host->ReleaseJob(job);
}

}  // namespace HttpRequestImpl
}  // namespace ZK_NS

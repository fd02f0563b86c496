#include "ZarnelKernel/Source/Network/HttpRequest/Impl/DownloadHost.h"

#include "ZarnelKernel/Source/Network/HttpRequest/Impl/TransferSettings.h"
#include "ZarnelKernel/Source/Platform/Clock.h"
#include "ZarnelKernel/Source/Threading/Thread.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

#include <curl/curl.h>

#include <algorithm>
#include <mutex>

namespace ZK_NS {
namespace HttpRequestImpl {
namespace {

constexpr char kDownloadHostSource[] = "ZarnelKernel/Source/Network/HttpRequest/Impl/DownloadHost";
constexpr char kInitialize[] = ZK_NS_STR "::HttpRequestImpl::Host::Initialize";
constexpr char kAddJob[] = ZK_NS_STR "::HttpRequestImpl::Host::CreateJob";
constexpr char kWorker[] = ZK_NS_STR "::HttpRequestImpl::Host::Worker";

// While transfers run the worker still wakes this often, so time-outs and
// cancellation are noticed even when no socket moves.
constexpr uint32_t kMaxPollMs = 1000;
// Longest single sleep of an idle worker.
constexpr uint64_t kMaxWaitMs = 24u * 3600u * 1000u;

struct HostSlot {
    std::mutex lock;
    std::unique_ptr<Host> host;
    bool tried = false;
};

HostSlot& Slot() {
    // Destroyed at process exit, which ends the worker and frees libcurl.
    static HostSlot slot;
    return slot;
}

}  // namespace

Host* Host::GetInstance() {
    HostSlot& slot = Slot();
    std::lock_guard<std::mutex> lock(slot.lock);
    if (!slot.tried) {
        slot.tried = true;
        std::unique_ptr<Host> host(new Host());
        if (host->Initialize()) slot.host = std::move(host);
    }
    return slot.host.get();
}

bool Host::Initialize() {
    const CURLcode result = curl_global_init(CURL_GLOBAL_ALL);
    if (result != CURLE_OK) {
        LogError(kDownloadHostSource, __LINE__, kInitialize, 0, "DownloadHost: Failed to initialize cURL: %s",
                 curl_easy_strerror(result));
        return false;
    }
    m_CurlInitialised = true;
    m_Multi = curl_multi_init();
    if (!m_Multi) {
        LogError(kDownloadHostSource, __LINE__, kInitialize, 0, "DownloadHost: Failed to create cURL Multi object.");
        return false;
    }
    return true;
}

Host::~Host() {
    std::shared_ptr<AsyncTask> worker;
    {
        ScopedLock lock(m_Lock);
        worker = m_Worker;
    }
    if (worker) {
        worker->Cancel();
        Wake();
        worker->WaitAndComplete();
    }
    m_Worker.reset();
    // No worker runs any more: the remaining jobs are taken off libcurl here.
    std::vector<Job*> jobs;
    {
        ScopedLock lock(m_Lock);
        jobs.swap(m_ReleasedJobs);
        jobs.insert(jobs.end(), m_ActiveJobs.begin(), m_ActiveJobs.end());
        m_ActiveJobs.clear();
    }
    for (Job* job : jobs) {
        if (job->m_Attached) curl_multi_remove_handle(m_Multi, job->m_Easy);
        delete job;
    }
    if (m_Multi) curl_multi_cleanup(m_Multi);
    if (m_CurlInitialised) curl_global_cleanup();
}

JobHandle Host::CreateJob(const Uri& uri, const HeaderMap& headers, uint32_t offset, JobDataCallback data,
                          JobStatusCallback status) {
    std::unique_ptr<Job> job(new Job(*this));
    if (!job->Initialize(uri, headers, offset, nullptr, nullptr, std::move(data), std::move(status)))
        return JobHandle();
    return AddJob(std::move(job));
}

JobHandle Host::CreateJob(const Uri& uri, const HeaderMap& headers, uint32_t offset,
                          const std::shared_ptr<IStream>& output, JobStatusCallback status) {
    std::unique_ptr<Job> job(new Job(*this));
    if (!job->Initialize(uri, headers, offset, nullptr, output, nullptr, std::move(status))) return JobHandle();
    return AddJob(std::move(job));
}

JobHandle Host::CreateJob(const Uri& uri, const std::shared_ptr<IStream>& input, JobStatusCallback status) {
    std::unique_ptr<Job> job(new Job(*this));
    if (!job->Initialize(uri, HeaderMap(), 0, input, nullptr, nullptr, std::move(status))) return JobHandle();
    return AddJob(std::move(job));
}

JobHandle Host::AddJob(std::unique_ptr<Job> job) {
    ScopedLock lock(m_Lock);
    m_ActiveJobs.push_back(job.get());
    return JobHandle(this, job.release());
}

bool Host::StartJob(Job* job) {
    if (!job) return false;
    ScopedLock lock(m_Lock);
    // A job released meanwhile (by another thread) is no longer ours to start.
    if (std::find(m_ActiveJobs.begin(), m_ActiveJobs.end(), job) == m_ActiveJobs.end()) return false;
    if (!StartWorker()) {
        job->SetStatus(HttpRequestStatus::Failed);
        return false;
    }
    job->SetStatus(HttpRequestStatus::Running);
    Wake();
    return true;
}

void Host::ReleaseJob(Job* job) {
    if (!job) return;
    bool wake = false;
    {
        ScopedLock lock(m_Lock);
        if (job->GetStatus() == HttpRequestStatus::Running) {
            job->SetStatus(HttpRequestStatus::Cancelled);
            wake = true;
        }
        job->Detach();
        auto found = std::find(m_ActiveJobs.begin(), m_ActiveJobs.end(), job);
        if (found != m_ActiveJobs.end()) m_ActiveJobs.erase(found);
        m_ReleasedJobs.push_back(job);
    }
    // The worker takes a cancelled transfer off libcurl on its next pass.
    if (wake) Wake();
}

void Host::SetStatusCallback(Job* job, JobStatusCallback callback) {
    ScopedLock lock(m_Lock);
    job->m_StatusCallback = std::move(callback);
}

void Host::SetHeadersCallback(Job* job, JobHeadersCallback callback) {
    ScopedLock lock(m_Lock);
    job->m_HeadersCallback = std::move(callback);
}

int Host::GetWorkerState() {
    ScopedLock lock(m_Lock);
    return m_WorkerState;
}

size_t Host::GetActiveJobCount() {
    ScopedLock lock(m_Lock);
    return m_ActiveJobs.size();
}

void Host::Wake() {
    if (m_Multi) curl_multi_wakeup(m_Multi);
}

bool Host::StartWorker() {
    ScopedLock lock(m_Lock);
    if (m_WorkerState == WorkerStarting || m_WorkerState == WorkerRunning) return true;
    std::shared_ptr<AsyncTask> task = AsyncTask::Create();
    if (!task) return false;
    task->SetTask([this](std::shared_ptr<IAsyncTask> self) { Worker(self); });
    task->SetCancellable(true);
    // The previous worker (if any) has left its loop; wait for its thread to
    // finish so that no two workers overlap.
    if (m_Worker) m_Worker->WaitAndComplete();
    if (!task->RunAsync(nullptr)) return false;
    m_Worker = std::move(task);
    m_WorkerState = WorkerStarting;
    ++m_WorkerStarts;
    return true;
}

Job* Host::FindActiveJob(CURL* easy) {
    for (Job* job : m_ActiveJobs)
        if (job->m_Easy == easy) return job;
    return nullptr;
}

void Host::AttachStartedJobs() {
    for (Job* job : m_ActiveJobs) {
        if (job->m_Attached || job->GetStatus() != HttpRequestStatus::Running) continue;
        const CURLMcode result = curl_multi_add_handle(m_Multi, job->m_Easy);
        if (result != CURLM_OK) {
            LogError(kDownloadHostSource, __LINE__, kAddJob, 0, "DownloadHost: Failed to add job: %s",
                     curl_multi_strerror(result));
            continue;
        }
        job->m_Attached = true;
    }
}

void Host::RemoveReleasedJobs() {
    std::vector<Job*> released;
    {
        ScopedLock lock(m_Lock);
        released.swap(m_ReleasedJobs);
        for (Job* job : released)
            if (job->m_Attached) {
                curl_multi_remove_handle(m_Multi, job->m_Easy);
                job->m_Attached = false;
            }
    }
    for (Job* job : released) delete job;
}

void Host::Worker(const std::shared_ptr<IAsyncTask>& task) {
    {
        ScopedLock lock(m_Lock);
        m_WorkerState = WorkerRunning;
        m_WorkerThreadId = Thread::GetCurrentThreadId();
    }
    uint64_t lastActivity = GetTickTime64();
    for (;;) {
        std::vector<Job*> finished;
        std::vector<Job*> failed;
        int running = 0;
        int messages = 0;
        {
            ScopedLock lock(m_Lock);
            AttachStartedJobs();
            const CURLMcode result = curl_multi_perform(m_Multi, &running);
            if (result != CURLM_OK) {
                LogError(kDownloadHostSource, __LINE__, kWorker, 0, "DownloadHost: Worker failed: %s",
                         curl_multi_strerror(result));
                m_WorkerState = WorkerIdle;
                return;
            }
            int left = 0;
            while (CURLMsg* message = curl_multi_info_read(m_Multi, &left)) {
                if (message->msg != CURLMSG_DONE) continue;
                ++messages;
                Job* job = FindActiveJob(message->easy_handle);
                if (!job) continue;  // released meanwhile
                if (message->data.result != CURLE_OK) {
                    LogTrace(kDownloadHostSource, __LINE__, kWorker, 0, "DownloadHost: Job failed: %s",
                             curl_easy_strerror(message->data.result));
                    failed.push_back(job);
                } else {
                    finished.push_back(job);
                }
            }
            // A job that failed to attach would otherwise wait forever.
            for (Job* job : m_ActiveJobs)
                if (!job->m_Attached && job->GetStatus() == HttpRequestStatus::Running) failed.push_back(job);
        }
        // Final statuses are reported without the lock; only a job still
        // running takes them (a released or refused one is already final).
        for (Job* job : finished) job->Finish(HttpRequestStatus::Completed);
        for (Job* job : failed) job->Finish(HttpRequestStatus::Failed);
        RemoveReleasedJobs();

        const uint64_t now = GetTickTime64();
        if (messages > 0 || running > 0) lastActivity = now;
        const uint32_t idleTimeout = GetTransferSettings().workerIdleTimeoutMs;
        {
            ScopedLock lock(m_Lock);
            if (now - lastActivity > idleTimeout && m_ActiveJobs.empty()) {
                m_WorkerState = WorkerIdle;
                return;
            }
            if (task->IsCancelRequested()) {
                m_WorkerState = WorkerIdle;
                return;
            }
        }
        if (messages > 0) continue;
        // Nothing moves: sleep until a socket is ready, a job is started or
        // released (curl_multi_wakeup), or the idle time-out is due.
        uint64_t waitMs = kMaxPollMs;
        if (running == 0) {
            const uint64_t elapsed = now - lastActivity;
            waitMs = elapsed < idleTimeout ? idleTimeout - elapsed + 1 : idleTimeout;
        }
        waitMs = std::clamp<uint64_t>(waitMs, 1, kMaxWaitMs);
        curl_multi_poll(m_Multi, nullptr, 0, static_cast<int>(waitMs), nullptr);
    }
}

}  // namespace HttpRequestImpl
}  // namespace ZK_NS

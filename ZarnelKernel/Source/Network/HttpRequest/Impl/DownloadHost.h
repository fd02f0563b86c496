#pragma once
// The download host: every HTTP transfer of a kernel copy runs on its one
// worker thread over libcurl's multi interface. The worker is an
// asynchronous task started when work arrives; it sleeps in curl_multi_poll
// (woken by curl_multi_wakeup when jobs are started or released) and ends by
// itself after the idle time-out without work.
//
// Only the worker touches the multi handle while it runs: other threads put
// started jobs in the active list and released ones in the released list,
// under the host lock, and wake it. The header, body and read handlers run
// on the worker inside curl_multi_perform with the host lock held, so
// releasing a job (under the same lock) guarantees none of them runs for it
// afterwards.

#include "ZarnelKernel/Source/Network/HttpRequest/Impl/DownloadJob.h"
#include "ZarnelKernel/Source/Threading/AsyncTask.h"
#include "ZarnelKernel/Source/Threading/Mutex.h"

#include <atomic>
#include <memory>
#include <vector>

typedef void CURLM;

namespace ZK_NS {
namespace HttpRequestImpl {

enum WorkerState : int {
    WorkerIdle = 0,
    WorkerStarting = 1,
    WorkerRunning = 2,
};

class Host {
public:
    // The process's host, created on first use; null when it could not be
    // created (tried once only).
    static Host* GetInstance();

    ~Host();
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;

    JobHandle CreateJob(const Uri& uri, const HeaderMap& headers, uint32_t offset, JobDataCallback data,
                        JobStatusCallback status);
    JobHandle CreateJob(const Uri& uri, const HeaderMap& headers, uint32_t offset,
                        const std::shared_ptr<IStream>& output, JobStatusCallback status);
    JobHandle CreateJob(const Uri& uri, const std::shared_ptr<IStream>& input, JobStatusCallback status);

    // Through JobHandle. False also for a job that was released already.
    bool StartJob(Job* job);
    void ReleaseJob(Job* job);
    void SetStatusCallback(Job* job, JobStatusCallback callback);
    void SetHeadersCallback(Job* job, JobHeadersCallback callback);

    // Diagnostics for tests and benchmarks.
    int GetWorkerState();
    // The worker thread's id (0 when no worker ran yet).
    uint32_t GetWorkerThreadId() const { return m_WorkerThreadId.load(); }
    // Workers started since the host was created.
    uint32_t GetWorkerStarts() const { return m_WorkerStarts.load(); }
    size_t GetActiveJobCount();

private:
    friend class Job;

    Host() = default;
    bool Initialize();
    JobHandle AddJob(std::unique_ptr<Job> job);
    bool StartWorker();
    void Worker(const std::shared_ptr<IAsyncTask>& task);
    // Under the lock: hands started jobs to libcurl.
    void AttachStartedJobs();
    // Takes the released jobs off libcurl (under the lock) and destroys them.
    void RemoveReleasedJobs();
    Job* FindActiveJob(CURL* easy);
    void Wake();

    CURLM* m_Multi = nullptr;
    std::shared_ptr<AsyncTask> m_Worker;
    int m_WorkerState = WorkerIdle;
    Mutex m_Lock;
    std::vector<Job*> m_ActiveJobs;
    std::vector<Job*> m_ReleasedJobs;
    bool m_CurlInitialised = false;
    std::atomic<uint32_t> m_WorkerThreadId{0};
    std::atomic<uint32_t> m_WorkerStarts{0};
};

}  // namespace HttpRequestImpl
}  // namespace ZK_NS

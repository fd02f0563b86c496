#include "ZarnelKernel/Source/Threading/AsyncTask.h"

#include "ZarnelKernel/Source/Utilities/Logger.h"

#include <utility>

namespace ZK_NS {
namespace {

const char kAsyncTaskSourcePath[] = "ZarnelKernel/Source/Threading/AsyncTask";
const char kRunAsyncName[] = ZK_NS_STR "::AsyncTask::RunAsync";

// The lines the two copies report their RunAsync failures with.
constexpr int kLineAlreadyRunning = kPrivateCopy ? 114 : 115;
constexpr int kLineStartEvent = kPrivateCopy ? 124 : 125;
constexpr int kLineFinishEvent = kPrivateCopy ? 130 : 131;

// The worker asks for a small stack; the threads layer raises every request
// to at least 1 MiB, which the libraries the workers call need.
constexpr uint32_t kWorkerStackSize = 65536;

}  // namespace

std::shared_ptr<AsyncTask> AsyncTask::Create() {
    std::shared_ptr<AsyncTask> task(new AsyncTask());
    task->m_Self = task;
    return task;
}

AsyncTask::AsyncTask() = default;

AsyncTask::~AsyncTask() = default;

void AsyncTask::SetTask(AsyncTaskFunction task) {
    if (!m_Started) m_Task = std::move(task);
}

void AsyncTask::SetOnFinished(AsyncTaskFunction onFinished) {
    if (!m_Started) m_OnFinished = std::move(onFinished);
}

void AsyncTask::SetCancellable(bool cancellable) {
    if (!m_Started) m_Cancellable = cancellable;
}

void AsyncTask::SetUserData(void* userData) {
    if (!m_Started) m_UserData = userData;
}

bool AsyncTask::RunAsync(void* userData) {
    if (m_Started) {
        LogError(kAsyncTaskSourcePath, kLineAlreadyRunning, kRunAsyncName, 0,
                 "Failed to run async task. Task is already running.");
        return false;
    }
    if (!m_Task) return false;

    if (!m_StartEvent.Create(true, false)) {
        LogError(kAsyncTaskSourcePath, kLineStartEvent, kRunAsyncName, 0,
                 "Failed to run async task. Start event creation failed.");
        return false;
    }
    if (!m_FinishEvent.Create(true, false)) {
        m_StartEvent.Close();
        LogError(kAsyncTaskSourcePath, kLineFinishEvent, kRunAsyncName, 0,
                 "Failed to run async task. Finish event creation failed.");
        return false;
    }
    m_StartEvent.Reset();
    m_FinishEvent.Reset();
    m_UserData = userData;
    m_Started = true;

    if (!m_Thread.Start(&AsyncTask::WorkerRoutine, kWorkerStackSize, this)) {
        m_Started = false;
        m_UserData = nullptr;
        m_FinishEvent.Close();
        m_StartEvent.Close();
        return false;
    }
    // Once this returns the worker owns the task function (and, in the
    // engine copy, the task already counts as running).
    m_StartEvent.Wait();
    return true;
}

int32_t AsyncTask::WorkerRoutine(void* argument, Thread*) {
    static_cast<AsyncTask*>(argument)->Work();
    return 0;
}

void AsyncTask::Work() {
    // Keeps the task alive until the worker is done with it, even when the
    // owner lets go meanwhile.
    std::shared_ptr<AsyncTask> self = m_Self.lock();
    if (!self) {
        // Unreachable: tasks are made by Create only. Never leave the
        // starter waiting.
        m_StartEvent.Set();
        m_FinishEvent.Set();
        return;
    }
    // A task never runs its functions twice: the worker takes them over.
    AsyncTaskFunction task = std::move(m_Task);
    AsyncTaskFunction onFinished = std::move(m_OnFinished);
    m_Task = nullptr;
    m_OnFinished = nullptr;

#if !ZK_PRIVATE_COPY
    {
        ScopedLock lock(m_Mutex);
        m_Executing = true;
    }
#endif
    m_StartEvent.Set();

    // An exception escaping the task function ends the thread through the
    // threads layer's guard, which logs it; the task then stays running
    // until WaitAndComplete notices the worker is gone.
    task(self);

#if !ZK_PRIVATE_COPY
    {
        ScopedLock lock(m_Mutex);
        m_Executing = false;
    }
#endif
    if (onFinished) onFinished(self);
    m_FinishEvent.Set();
    // The copies go first; releasing self may destroy the task right here.
    task = nullptr;
    onFinished = nullptr;
    self.reset();
}

void AsyncTask::Cancel() {
    if (m_Started && m_Cancellable) m_CancelRequested = true;
}

bool AsyncTask::IsRunning() const {
#if !ZK_PRIVATE_COPY
    ScopedLock lock(m_Mutex);
    return m_Executing;
#else
    return m_StartEvent.WaitFor(0) == WaitResult::Signalled && m_FinishEvent.WaitFor(0) != WaitResult::Signalled;
#endif
}

bool AsyncTask::IsCalledFromWorker() const {
    return m_Thread.GetId() != 0 && m_Thread.GetId() == Thread::GetCurrentThreadId();
}

void AsyncTask::WaitAndComplete() {
#if !ZK_PRIVATE_COPY
    // A live worker is waited for even when the flag is already clear: the
    // flag drops before the completion function runs, and the owner must
    // not go on (and free what the completion uses) while it still runs.
    // Waiting for the worker's end rather than for the finish event also
    // releases the owner when the task function throws meanwhile, which
    // leaves the event unset for good.
    if (m_Thread.IsAlive()) {
        if (IsCalledFromWorker()) return;
        m_Thread.Join();
    }
    // The worker is gone. When it ended without finishing its steps, the
    // flag is still set; after a normal end it is already clear.
    ScopedLock lock(m_Mutex);
    m_Executing = false;
#else
    if (m_Thread.IsAlive()) {
        if (m_StartEvent.WaitFor(0) != WaitResult::Signalled || IsCalledFromWorker()) return;
        // The worker's end, not only the finish event (see the engine copy).
        m_Thread.Join();
        return;
    }
    // No live worker, also before the first start: this copy completes the
    // task itself with the completion function it still holds.
    if (m_OnFinished) {
        std::shared_ptr<AsyncTask> self = m_Self.lock();
        AsyncTaskFunction onFinished = m_OnFinished;
        onFinished(self);
    }
#endif
}

bool AsyncTask::IsCancellable() const { return m_Cancellable; }

bool AsyncTask::IsCancelRequested() const { return m_CancelRequested; }

void* AsyncTask::GetUserData() const { return m_UserData; }

}  // namespace ZK_NS

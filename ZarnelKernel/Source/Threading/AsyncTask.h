#pragma once
// One-shot asynchronous tasks: a function runs once on a worker thread of its
// own while the owner (the main thread in practice) polls, cancels and waits.
// A task is created for each job and thrown away afterwards; it never runs
// twice.

#include "ZarnelKernel/Source/Platform/KernelCopy.h"
#include "ZarnelKernel/Source/Threading/Mutex.h"
#include "ZarnelKernel/Source/Threading/Thread.h"

#include <atomic>
#include <functional>
#include <memory>

namespace ZK_NS {

class IAsyncTask;

// The task function and the completion function both receive the task.
using AsyncTaskFunction = std::function<void(std::shared_ptr<IAsyncTask>)>;

class IAsyncTask {
public:
    virtual ~IAsyncTask() = default;

    // The setters store their value only before the task has been started.
    virtual void SetTask(AsyncTaskFunction task) = 0;
    // Runs on the worker thread right after the task function returned.
    virtual void SetOnFinished(AsyncTaskFunction onFinished) = 0;
    virtual void SetCancellable(bool cancellable) = 0;
    virtual void SetUserData(void* userData) = 0;

    // Starts the worker; true when it has taken the task function over.
    virtual bool RunAsync(void* userData) = 0;
    // Asks a started, cancellable task to stop; the task function polls
    // IsCancelRequested and returns early, nothing else stops it.
    virtual void Cancel() = 0;
    virtual bool IsRunning() const = 0;
    // Blocks until a started task's worker is done, its completion function
    // included.
    virtual void WaitAndComplete() = 0;
    virtual bool IsCancellable() const = 0;
    virtual bool IsCancelRequested() const = 0;
    virtual void* GetUserData() const = 0;
};

class AsyncTask final : public IAsyncTask {
public:
    // Tasks live in shared pointers only: the worker keeps its task alive
    // through the task's weak reference to itself.
    static std::shared_ptr<AsyncTask> Create();
    ~AsyncTask() override;
    AsyncTask(const AsyncTask&) = delete;
    AsyncTask& operator=(const AsyncTask&) = delete;

    void SetTask(AsyncTaskFunction task) override;
    void SetOnFinished(AsyncTaskFunction onFinished) override;
    void SetCancellable(bool cancellable) override;
    void SetUserData(void* userData) override;
    bool RunAsync(void* userData) override;
    void Cancel() override;
    bool IsRunning() const override;
    void WaitAndComplete() override;
    bool IsCancellable() const override;
    bool IsCancelRequested() const override;
    void* GetUserData() const override;

private:
    AsyncTask();
    static int32_t WorkerRoutine(void* argument, Thread* thread);
    void Work();
    // True on the worker thread itself: a task cannot wait for itself.
    bool IsCalledFromWorker() const;

    std::weak_ptr<AsyncTask> m_Self;
    // Manual-reset; created by each RunAsync. Mutable because the private
    // copy's running test waits on them for 0 ms.
    mutable Event m_StartEvent;
    mutable Event m_FinishEvent;
    AsyncTaskFunction m_Task;
    AsyncTaskFunction m_OnFinished;
    Thread m_Thread;
    std::atomic<bool> m_Cancellable{false};
    std::atomic<bool> m_CancelRequested{false};
    std::atomic<bool> m_Started{false};
#if !ZK_PRIVATE_COPY
    // True while the task function runs.
    bool m_Executing = false;
    mutable Mutex m_Mutex;
#endif
    std::atomic<void*> m_UserData{nullptr};
};

}  // namespace ZK_NS

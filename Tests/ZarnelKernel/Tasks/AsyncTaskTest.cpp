// One-shot tasks on real worker threads. Compiled once per kernel copy; the
// expectations that differ between the copies say so.

#include "Tests/Support/LogCapture.h"
#include "ZarnelKernel/Source/Threading/AsyncTask.h"

#include <gtest/gtest.h>

#include <pthread.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <fstream>
#include <functional>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>

namespace {

using ZK_NS::AsyncTask;
using ZK_NS::IAsyncTask;
using ZK_NS::TestSupport::LogCapture;
using TaskPtr = std::shared_ptr<IAsyncTask>;

constexpr bool kPrivate = ZK_NS::kPrivateCopy;

// Holds a task function until the test lets it go on.
class Gate {
public:
    void Open() {
        std::lock_guard<std::mutex> lock(m_Mutex);
        m_Open = true;
        m_Changed.notify_all();
    }
    bool IsOpen() {
        std::lock_guard<std::mutex> lock(m_Mutex);
        return m_Open;
    }
    // Bounded, so a fault shows as a failure instead of a hung test.
    bool Wait() {
        std::unique_lock<std::mutex> lock(m_Mutex);
        return m_Changed.wait_for(lock, std::chrono::seconds(60), [this] { return m_Open; });
    }

private:
    std::mutex m_Mutex;
    std::condition_variable m_Changed;
    bool m_Open = false;
};

pid_t CurrentThreadTid() { return static_cast<pid_t>(syscall(SYS_gettid)); }

// The scheduler state of a thread of this process ('R' running, 'S'
// sleeping, ...), '?' when it cannot be read.
char ThreadState(pid_t tid) {
    std::ifstream stat("/proc/self/task/" + std::to_string(tid) + "/stat");
    std::string line;
    std::getline(stat, line);
    const size_t close = line.rfind(')');
    return close == std::string::npos || close + 2 >= line.size() ? '?' : line[close + 2];
}

// An owner thread that calls WaitAndComplete and says when it returned. Once
// it has announced itself, nothing but WaitAndComplete can put it to sleep,
// so WaitsInside tells when the owner is known to wait there.
class WaitingOwner {
public:
    explicit WaitingOwner(std::function<void()> wait)
        : m_Thread([this, wait = std::move(wait)] {
              m_Tid = CurrentThreadTid();
              wait();
              m_Returned = true;
          }) {}
    ~WaitingOwner() {
        if (m_Thread.joinable()) m_Thread.join();
    }
    bool WaitsInside() const {
        const pid_t tid = m_Tid.load();
        return tid != 0 && !m_Returned && ThreadState(tid) == 'S';
    }
    bool Returned() const { return m_Returned; }
    void Join() { m_Thread.join(); }

private:
    std::atomic<pid_t> m_Tid{0};
    std::atomic<bool> m_Returned{false};
    std::thread m_Thread;
};

template <class Condition>
bool Eventually(Condition condition) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

bool HasErrorContaining(const LogCapture& log, const std::string& text) {
    for (const std::string& message : log.Messages('e'))
        if (message.find(text) != std::string::npos) return true;
    return false;
}

TEST(AsyncTask, StartWithoutTaskFunctionFailsSilentlyAndTheTaskStaysUsable) {
    LogCapture log;
    std::shared_ptr<AsyncTask> task = AsyncTask::Create();
    int first = 1;
    EXPECT_FALSE(task->RunAsync(&first));
    EXPECT_TRUE(log.Entries().empty());
    EXPECT_FALSE(task->IsRunning());

    // Still configurable and startable.
    std::atomic<IAsyncTask*> taskSeen{nullptr};
    std::atomic<void*> userDataSeen{nullptr};
    std::thread::id taskThread, finishThread;
    std::atomic<int> order{0};
    int taskStep = 0, finishStep = 0;
    task->SetTask([&](TaskPtr self) {
        taskSeen = self.get();
        userDataSeen = self->GetUserData();
        taskThread = std::this_thread::get_id();
        taskStep = ++order;
    });
    task->SetOnFinished([&](TaskPtr self) {
        EXPECT_EQ(self.get(), task.get());
        finishThread = std::this_thread::get_id();
        finishStep = ++order;
    });
    int second = 2;
    ASSERT_TRUE(task->RunAsync(&second));
    task->WaitAndComplete();

    EXPECT_EQ(taskSeen.load(), task.get());
    EXPECT_EQ(userDataSeen.load(), &second);
    EXPECT_EQ(task->GetUserData(), &second);
    EXPECT_NE(taskThread, std::this_thread::get_id());
    EXPECT_EQ(finishThread, taskThread);  // the completion runs on the worker too
    EXPECT_EQ(taskStep, 1);
    EXPECT_EQ(finishStep, 2);
    EXPECT_FALSE(task->IsRunning());
    EXPECT_TRUE(log.Entries().empty());
}

TEST(AsyncTask, SecondStartIsRefusedWhileRunningAndAfterFinishing) {
    LogCapture log;
    std::shared_ptr<AsyncTask> task = AsyncTask::Create();
    Gate gate;
    std::atomic<int> runs{0};
    std::atomic<bool> replacementRan{false};
    task->SetTask([&](TaskPtr) {
        ++runs;
        gate.Wait();
    });
    int userData = 0;
    ASSERT_TRUE(task->RunAsync(&userData));
    // Running from the moment RunAsync returned.
    EXPECT_TRUE(task->IsRunning());

    int other = 0;
    EXPECT_FALSE(task->RunAsync(&other));
    // Setters do nothing once the task has started.
    task->SetTask([&](TaskPtr) { replacementRan = true; });
    task->SetUserData(&other);
    task->SetCancellable(true);
    EXPECT_EQ(task->GetUserData(), &userData);
    EXPECT_FALSE(task->IsCancellable());

    gate.Open();
    task->WaitAndComplete();
    EXPECT_FALSE(task->IsRunning());
    EXPECT_FALSE(task->RunAsync(nullptr));
    task->WaitAndComplete();

    EXPECT_EQ(runs.load(), 1);
    EXPECT_FALSE(replacementRan.load());
    const std::vector<ZK_NS::TestSupport::CapturedLogEntry> entries = log.Entries();
    ASSERT_EQ(entries.size(), 2u);
    for (const ZK_NS::TestSupport::CapturedLogEntry& entry : entries) {
        EXPECT_EQ(entry.kind, 'e');
        EXPECT_EQ(entry.message, "Failed to run async task. Task is already running.");
        EXPECT_EQ(entry.file, "ZarnelKernel/Source/Threading/AsyncTask");
        EXPECT_EQ(entry.line, kPrivate ? 114 : 115);
        EXPECT_EQ(entry.function, std::string(ZK_NS_STR) + "::AsyncTask::RunAsync");
        EXPECT_EQ(entry.level, 0);
    }
}

TEST(AsyncTask, CancelReachesOnlyAStartedCancellableTask) {
    struct Case {
        const char* name;
        bool cancellable;
        bool cancelAfterStart;  // else before the start
        bool expectRequested;
    };
    const Case cases[] = {
        {"not cancellable, after start", false, true, false},
        {"cancellable, after start", true, true, true},
        {"cancellable, before start", true, false, false},
        {"not cancellable, before start", false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::shared_ptr<AsyncTask> task = AsyncTask::Create();
        task->SetCancellable(c.cancellable);
        Gate gate;
        std::atomic<bool> sawRequest{false};
        // A cooperative task: it stops when asked or when the test lets it.
        task->SetTask([&](TaskPtr self) {
            while (!self->IsCancelRequested() && !gate.IsOpen())
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            sawRequest = self->IsCancelRequested();
        });
        if (!c.cancelAfterStart) task->Cancel();
        ASSERT_TRUE(task->RunAsync(nullptr));
        if (c.cancelAfterStart) task->Cancel();
        EXPECT_EQ(task->IsCancelRequested(), c.expectRequested);
        EXPECT_EQ(task->IsCancellable(), c.cancellable);
        if (!c.expectRequested) gate.Open();
        task->WaitAndComplete();
        EXPECT_EQ(sawRequest.load(), c.expectRequested);
        EXPECT_FALSE(task->IsRunning());
    }
}

TEST(AsyncTask, QuickTaskIsDoneWhenTheOwnerPollsAndWaitReturnsAtOnce) {
    std::shared_ptr<AsyncTask> task = AsyncTask::Create();
    std::atomic<int> finished{0};
    std::thread::id finishThread;
    task->SetTask([](TaskPtr) {});
    task->SetOnFinished([&](TaskPtr) {
        finishThread = std::this_thread::get_id();
        ++finished;
    });
    ASSERT_TRUE(task->RunAsync(nullptr));
    // The owner polls once per frame.
    EXPECT_TRUE(Eventually([&] { return !task->IsRunning() && finished == 1; }));
    EXPECT_NE(finishThread, std::this_thread::get_id());

    const auto before = std::chrono::steady_clock::now();
    task->WaitAndComplete();
    // At once: a wide bound for loaded and sanitizer machines.
    EXPECT_LT(std::chrono::steady_clock::now() - before, std::chrono::seconds(10));
    EXPECT_EQ(finished.load(), 1);
    EXPECT_FALSE(task->IsRunning());
}

TEST(AsyncTask, WaitReturnsOnlyAfterTheCompletionFunctionEnded) {
    std::shared_ptr<AsyncTask> task = AsyncTask::Create();
    std::atomic<bool> completionStarted{false};
    std::atomic<bool> completionEnded{false};
    Gate gate;
    task->SetTask([](TaskPtr) {});
    task->SetOnFinished([&](TaskPtr) {
        completionStarted = true;
        gate.Wait();
        completionEnded = true;
    });
    ASSERT_TRUE(task->RunAsync(nullptr));
    // The task function is over while its completion still runs.
    ASSERT_TRUE(Eventually([&] { return completionStarted.load(); }));
    EXPECT_EQ(task->IsRunning(), kPrivate);

    // The completion ends only once the owner is known to wait.
    std::atomic<bool> endedWhenReturned{false};
    WaitingOwner owner([&] {
        task->WaitAndComplete();
        endedWhenReturned = completionEnded.load();
    });
    ASSERT_TRUE(Eventually([&] { return owner.WaitsInside() || owner.Returned(); }));
    EXPECT_FALSE(owner.Returned()) << "returned while the completion function still ran";
    gate.Open();
    owner.Join();
    EXPECT_TRUE(endedWhenReturned.load());
    EXPECT_FALSE(task->IsRunning());
}

TEST(AsyncTask, ThrowingTaskFunctionIsLoggedAndNeverCompletes) {
    LogCapture log;
    std::shared_ptr<AsyncTask> task = AsyncTask::Create();
    std::atomic<bool> finished{false};
    task->SetTask([](TaskPtr) { throw std::runtime_error("task function exploded"); });
    task->SetOnFinished([&](TaskPtr) { finished = true; });
    ASSERT_TRUE(task->RunAsync(nullptr));

    ASSERT_TRUE(Eventually([&] { return HasErrorContaining(log, "task function exploded"); }));
    // The worker died before it could finish its steps.
    EXPECT_TRUE(task->IsRunning());

    task->WaitAndComplete();
    EXPECT_FALSE(finished.load());
    // The engine copy notices the dead worker; the private copy has no flag
    // to clear and keeps reporting its half-finished run.
    EXPECT_EQ(task->IsRunning(), kPrivate);
    EXPECT_FALSE(task->RunAsync(nullptr));
}

TEST(AsyncTask, OwnerWaitingWhileTheTaskFunctionThrowsIsReleased) {
    LogCapture log;
    std::shared_ptr<AsyncTask> task = AsyncTask::Create();
    Gate gate;
    std::atomic<bool> finished{false};
    task->SetTask([&](TaskPtr) {
        gate.Wait();
        throw std::runtime_error("failed while the owner waited");
    });
    task->SetOnFinished([&](TaskPtr) { finished = true; });
    ASSERT_TRUE(task->RunAsync(nullptr));

    // The task fails only once the owner is known to wait inside
    // WaitAndComplete.
    WaitingOwner owner([&] { task->WaitAndComplete(); });
    ASSERT_TRUE(Eventually([&] { return owner.WaitsInside() || owner.Returned(); }));
    EXPECT_FALSE(owner.Returned()) << "returned before the task function ended";
    gate.Open();
    owner.Join();

    EXPECT_TRUE(owner.Returned());
    EXPECT_TRUE(gate.IsOpen());
    EXPECT_FALSE(finished.load());
    EXPECT_EQ(task->IsRunning(), kPrivate);
    EXPECT_TRUE(HasErrorContaining(log, "failed while the owner waited"));
}

TEST(AsyncTask, WorkerStackIsAtLeastOneMebibyte) {
    std::shared_ptr<AsyncTask> task = AsyncTask::Create();
    std::atomic<size_t> stackSize{0};
    task->SetTask([&](TaskPtr) {
        pthread_attr_t attributes;
        ASSERT_EQ(pthread_getattr_np(pthread_self(), &attributes), 0);
        size_t size = 0;
        pthread_attr_getstacksize(&attributes, &size);
        pthread_attr_destroy(&attributes);
        stackSize = size;
    });
    ASSERT_TRUE(task->RunAsync(nullptr));
    task->WaitAndComplete();
    EXPECT_GE(stackSize.load(), 1024u * 1024u);
}

TEST(AsyncTask, WorkerKeepsTheTaskAliveAfterTheOwnerLetsGo) {
    std::shared_ptr<AsyncTask> task = AsyncTask::Create();
    std::weak_ptr<AsyncTask> watch = task;
    Gate gate;
    std::atomic<bool> finished{false};
    task->SetTask([&](TaskPtr self) {
        gate.Wait();
        self->GetUserData();  // the task must still be there
    });
    task->SetOnFinished([&](TaskPtr self) { finished = self != nullptr; });
    ASSERT_TRUE(task->RunAsync(nullptr));
    task.reset();
    EXPECT_FALSE(watch.expired());

    gate.Open();
    EXPECT_TRUE(Eventually([&] { return watch.expired(); }));
    EXPECT_TRUE(finished.load());
}

TEST(AsyncTask, WaitBeforeTheFirstStartCompletesOnlyInThePrivateCopy) {
    std::shared_ptr<AsyncTask> task = AsyncTask::Create();
    std::atomic<int> taskRuns{0};
    std::atomic<int> finishCalls{0};
    std::atomic<IAsyncTask*> finishedWith{nullptr};
    std::thread::id finishThread;
    task->SetTask([&](TaskPtr) { ++taskRuns; });
    task->SetOnFinished([&](TaskPtr self) {
        finishedWith = self.get();
        finishThread = std::this_thread::get_id();
        ++finishCalls;
    });

    task->WaitAndComplete();
    EXPECT_EQ(taskRuns.load(), 0);
    EXPECT_FALSE(task->IsRunning());
    if (kPrivate) {
        // The private copy completes a task that never ran, on the caller.
        EXPECT_EQ(finishCalls.load(), 1);
        EXPECT_EQ(finishedWith.load(), task.get());
        EXPECT_EQ(finishThread, std::this_thread::get_id());
    } else {
        EXPECT_EQ(finishCalls.load(), 0);
    }
}

}  // namespace

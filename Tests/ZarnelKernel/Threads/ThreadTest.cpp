// Kernel threads with real threads: the start hand-over, the life cycle,
// stack sizes, thread-event callbacks and exceptions escaping a routine.

#include "Tests/Support/LogCapture.h"
#include "ZarnelKernel/Source/Threading/Mutex.h"
#include "ZarnelKernel/Source/Threading/Thread.h"

#include <gtest/gtest.h>

#include <pthread.h>
#include <unistd.h>

#include <atomic>
#include <cstring>
#include <mutex>
#include <stdexcept>
#include <thread>

using namespace zk;
using zk::TestSupport::CapturedLogEntry;
using zk::TestSupport::LogCapture;

namespace {

const char kThreadSource[] = "ZarnelKernel/Source/Threading/Threads_win32";

// What a routine saw of its start parameters.
struct Seen {
    std::atomic<void*> argument{nullptr};
    std::atomic<Thread*> thread{nullptr};
    std::atomic<ThreadId> id{0};
};

Seen g_seen;

int32_t RecordAndReturn(void* argument, Thread* thread) {
    g_seen.argument = argument;
    g_seen.thread = thread;
    g_seen.id = Thread::GetCurrentThreadId();
    return 5;
}

// Starts from a frame of its own, which is gone (and overwritten) before the
// routine's findings are read: a start block read after Start returned would
// hand the routine garbage.
__attribute__((noinline)) ThreadId StartFromOwnFrame(Thread& thread, void* argument) {
    volatile char padding[256];
    std::memset(const_cast<char*>(padding), 0x11, sizeof(padding));
    EXPECT_TRUE(thread.Start(RecordAndReturn, 0, argument));
    return thread.GetId();
}

__attribute__((noinline)) void OverwriteStack() {
    volatile char scribble[4096];
    std::memset(const_cast<char*>(scribble), 0xA5, sizeof(scribble));
}

TEST(Thread, StartHandsOverItsParametersBeforeReturning) {
    for (int round = 0; round < 20; ++round) {
        g_seen.argument = nullptr;
        g_seen.thread = nullptr;
        g_seen.id = 0;
        int token = round;
        Thread thread;
        const ThreadId idRightAfterStart = StartFromOwnFrame(thread, &token);
        OverwriteStack();
        EXPECT_NE(idRightAfterStart, 0u) << "round " << round;
        thread.Join();
        EXPECT_EQ(g_seen.argument.load(), &token) << "round " << round;
        EXPECT_EQ(g_seen.thread.load(), &thread) << "round " << round;
        EXPECT_EQ(g_seen.id.load(), idRightAfterStart) << "round " << round;
        int32_t exitCode = 0;
        ASSERT_TRUE(thread.GetExitCode(exitCode));
        EXPECT_EQ(exitCode, 5);
    }
}

int32_t WaitForGate(void* argument, Thread*) {
    static_cast<Event*>(argument)->Wait();
    return 42;
}

TEST(Thread, LifeCycleFromNotStartedToClosed) {
    Thread thread;
    int32_t exitCode = 7;
    EXPECT_FALSE(thread.IsAlive());
    EXPECT_FALSE(thread.HasHandle());
    EXPECT_EQ(thread.GetId(), 0u);
    EXPECT_FALSE(thread.GetExitCode(exitCode));
    thread.Join();  // nothing to wait for

    Event gate;
    ASSERT_TRUE(gate.Create(true, false));
    ASSERT_TRUE(thread.Start(WaitForGate, 0, &gate));
    EXPECT_TRUE(thread.IsAlive());
    EXPECT_TRUE(thread.HasHandle());
    EXPECT_NE(thread.GetId(), Thread::GetCurrentThreadId());
    EXPECT_FALSE(thread.GetExitCode(exitCode)) << "still running";
    Thread::Sleep(20);
    EXPECT_TRUE(thread.IsAlive()) << "the routine is still waiting";

    gate.Set();
    thread.Join();
    EXPECT_FALSE(thread.IsAlive());
    EXPECT_TRUE(thread.HasHandle()) << "finished, not closed";
    ASSERT_TRUE(thread.GetExitCode(exitCode));
    EXPECT_EQ(exitCode, 42);
    thread.Join();  // a second wait returns at once

    thread.Close();
    EXPECT_FALSE(thread.HasHandle());
    EXPECT_FALSE(thread.IsAlive());
    EXPECT_EQ(thread.GetId(), 0u);
    EXPECT_FALSE(thread.GetExitCode(exitCode));
}

TEST(Thread, ClosingOrDestroyingARunningThreadLetsItRunOn) {
    Event gate;
    ASSERT_TRUE(gate.Create(true, false));
    std::atomic<int> finished{0};
    auto routine = [](void* argument, Thread*) -> int32_t {
        auto* state = static_cast<std::pair<Event*, std::atomic<int>*>*>(argument);
        state->first->Wait();
        ++*state->second;
        return 0;
    };
    std::pair<Event*, std::atomic<int>*> state{&gate, &finished};
    {
        Thread closed;
        ASSERT_TRUE(closed.Start(routine, 0, &state));
        closed.Close();
        EXPECT_FALSE(closed.IsAlive());
        Thread destroyed;
        ASSERT_TRUE(destroyed.Start(routine, 0, &state));
    }
    gate.Set();
    for (int i = 0; i < 500 && finished.load() < 2; ++i) Thread::Sleep(2);
    EXPECT_EQ(finished.load(), 2);
}

TEST(Thread, RoutineSeesItsOwnThreadAlive) {
    struct Probe {
        std::atomic<bool> alive{false};
        std::atomic<bool> hasHandle{false};
        std::atomic<ThreadId> idSeenByRoutine{0};
    } probe;
    auto routine = [](void* argument, Thread* self) -> int32_t {
        auto& p = *static_cast<Probe*>(argument);
        p.alive = self->IsAlive();
        p.hasHandle = self->HasHandle();
        p.idSeenByRoutine = self->GetId();
        self->Join();  // waiting for itself must not hang
        return 0;
    };
    Thread thread;
    ASSERT_TRUE(thread.Start(routine, 0, &probe));
    thread.Join();
    EXPECT_TRUE(probe.alive.load());
    EXPECT_TRUE(probe.hasHandle.load());
    EXPECT_EQ(probe.idSeenByRoutine.load(), thread.GetId());
}

size_t StackSizeOfCallingThread() {
    pthread_attr_t attributes;
    size_t size = 0;
    if (pthread_getattr_np(pthread_self(), &attributes) == 0) {
        pthread_attr_getstacksize(&attributes, &size);
        pthread_attr_destroy(&attributes);
    }
    return size;
}

int32_t MeasureStack(void* argument, Thread*) {
    *static_cast<size_t*>(argument) = StackSizeOfCallingThread();
    return 0;
}

TEST(Thread, StackSizeIsTheDefaultOrAtLeastOneMebibyte) {
    size_t defaultSize = 0;
    std::thread([&] { defaultSize = StackSizeOfCallingThread(); }).join();
    ASSERT_GT(defaultSize, 0u);

    struct Case {
        uint32_t requested;
        size_t atLeast;
        bool isDefault;
    };
    const Case cases[] = {
        {0, 0, true},
        {65536, 1024 * 1024, false},
        {1, 1024 * 1024, false},
        {3 * 1024 * 1024 + 5, 3 * 1024 * 1024 + 5, false},
    };
    for (const Case& c : cases) {
        size_t measured = 0;
        Thread thread;
        ASSERT_TRUE(thread.Start(MeasureStack, c.requested, &measured));
        thread.Join();
        if (c.isDefault)
            EXPECT_EQ(measured, defaultSize) << "requested " << c.requested;
        else
            EXPECT_GE(measured, c.atLeast) << "requested " << c.requested;
    }
}

TEST(Thread, MainThreadIdIsRecordedAtStartAndByRecordMainThreadId) {
    // Static initialisation ran on this process's first thread.
    EXPECT_EQ(GetMainThreadId(), static_cast<ThreadId>(getpid()));
    EXPECT_EQ(Thread::GetCurrentThreadId(), static_cast<ThreadId>(getpid()));

    Thread thread;
    ASSERT_TRUE(thread.Start(
        [](void*, Thread*) -> int32_t {
            RecordMainThreadId();
            return 0;
        },
        0, nullptr));
    const ThreadId other = thread.GetId();
    thread.Join();
    EXPECT_EQ(GetMainThreadId(), other);
    RecordMainThreadId();
    EXPECT_EQ(GetMainThreadId(), Thread::GetCurrentThreadId());
}

// Thread-event callbacks: everything they see, in order.
struct EventLog {
    std::mutex mutex;
    struct Item {
        int event;  // 0 attach, 1 detach, 100 the routine itself
        ThreadId thread;
        void* user;
    };
    std::vector<Item> items;
    void Add(int event, void* user) {
        std::lock_guard<std::mutex> lock(mutex);
        items.push_back({event, Thread::GetCurrentThreadId(), user});
    }
    // Forgets what was seen so far: the system reuses the ids of ended
    // threads, so each thread's events are collected from a fresh log.
    void Clear() {
        std::lock_guard<std::mutex> lock(mutex);
        items.clear();
    }
    std::vector<Item> For(ThreadId thread) {
        std::lock_guard<std::mutex> lock(mutex);
        std::vector<Item> result;
        for (const Item& item : items)
            if (item.thread == thread) result.push_back(item);
        return result;
    }
};

EventLog g_events;

void RecordThreadEvent(int event, void* user) { g_events.Add(event, user); }

int32_t RecordRoutine(void*, Thread*) {
    g_events.Add(100, nullptr);
    return 0;
}

TEST(ThreadEvents, CallbacksSeeAttachThenDetachOnTheNewThread) {
    int userA = 0;
    int userB = 0;
    AddThreadEventCallback(RecordThreadEvent, &userA);
    AddThreadEventCallback(RecordThreadEvent, &userB);
    g_events.Clear();
    Thread thread;
    ASSERT_TRUE(thread.Start(RecordRoutine, 0, nullptr));
    const ThreadId id = thread.GetId();
    thread.Join();

    const auto seen = g_events.For(id);
    ASSERT_EQ(seen.size(), 5u);
    EXPECT_EQ(seen[0].event, ThreadEventAttach);
    EXPECT_EQ(seen[0].user, &userA);
    EXPECT_EQ(seen[1].event, ThreadEventAttach);
    EXPECT_EQ(seen[1].user, &userB);
    EXPECT_EQ(seen[2].event, 100);
    EXPECT_EQ(seen[3].event, ThreadEventDetach);
    EXPECT_EQ(seen[3].user, &userA);
    EXPECT_EQ(seen[4].event, ThreadEventDetach);
    EXPECT_EQ(seen[4].user, &userB);

    // Removing one entry leaves the other.
    RemoveThreadEventCallback(RecordThreadEvent, &userA);
    g_events.Clear();  // the second thread may get the first one's id
    Thread second;
    ASSERT_TRUE(second.Start(RecordRoutine, 0, nullptr));
    const ThreadId secondId = second.GetId();
    second.Join();
    RemoveThreadEventCallback(RecordThreadEvent, &userB);
    const auto after = g_events.For(secondId);
    ASSERT_EQ(after.size(), 3u);
    EXPECT_EQ(after[0].user, &userB);
    EXPECT_EQ(after[2].user, &userB);
}

// A callback may add or remove callbacks: the list is not locked while they run.
void SelfRemovingCallback(int event, void* user) {
    g_events.Add(event, user);
    RemoveThreadEventCallback(SelfRemovingCallback, user);
}

TEST(ThreadEvents, CallbackMayChangeTheListWhileItRuns) {
    int user = 0;
    g_events.Clear();
    AddThreadEventCallback(SelfRemovingCallback, &user);
    NotifyThreadEvent(ThreadEventAttach);
    NotifyThreadEvent(ThreadEventDetach);
    const auto seen = g_events.For(Thread::GetCurrentThreadId());
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].event, ThreadEventAttach);
}

TEST(ThreadExceptions, EscapingExceptionsEndOnlyTheThread) {
    struct Case {
        const char* name;
        ThreadRoutine routine;
        const char* expectedMessage;  // nullptr: nothing is logged
    };
    const Case cases[] = {
        {"runtime_error", [](void*, Thread*) -> int32_t { throw std::runtime_error("boom"); },
         "Thread failed with error: boom"},
        {"logic_error", [](void*, Thread*) -> int32_t { throw std::out_of_range("index 3"); },
         "Thread failed with error: index 3"},
        {"not a std::exception", [](void*, Thread*) -> int32_t { throw 17; }, nullptr},
    };
    for (const Case& c : cases) {
        LogCapture capture;
        Thread thread;
        ASSERT_TRUE(thread.Start(c.routine, 0, nullptr)) << c.name;
        thread.Join();
        int32_t exitCode = 0;
        ASSERT_TRUE(thread.GetExitCode(exitCode)) << c.name;
        EXPECT_EQ(exitCode, -1) << c.name;
        const auto entries = capture.Entries();
        if (!c.expectedMessage) {
            EXPECT_TRUE(entries.empty()) << c.name;
            continue;
        }
        ASSERT_EQ(entries.size(), 1u) << c.name;
        EXPECT_EQ(entries[0].kind, 'e');
        EXPECT_EQ(entries[0].file, kThreadSource);
        EXPECT_EQ(entries[0].line, 297);
        EXPECT_EQ(entries[0].function, "SafeThreadProc");
        EXPECT_EQ(entries[0].level, 0);
        EXPECT_EQ(entries[0].message, c.expectedMessage);
    }
    // The process and its threads go on.
    Thread after;
    ASSERT_TRUE(after.Start([](void*, Thread*) -> int32_t { return 3; }, 0, nullptr));
    after.Join();
    int32_t exitCode = 0;
    ASSERT_TRUE(after.GetExitCode(exitCode));
    EXPECT_EQ(exitCode, 3);
}

}  // namespace

#include "ZarnelKernel/Source/Threading/Thread.h"

#include "ZarnelKernel/Source/Platform/CallStack.h"
#include "ZarnelKernel/Source/Platform/FaultGuard.h"
#include "ZarnelKernel/Source/Threading/Mutex.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

#include <pthread.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <exception>
#include <thread>
#include <utility>
#include <vector>

namespace ZK_NS {

// What a running thread shares with its Thread object; outlives either. Not
// in the anonymous namespace: Thread::Record holds one, and a member of a
// named class whose type only this unit knows would be a different type in
// each unit that saw the class.
struct SThreadCompletion {
    std::atomic<bool> finished{false};
    std::atomic<int32_t> exitCode{0};
    Event done;
    SThreadCompletion() { done.Create(true, false); }
};

namespace {

const char kThreadSourcePath[] = "ZarnelKernel/Source/Threading/Threads_win32";

// Raised to this so deep library code (TLS, compression) never overflows a
// thread asked to run on a small stack.
constexpr size_t kMinimumStackSize = 1024 * 1024;

// Prepared on the starter's stack; the new thread copies it and then sets
// taken, after which the starter may return and the block goes away.
struct StartBlock {
    ThreadRoutine routine;
    void* argument;
    Thread* thread;
    std::atomic<int> taken;
    const std::shared_ptr<SThreadCompletion>* completion;
    std::atomic<ThreadId>* id;
};

struct RunState {
    ThreadRoutine routine;
    void* argument;
    Thread* thread;
    int32_t exitCode;
};

int32_t SafeThreadProc(RunState& state) {
    // Engine code throws nothing, but game code and the standard library may.
    try {
        return state.routine(state.argument, state.thread);
    } catch (const std::exception& error) {
        LogError(kThreadSourcePath, 297, "SafeThreadProc", 0, "Thread failed with error: %s", error.what());
        return -1;
    } catch (...) {
        return -1;
    }
}

void RunSafeThreadProc(void* context) {
    RunState& state = *static_cast<RunState*>(context);
    state.exitCode = SafeThreadProc(state);
}

void ReportAccessViolation(const FaultRecord& fault) {
    CallStackContext context;
    context.frames = fault.frames;
    context.frameCount = fault.frameCount;
    context.firstIsFault = true;
    const std::string stack = GetCallStackText(CallStackKindAll, 0, &context);
    LogError(kThreadSourcePath, 274, "ThreadExpFilter", 0, "Stack:\n%s", stack.c_str());
}

void* KernelThreadStart(void* parameter) {
    StartBlock& block = *static_cast<StartBlock*>(parameter);
    RunState state{block.routine, block.argument, block.thread, 0};
    const std::shared_ptr<SThreadCompletion> completion = *block.completion;
    block.id->store(Thread::GetCurrentThreadId(), std::memory_order_release);
    block.taken.store(1, std::memory_order_release);  // the block is gone after this

    NotifyThreadEvent(ThreadEventAttach);
    FaultRecord fault;
    if (!RunFaultGuarded(RunSafeThreadProc, &state, &fault)) {
        ReportAccessViolation(fault);
        state.exitCode = -1;
    }
    NotifyThreadEvent(ThreadEventDetach);

    completion->exitCode.store(state.exitCode, std::memory_order_relaxed);
    completion->finished.store(true, std::memory_order_release);
    completion->done.Set();
    return nullptr;
}

size_t EffectiveStackSize(uint32_t requested) {
    size_t size = requested < kMinimumStackSize ? kMinimumStackSize : requested;
    const size_t page = static_cast<size_t>(sysconf(_SC_PAGESIZE));
    return (size + page - 1) / page * page;
}

struct ThreadEventEntry {
    ThreadEventCallback callback;
    void* user;
};

struct ThreadEventList {
    Mutex mutex;
    std::vector<ThreadEventEntry> entries;
};

// Never destroyed: detached threads may still end (and notify) while the
// process exits.
ThreadEventList& GetThreadEventList() {
    static ThreadEventList* list = new ThreadEventList;
    return *list;
}

std::atomic<ThreadId> g_mainThreadId{0};

struct MainThreadRecorder {
    MainThreadRecorder() { RecordMainThreadId(); }
} g_mainThreadRecorder;

}  // namespace

struct Thread::Record {
    Mutex mutex;  // serialises Start, Join's clean-up, Close and the destructor
    pthread_t handle{};
    std::atomic<bool> hasHandle{false};
    bool joined = false;
    std::atomic<ThreadId> id{0};
    std::shared_ptr<SThreadCompletion> completion;

    // Lets go of the thread without waiting; the caller holds the mutex.
    void Release() {
        if (hasHandle.load() && !joined) pthread_detach(handle);
        hasHandle.store(false);
        joined = false;
        id.store(0);
        completion.reset();
    }
};

Thread::Thread() : m_Record(std::make_unique<Record>()) {}

Thread::~Thread() {
    ScopedLock lock(m_Record->mutex);
    m_Record->Release();
}

bool Thread::Start(ThreadRoutine routine, uint32_t stackSize, void* argument) {
    Record& record = *m_Record;
    std::shared_ptr<SThreadCompletion> completion = std::make_shared<SThreadCompletion>();
    StartBlock block{routine, argument, this, {0}, &completion, &record.id};
    {
        ScopedLock lock(record.mutex);
        record.Release();
        record.completion = completion;
        record.hasHandle.store(true);
    }

    pthread_attr_t attributes;
    pthread_attr_init(&attributes);
    if (stackSize != 0) pthread_attr_setstacksize(&attributes, EffectiveStackSize(stackSize));
    pthread_t handle;
    const int result = pthread_create(&handle, &attributes, KernelThreadStart, &block);
    pthread_attr_destroy(&attributes);

    {
        ScopedLock lock(record.mutex);
        if (result != 0) {
            record.hasHandle.store(false);
            record.completion.reset();
            return false;
        }
        record.handle = handle;
    }
    while (block.taken.load(std::memory_order_acquire) == 0) Sleep(1);
    return true;
}

void Thread::Join() {
    Record& record = *m_Record;
    std::shared_ptr<SThreadCompletion> completion;
    {
        ScopedLock lock(record.mutex);
        if (!record.hasHandle.load() || record.joined) return;
        // A thread waiting for itself would wait forever.
        if (record.id.load() == GetCurrentThreadId()) return;
        completion = record.completion;
    }
    completion->done.Wait();
    ScopedLock lock(record.mutex);
    // Closed or restarted meanwhile: that thread is no longer ours to join.
    if (record.completion != completion || record.joined) return;
    pthread_join(record.handle, nullptr);
    record.joined = true;
}

bool Thread::IsAlive() const {
    ScopedLock lock(m_Record->mutex);
    return m_Record->hasHandle.load() && m_Record->completion &&
           !m_Record->completion->finished.load(std::memory_order_acquire);
}

bool Thread::HasHandle() const { return m_Record->hasHandle.load(); }

ThreadId Thread::GetId() const { return m_Record->id.load(std::memory_order_acquire); }

bool Thread::GetExitCode(int32_t& exitCode) const {
    ScopedLock lock(m_Record->mutex);
    const SThreadCompletion* completion = m_Record->completion.get();
    if (!completion || !completion->finished.load(std::memory_order_acquire)) return false;
    exitCode = completion->exitCode.load(std::memory_order_relaxed);
    return true;
}

void Thread::Close() {
    ScopedLock lock(m_Record->mutex);
    m_Record->Release();
}

void Thread::SetName(const char*) {}

ThreadId Thread::GetCurrentThreadId() { return static_cast<ThreadId>(gettid()); }

void Thread::Sleep(uint32_t milliseconds) { std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds)); }

ThreadId GetMainThreadId() { return g_mainThreadId.load(); }

void RecordMainThreadId() { g_mainThreadId.store(Thread::GetCurrentThreadId()); }

void NotifyThreadEvent(int event) {
    ThreadEventList& list = GetThreadEventList();
    std::vector<ThreadEventEntry> entries;
    {
        ScopedLock lock(list.mutex);
        entries = list.entries;
    }
    for (const ThreadEventEntry& entry : entries) entry.callback(event, entry.user);
}

void AddThreadEventCallback(ThreadEventCallback callback, void* user) {
    ThreadEventList& list = GetThreadEventList();
    ScopedLock lock(list.mutex);
    list.entries.push_back({callback, user});
}

void RemoveThreadEventCallback(ThreadEventCallback callback, void* user) {
    ThreadEventList& list = GetThreadEventList();
    ScopedLock lock(list.mutex);
    for (auto it = list.entries.begin(); it != list.entries.end(); ++it) {
        if (it->callback == callback && it->user == user) {
            list.entries.erase(it);
            return;
        }
    }
}

}  // namespace ZK_NS

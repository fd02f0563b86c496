#pragma once
// The kernel's threads. Every engine thread starts through Thread::Start,
// whose start routine gives all of them the same protection: an exception
// or an access violation escaping the routine is logged (the latter with the
// call stack) and ends only that thread, with exit code -1. Attach and detach
// notifications go to the registered thread-event callbacks.

#include "ZarnelKernel/Source/Platform/KernelCopy.h"

#include <cstdint>
#include <memory>

namespace ZK_NS {

using ThreadId = uint32_t;

class Thread;

// A thread's body: receives the argument given to Start and the starting
// Thread object; its result is the thread's exit code.
using ThreadRoutine = int32_t (*)(void* argument, Thread* thread);

class Thread {
public:
    Thread();
    // A thread that was neither joined nor closed is detached: it runs on
    // and its resources are released when it ends.
    ~Thread();
    Thread(const Thread&) = delete;
    Thread& operator=(const Thread&) = delete;

    // Creates the thread; returns once the new thread has taken over its
    // start parameters (not when the routine has run). stackSize 0 is the
    // default stack; any other size is a minimum, and never below 1 MiB.
    // Starting again first lets go of the previous thread, as Close does.
    bool Start(ThreadRoutine routine, uint32_t stackSize, void* argument);
    // Waits without time-out for the thread to end. Returns at once when
    // there is no thread or when called from the thread itself.
    void Join();
    // Started and not yet finished.
    bool IsAlive() const;
    bool HasHandle() const;
    ThreadId GetId() const;
    // The routine's result (-1 after a caught failure); false while the
    // thread runs or when there is none.
    bool GetExitCode(int32_t& exitCode) const;
    // Lets go of the thread: clears handle and id; a running thread goes on.
    void Close();
    // Accepted and ignored.
    void SetName(const char* name);

    static ThreadId GetCurrentThreadId();
    static void Sleep(uint32_t milliseconds);

private:
    struct Record;
    std::unique_ptr<Record> m_Record;
};

ThreadId GetMainThreadId();
// Stores the calling thread's id as the main thread's. Also done during
// static initialisation by the thread that runs it.
void RecordMainThreadId();

// Thread events passed to the callbacks.
enum ThreadEvent : int {
    ThreadEventAttach = 0,
    ThreadEventDetach = 1,
};

using ThreadEventCallback = void (*)(int event, void* user);

// Calls every registered callback with the event and its user value, on the
// calling thread and outside the list's lock.
void NotifyThreadEvent(int event);
void AddThreadEventCallback(ThreadEventCallback callback, void* user);
// Removes the first entry with this callback and user value.
void RemoveThreadEventCallback(ThreadEventCallback callback, void* user);

}  // namespace ZK_NS

#pragma once
// Recursive mutex, scoped lock and event: the only means of waiting the
// engine uses besides sleeping and polling.

#include "ZarnelKernel/Source/Platform/KernelCopy.h"

#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>

namespace ZK_NS {

// Recursive: the owning thread may lock again and must unlock as often.
class Mutex {
public:
    Mutex();
    ~Mutex();
    Mutex(const Mutex&) = delete;
    Mutex& operator=(const Mutex&) = delete;

    void Lock();
    void Unlock();
    // Non-blocking attempt; true when the calling thread now holds the lock.
    bool TryLock();

private:
    std::unique_ptr<std::recursive_mutex> m_Section;
};

class ScopedLock {
public:
    explicit ScopedLock(Mutex& mutex) : m_Mutex(&mutex) { m_Mutex->Lock(); }
    explicit ScopedLock(Mutex* mutex) : m_Mutex(mutex) { m_Mutex->Lock(); }
    ~ScopedLock() { m_Mutex->Unlock(); }
    ScopedLock(const ScopedLock&) = delete;
    ScopedLock& operator=(const ScopedLock&) = delete;

private:
    Mutex* m_Mutex;
};

// Results of Event::Wait and Event::WaitFor.
enum class WaitResult : int {
    Signalled = 0,
    Abandoned = 1,  // kept for callers that test it; never produced here
    Other = 2,      // time-out or failure
};

// A manual- or auto-reset event. The underlying object exists only between
// Create and Close; it can be created again after closing.
class Event {
public:
    Event();
    ~Event();
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    bool Create(bool manualReset, bool initiallySet);
    void Close();
    bool IsCreated() const { return m_Created; }

    void Set();
    void Reset();
    WaitResult Wait();
    WaitResult WaitFor(uint32_t milliseconds);

private:
    struct State;
    std::unique_ptr<State> m_State;
    bool m_Created = false;
};

}  // namespace ZK_NS

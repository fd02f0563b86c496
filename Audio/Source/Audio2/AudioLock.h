#pragma once
// The audio system's recursive lock. It counts how deep its owner holds it,
// so that the working thread can let go of it completely after a fault
// abandoned a pass in the middle.

#include "ZarnelKernel/Source/Threading/Mutex.h"

#include <atomic>

namespace zk {

class cAudioLock {
public:
    void Lock() {
        m_Mutex.Lock();
        ++m_Depth;
    }
    void Unlock() {
        --m_Depth;
        m_Mutex.Unlock();
    }
    bool TryLock() {
        if (!m_Mutex.TryLock()) return false;
        ++m_Depth;
        return true;
    }
    // Called by the owner only: releases every level it holds.
    void UnlockAll() {
        while (m_Depth > 0) Unlock();
    }

private:
    Mutex m_Mutex;
    // Changed only by the owner, while it holds the lock; atomic because the
    // owner after a fault is the thread that was abandoned mid-pass.
    std::atomic<int> m_Depth{0};
};

class cAudioLockGuard {
public:
    explicit cAudioLockGuard(cAudioLock& lock) : m_Lock(lock) { m_Lock.Lock(); }
    ~cAudioLockGuard() { m_Lock.Unlock(); }
    cAudioLockGuard(const cAudioLockGuard&) = delete;
    cAudioLockGuard& operator=(const cAudioLockGuard&) = delete;

private:
    cAudioLock& m_Lock;
};

}  // namespace zk

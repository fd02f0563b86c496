#include "ZarnelKernel/Source/Threading/Mutex.h"

#include <chrono>

namespace ZK_NS {

Mutex::Mutex() : m_Section(std::make_unique<std::recursive_mutex>()) {}
Mutex::~Mutex() = default;

void Mutex::Lock() { m_Section->lock(); }
void Mutex::Unlock() { m_Section->unlock(); }
bool Mutex::TryLock() { return m_Section->try_lock(); }

struct Event::State {
    std::mutex mutex;
    std::condition_variable signalled;
    bool manualReset = false;
    bool set = false;
};

Event::Event() = default;

Event::~Event() {
    if (m_Created) Close();
}

bool Event::Create(bool manualReset, bool initiallySet) {
    if (m_Created) Close();
    m_State = std::make_unique<State>();
    m_State->manualReset = manualReset;
    m_State->set = initiallySet;
    m_Created = true;
    return true;
}

void Event::Close() {
    m_State.reset();
    m_Created = false;
}

void Event::Set() {
    if (!m_State) return;
    {
        std::lock_guard<std::mutex> guard(m_State->mutex);
        m_State->set = true;
    }
    // An auto-reset event releases one waiter per signal.
    if (m_State->manualReset)
        m_State->signalled.notify_all();
    else
        m_State->signalled.notify_one();
}

void Event::Reset() {
    if (!m_State) return;
    std::lock_guard<std::mutex> guard(m_State->mutex);
    m_State->set = false;
}

WaitResult Event::Wait() {
    if (!m_State) return WaitResult::Other;
    std::unique_lock<std::mutex> lock(m_State->mutex);
    m_State->signalled.wait(lock, [this] { return m_State->set; });
    if (!m_State->manualReset) m_State->set = false;
    return WaitResult::Signalled;
}

WaitResult Event::WaitFor(uint32_t milliseconds) {
    if (!m_State) return WaitResult::Other;
    std::unique_lock<std::mutex> lock(m_State->mutex);
    const bool set =
        m_State->signalled.wait_for(lock, std::chrono::milliseconds(milliseconds), [this] { return m_State->set; });
    if (!set) return WaitResult::Other;
    if (!m_State->manualReset) m_State->set = false;
    return WaitResult::Signalled;
}

}  // namespace ZK_NS

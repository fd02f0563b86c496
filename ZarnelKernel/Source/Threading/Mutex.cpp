#include "ZarnelKernel/Source/Threading/Mutex.h"

#include <chrono>

namespace ZK_NS {

Mutex::Mutex() : m_section(std::make_unique<std::recursive_mutex>()) {}
Mutex::~Mutex() = default;

void Mutex::Lock() { m_section->lock(); }
void Mutex::Unlock() { m_section->unlock(); }
bool Mutex::TryLock() { return m_section->try_lock(); }

struct Event::State {
    std::mutex mutex;
    std::condition_variable signalled;
    bool manualReset = false;
    bool set = false;
};

Event::Event() = default;

Event::~Event() {
    if (m_created) Close();
}

bool Event::Create(bool manualReset, bool initiallySet) {
    if (m_created) Close();
    m_state = std::make_unique<State>();
    m_state->manualReset = manualReset;
    m_state->set = initiallySet;
    m_created = true;
    return true;
}

void Event::Close() {
    m_state.reset();
    m_created = false;
}

void Event::Set() {
    if (!m_state) return;
    {
        std::lock_guard<std::mutex> guard(m_state->mutex);
        m_state->set = true;
    }
    // An auto-reset event releases one waiter per signal.
    if (m_state->manualReset)
        m_state->signalled.notify_all();
    else
        m_state->signalled.notify_one();
}

void Event::Reset() {
    if (!m_state) return;
    std::lock_guard<std::mutex> guard(m_state->mutex);
    m_state->set = false;
}

WaitResult Event::Wait() {
    if (!m_state) return WaitResult::Other;
    std::unique_lock<std::mutex> lock(m_state->mutex);
    m_state->signalled.wait(lock, [this] { return m_state->set; });
    if (!m_state->manualReset) m_state->set = false;
    return WaitResult::Signalled;
}

WaitResult Event::WaitFor(uint32_t milliseconds) {
    if (!m_state) return WaitResult::Other;
    std::unique_lock<std::mutex> lock(m_state->mutex);
    const bool set =
        m_state->signalled.wait_for(lock, std::chrono::milliseconds(milliseconds), [this] { return m_state->set; });
    if (!set) return WaitResult::Other;
    if (!m_state->manualReset) m_state->set = false;
    return WaitResult::Signalled;
}

}  // namespace ZK_NS

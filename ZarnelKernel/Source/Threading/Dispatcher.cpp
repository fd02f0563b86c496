#include "ZarnelKernel/Source/Threading/Dispatcher.h"

#include "ZarnelKernel/Source/Platform/Clock.h"
#include "ZarnelKernel/Source/Threading/Mutex.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

#include <atomic>
#include <exception>
#include <list>
#include <utility>

namespace ZK_NS {
namespace {

const char kSourcePath[] = "ZarnelKernel/Source/Threading/Dispatcher";

std::atomic<Internal::DispatchClock> g_clock{nullptr};

// Queue time: 64-bit milliseconds since the kernel's start tick, so due
// times stay ordered however long the game runs.
uint64_t Now() {
    const Internal::DispatchClock clock = g_clock.load(std::memory_order_acquire);
    return clock ? clock() : GetTickTime64();
}

// Trace values are printed as the low 32 bits, signed.
int TraceValue(uint64_t value) { return static_cast<int32_t>(static_cast<uint32_t>(value)); }

}  // namespace

class DispatchQueue {
public:
    DispatchQueue() = default;
    ~DispatchQueue();
    DispatchQueue(const DispatchQueue&) = delete;
    DispatchQueue& operator=(const DispatchQueue&) = delete;

    bool Post(DispatchFunction function, uint32_t delay);
    void Dispatch();
    void Suspend();
    void Resume();

private:
    struct Entry {
        DispatchFunction function;
        uint64_t due;
        uint64_t postedAt;
        bool postedWhileSuspended;
    };

    static void Run(Entry& entry);

    std::list<Entry> m_entries;  // posting order
    uint64_t m_suspendedAt = 0;
    std::atomic<bool> m_suspended{false};
    Mutex m_lock;
    // Mirrors m_entries.size() so an empty pass takes no lock.
    std::atomic<size_t> m_count{0};
};

DispatchQueue::~DispatchQueue() {
    if (!m_entries.empty())
        LogError(kSourcePath, __LINE__, ZK_NS_STR "::DispatchQueue::~DispatchQueue", 0,
                 "Dispatcher: There are non-dispatched events left!");
    // The remaining functions are destroyed without being called.
}

bool DispatchQueue::Post(DispatchFunction function, uint32_t delay) {
    if (!function) return false;
    ScopedLock lock(m_lock);
    const uint64_t now = Now();
    m_entries.push_back(Entry{std::move(function), now + delay, now, m_suspended.load()});
    m_count.store(m_entries.size(), std::memory_order_release);
    return true;
}

void DispatchQueue::Dispatch() {
    const uint64_t now = Now();
    if (m_count.load(std::memory_order_acquire) == 0) return;

    // The due set is fixed here: functions posted while it runs wait for the
    // next pass.
    std::list<Entry> due;
    {
        ScopedLock lock(m_lock);
        for (auto it = m_entries.begin(); it != m_entries.end();) {
            auto next = std::next(it);
            if (it->due <= now) due.splice(due.end(), m_entries, it);
            it = next;
        }
        m_count.store(m_entries.size(), std::memory_order_release);
    }
    // Outside the lock, so functions may post and posters never wait for a
    // running function. Dispatch ignores suspension: what is due runs.
    for (Entry& entry : due) Run(entry);
}

void DispatchQueue::Run(Entry& entry) {
    // Posted functions come from everywhere; one that throws must not take
    // the completions posted after it down with it.
    try {
        entry.function();
    } catch (const std::exception& error) {
        LogError(kSourcePath, __LINE__, ZK_NS_STR "::DispatchQueue::Dispatch", 0,
                 "Dispatcher: Event failed with error: %s", error.what());
    } catch (...) {
        LogError(kSourcePath, __LINE__, ZK_NS_STR "::DispatchQueue::Dispatch", 0,
                 "Dispatcher: Event failed with an unknown error");
    }
}

void DispatchQueue::Suspend() {
    if (m_suspended) return;
    ScopedLock lock(m_lock);
    if (m_suspended) return;
    m_suspended = true;
    m_suspendedAt = Now();
}

void DispatchQueue::Resume() {
    if (!m_suspended) return;
    ScopedLock lock(m_lock);
    if (!m_suspended) return;
    const uint64_t suspendedFor = Now() - m_suspendedAt;
    for (Entry& entry : m_entries) {
        uint64_t shift;
        if (entry.postedWhileSuspended) {
            // Only the part of the suspension that followed the posting.
            const uint64_t offset = entry.postedAt - m_suspendedAt;
            shift = suspendedFor - offset;
            LogTrace(kSourcePath, __LINE__, ZK_NS_STR "::DispatchQueue::Resume", 0,
                     "Dispatcher: Event delayed %d ms, reduced by %d ms", TraceValue(shift),
                     TraceValue(offset));
            entry.postedWhileSuspended = false;
        } else {
            shift = suspendedFor;
            LogTrace(kSourcePath, __LINE__, ZK_NS_STR "::DispatchQueue::Resume", 0,
                     "Dispatcher: Event delayed %d ms", TraceValue(shift));
        }
        entry.due += shift;
    }
    m_suspended = false;
}

namespace {

// Never destroyed, so late callers during program exit still find it; only
// the queue it holds goes away at exit.
struct QueueSlot {
    Mutex mutex;
    std::atomic<std::shared_ptr<DispatchQueue>> queue;
    bool creationAllowed = true;
};

QueueSlot& Slot() {
    static QueueSlot* slot = new QueueSlot();
    return *slot;
}

// Destroys the queue at program exit, in the place of the static that the
// queue's creation registered; afterwards it is never created again.
struct QueueReleaser {
    ~QueueReleaser() {
        std::shared_ptr<DispatchQueue> queue = Slot().queue.exchange(nullptr);
        queue.reset();
    }
};

}  // namespace

std::shared_ptr<DispatchQueue> GetDispatchQueue() {
    QueueSlot& slot = Slot();
    std::shared_ptr<DispatchQueue> queue = slot.queue.load();
    if (queue) return queue;

    ScopedLock lock(slot.mutex);
    queue = slot.queue.load();
    if (queue || !slot.creationAllowed) return queue;
    slot.creationAllowed = false;
    static QueueReleaser releaser;
    queue = std::make_shared<DispatchQueue>();
    slot.queue.store(queue);
    return queue;
}

bool PostToMainThread(DispatchFunction function, uint32_t delay) {
    if (!function) return false;
    // Refused once the queue is gone at exit: nobody would ever run it.
    std::shared_ptr<DispatchQueue> queue = GetDispatchQueue();
    return queue && queue->Post(std::move(function), delay);
}

void DispatchPendingEvents() {
    if (std::shared_ptr<DispatchQueue> queue = GetDispatchQueue()) queue->Dispatch();
}

void SuspendDispatcher() {
    if (std::shared_ptr<DispatchQueue> queue = GetDispatchQueue()) queue->Suspend();
}

void ResumeDispatcher() {
    if (std::shared_ptr<DispatchQueue> queue = GetDispatchQueue()) queue->Resume();
}

namespace Internal {
void SetDispatchClock(DispatchClock clock) { g_clock.store(clock, std::memory_order_release); }
}  // namespace Internal

}  // namespace ZK_NS

#include "ZarnelKernel/Source/Threading/Dispatcher.h"

#include "ZarnelKernel/Source/Platform/Clock.h"
#include "ZarnelKernel/Source/Threading/Mutex.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

#include <atomic>
#include <deque>
#include <exception>
#include <mutex>
#include <utility>

namespace ZK_NS {
namespace {

const char kDispatcherSourcePath[] = "ZarnelKernel/Source/Threading/Dispatcher";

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
    DispatchQueue(const DispatchQueue&) = delete;
    DispatchQueue& operator=(const DispatchQueue&) = delete;

    bool Post(DispatchFunction function, uint32_t delay);
    void Dispatch();
    void Suspend();
    void Resume();
    // The end of the queue at program exit: what is left is reported and
    // destroyed without being called, and later posts are refused.
    void Close();

private:
    struct Entry {
        DispatchFunction function;
        uint64_t due;
        uint64_t postedAt;
        bool postedWhileSuspended;
        // Posted with a delay or while suspended: its due time decides.
        bool timed;
    };

    static void Run(Entry& entry);

    // Posting order. An entry posted without a delay while the queue runs is
    // due at every pass after its posting (a suspension shifts it by no more
    // than the time that has passed since), so while no timed entry waits a
    // pass takes the whole queue.
    std::deque<Entry> m_Entries;
    size_t m_Timed = 0;  // timed entries not yet run
    uint64_t m_SuspendedAt = 0;
    std::atomic<bool> m_Suspended{false};
    bool m_Closed = false;
    // Held only to link entries in and out: functions never run under it.
    std::mutex m_Lock;
    // Mirrors m_Entries.size() so an empty pass takes no lock.
    std::atomic<size_t> m_Count{0};
};

bool DispatchQueue::Post(DispatchFunction function, uint32_t delay) {
    if (!function) return false;
    std::lock_guard<std::mutex> lock(m_Lock);
    if (m_Closed) return false;
    const bool suspended = m_Suspended.load();
    // Times matter only to delayed entries and to what a resume reports of
    // entries posted while suspended.
    const uint64_t now = (delay || suspended) ? Now() : 0;
    const bool timed = delay || suspended;
    m_Entries.push_back(Entry{std::move(function), now + delay, now, suspended, timed});
    if (timed) ++m_Timed;
    m_Count.store(m_Entries.size(), std::memory_order_release);
    return true;
}

void DispatchQueue::Dispatch() {
    // An empty pass (most frames) costs an atomic load: no clock, no lock.
    if (m_Count.load(std::memory_order_acquire) == 0) return;

    // The due set is fixed here: functions posted while it runs wait for the
    // next pass.
    std::deque<Entry> due;
    {
        std::lock_guard<std::mutex> lock(m_Lock);
        if (m_Timed == 0) {
            due.swap(m_Entries);
        } else {
            const uint64_t now = Now();
            std::deque<Entry> waiting;
            for (Entry& entry : m_Entries) {
                // Untimed entries carry due time 0 plus any suspension
                // shift, never more than now.
                if (entry.due <= now) {
                    if (entry.timed) --m_Timed;
                    due.push_back(std::move(entry));
                } else {
                    waiting.push_back(std::move(entry));
                }
            }
            m_Entries.swap(waiting);
        }
        m_Count.store(m_Entries.size(), std::memory_order_release);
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
        LogError(kDispatcherSourcePath, __LINE__, ZK_NS_STR "::DispatchQueue::Dispatch", 0,
                 "Dispatcher: Event failed with error: %s", error.what());
    } catch (...) {
        LogError(kDispatcherSourcePath, __LINE__, ZK_NS_STR "::DispatchQueue::Dispatch", 0,
                 "Dispatcher: Event failed with an unknown error");
    }
}

void DispatchQueue::Suspend() {
    if (m_Suspended) return;
    std::lock_guard<std::mutex> lock(m_Lock);
    if (m_Suspended) return;
    m_Suspended = true;
    m_SuspendedAt = Now();
}

void DispatchQueue::Resume() {
    if (!m_Suspended) return;
    std::lock_guard<std::mutex> lock(m_Lock);
    if (!m_Suspended) return;
    const uint64_t suspendedFor = Now() - m_SuspendedAt;
    for (Entry& entry : m_Entries) {
        uint64_t shift;
        if (entry.postedWhileSuspended) {
            // Only the part of the suspension that followed the posting.
            const uint64_t offset = entry.postedAt - m_SuspendedAt;
            shift = suspendedFor - offset;
            LogTrace(kDispatcherSourcePath, __LINE__, ZK_NS_STR "::DispatchQueue::Resume", 0,
                     "Dispatcher: Event delayed %d ms, reduced by %d ms", TraceValue(shift), TraceValue(offset));
            entry.postedWhileSuspended = false;
        } else {
            shift = suspendedFor;
            LogTrace(kDispatcherSourcePath, __LINE__, ZK_NS_STR "::DispatchQueue::Resume", 0,
                     "Dispatcher: Event delayed %d ms", TraceValue(shift));
        }
        entry.due += shift;
    }
    m_Suspended = false;
}

void DispatchQueue::Close() {
    std::deque<Entry> left;
    {
        std::lock_guard<std::mutex> lock(m_Lock);
        m_Closed = true;
        left.swap(m_Entries);
        m_Timed = 0;
        m_Count.store(0, std::memory_order_release);
    }
    if (!left.empty())
        LogError(kDispatcherSourcePath, __LINE__, ZK_NS_STR "::DispatchQueue::Close", 0,
                 "Dispatcher: There are non-dispatched events left!");
    // The functions are destroyed here, outside the lock, without being called.
}

namespace {

// Never destroyed, and neither is the queue: a thread may still be posting
// while the process exits, so the queue is closed at exit instead of freed.
struct QueueSlot {
    Mutex mutex;
    std::atomic<DispatchQueue*> live{nullptr};
    DispatchQueue* created = nullptr;
    bool creationAllowed = true;
};

QueueSlot& Slot() {
    static QueueSlot* slot = new QueueSlot();
    return *slot;
}

// Closes the queue at program exit, in the place of the static that the
// queue's creation registered; afterwards it is never created again.
struct QueueCloser {
    ~QueueCloser() {
        if (DispatchQueue* queue = Slot().live.exchange(nullptr)) queue->Close();
    }
};

// The live queue, created on first use; null after program exit.
DispatchQueue* LiveQueue() {
    QueueSlot& slot = Slot();
    if (DispatchQueue* queue = slot.live.load(std::memory_order_acquire)) return queue;

    ScopedLock lock(slot.mutex);
    if (DispatchQueue* queue = slot.live.load(std::memory_order_acquire)) return queue;
    if (!slot.creationAllowed) return nullptr;
    slot.creationAllowed = false;
    static QueueCloser closer;
    slot.created = new DispatchQueue();
    slot.live.store(slot.created, std::memory_order_release);
    return slot.created;
}

}  // namespace

std::shared_ptr<DispatchQueue> GetDispatchQueue() {
    // Not owning: the queue outlives every holder.
    DispatchQueue* queue = LiveQueue();
    return queue ? std::shared_ptr<DispatchQueue>(std::shared_ptr<void>(), queue) : nullptr;
}

bool PostToMainThread(DispatchFunction function, uint32_t delay) {
    if (!function) return false;
    // Refused once the queue is gone at exit: nobody would ever run it.
    DispatchQueue* queue = LiveQueue();
    return queue && queue->Post(std::move(function), delay);
}

void DispatchPendingEvents() {
    if (DispatchQueue* queue = LiveQueue()) queue->Dispatch();
}

void SuspendDispatcher() {
    if (DispatchQueue* queue = LiveQueue()) queue->Suspend();
}

void ResumeDispatcher() {
    if (DispatchQueue* queue = LiveQueue()) queue->Resume();
}

namespace Internal {
void SetDispatchClock(DispatchClock clock) { g_clock.store(clock, std::memory_order_release); }
}  // namespace Internal

}  // namespace ZK_NS

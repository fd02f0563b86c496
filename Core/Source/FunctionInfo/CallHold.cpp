#include "Core/Source/FunctionInfo/CallHold.h"

#include "Core/Source/Services/RegistryGeneration.h"
#include "ZarnelKernel/Source/Threading/ProcessBarrier.h"

#include <algorithm>
#include <mutex>
#include <vector>

namespace zk {

thread_local constinit uint8_t t_callHoldRole = 0;
std::atomic<uint32_t> g_callHoldDepth{0};
std::atomic<bool> g_callHoldPending{false};

namespace {

std::atomic<bool> g_callHoldClaimed{false};

// An object whose deletion waits, and what finishes it.
struct SPutOffDeletion {
    CRttiClass* object;
    void (*finish)(CRttiClass*);
    bool operator==(const SPutOffDeletion& other) const { return object == other.object; }
};

// Objects waiting for the holding thread's outermost scope to end: its own
// (only it touches them) and those other threads handed over.
std::vector<SPutOffDeletion>& HolderWaiting() {
    static std::vector<SPutOffDeletion>* waiting = new std::vector<SPutOffDeletion>();
    return *waiting;
}
std::mutex& HandedOverLock() {
    static std::mutex* lock = new std::mutex();
    return *lock;
}
std::vector<SPutOffDeletion>& HandedOver() {
    static std::vector<SPutOffDeletion>* waiting = new std::vector<SPutOffDeletion>();
    return *waiting;
}

// True when the deletion was put off.
bool PutOffFromOtherThread(const SPutOffDeletion& waiting) {
    ProcessBarrier();
    if (g_callHoldDepth.load(std::memory_order_acquire) == 0) return false;
    {
        std::lock_guard<std::mutex> lock(HandedOverLock());
        HandedOver().push_back(waiting);
        g_callHoldPending.store(true, std::memory_order_relaxed);
    }
    // The holding thread may have left its scope before it could see the
    // hand-over: when it is out now, the object is finished here. Only this
    // object: others handed over may be newer than the scope seen left.
    ProcessBarrier();
    if (g_callHoldDepth.load(std::memory_order_acquire) != 0) return true;
    bool mine = false;
    {
        std::lock_guard<std::mutex> lock(HandedOverLock());
        std::vector<SPutOffDeletion>& handed = HandedOver();
        const auto it = std::find(handed.begin(), handed.end(), waiting);
        if (it != handed.end()) {
            handed.erase(it);
            mine = true;
        }
    }
    if (mine) waiting.finish(waiting.object);
    return true;
}

}  // namespace

uint8_t ClaimCallHoldThread() {
    uint8_t role = 2;
    bool expected = false;
    if (g_callHoldClaimed.compare_exchange_strong(expected, true) && RegisterProcessBarrier()) role = 1;
    t_callHoldRole = role;
    return role;
}

void ReleaseCallHoldPending() {
    g_callHoldPending.store(false, std::memory_order_relaxed);
    std::vector<SPutOffDeletion> waiting;
    waiting.swap(HolderWaiting());
    {
        std::lock_guard<std::mutex> lock(HandedOverLock());
        std::vector<SPutOffDeletion>& handed = HandedOver();
        waiting.insert(waiting.end(), handed.begin(), handed.end());
        handed.clear();
    }
    // A destructor may release more objects: with no scope open they are
    // deleted at once.
    for (const SPutOffDeletion& entry : waiting) entry.finish(entry.object);
    // The grown capacity is kept, so later firings that release objects do
    // not allocate for it again.
    waiting.clear();
    if (HolderWaiting().empty()) HolderWaiting().swap(waiting);
}

bool PutOffDeletion(CRttiClass* object, bool remembered, void (*finish)(CRttiClass*)) {
    if (!remembered) return false;
    // A caller remembers this pointer: it must look the target up again.
    AdvanceRegistryGeneration();
    if (t_callHoldRole != 1) return PutOffFromOtherThread({object, finish});
    if (g_callHoldDepth.load(std::memory_order_relaxed) == 0) return false;
    HolderWaiting().push_back({object, finish});
    g_callHoldPending.store(true, std::memory_order_relaxed);
    return true;
}

}  // namespace zk

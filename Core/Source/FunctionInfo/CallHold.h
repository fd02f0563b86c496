#pragma once
// Keeping a stored callable's target alive for a call without touching the
// target's reference count (an atomic read-modify-write per call costs
// several times the call itself).
//
// Objects made by the class factories are released through their
// deleter (SReflectedObjectDeleter), which asks PutOffDeletion first.
// One thread, the holding thread (the engine root's, else the first that asks),
// may remember targets as raw pointers, and uses one only inside a
// CCallHoldScope (a firing, a callable call) and only while the registry
// generation is still the one it was remembered at. Why that is safe:
// - The registry keeps weak entries, so an unchanged registry does not prove
//   an object alive: releasing an object a caller remembered advances the
//   generation before anything else. Objects no caller remembered have
//   no raw pointer anywhere and die at once.
// - On the holding thread, while a scope is open such an object is not
//   deleted but waits until the outermost scope ends, so a method may unload
//   its own object or other targets and the call still finishes on live
//   memory; later calls see the new generation and look the target up again.
// - Another thread's release advances the generation, runs a process-wide
//   memory barrier (membarrier) and then reads the holding thread's scope
//   depth; the holding thread opens a scope with a plain store and then reads
//   the generation. The barrier orders both sides: either the holding thread
//   sees the new generation (and finds the target dead) or the release sees
//   the open scope and hands the object over, to be deleted when the scope
//   ends (or by the releasing thread itself if, after a second barrier, no
//   scope is open any more).
// - A put-off object's memory (a block apart from its shared counts) is
//   freed only when its deletion finally runs.
// Without the barrier (other systems, and ThreadSanitizer, which cannot see
// it) no thread holds: every call holds its target through a weak reference.

#include <atomic>
#include <cstdint>

namespace zk {

class CRttiClass;

// 0: not asked yet, 1: the holding thread, 2: any other thread.
extern thread_local constinit uint8_t t_callHoldRole;
// How deep the holding thread is in call hold scopes; written only by it.
extern std::atomic<uint32_t> g_callHoldDepth;
// Anything deleted during the holding thread's scopes waits to be deleted.
extern std::atomic<bool> g_callHoldPending;

uint8_t ClaimCallHoldThread();
// Where the last reference of an object went: true when its deletion is put
// off (finish then runs later, on the holding thread or on this one); false
// when the caller finishes it now. remembered: a caller remembered the object
// (CRttiClass::IsCallHoldRemembered); only such objects are put off.
bool PutOffDeletion(CRttiClass* object, bool remembered, void (*finish)(CRttiClass*));
// Deletes what waited for the outermost scope to end.
void ReleaseCallHoldPending();

// Whether this thread may call remembered raw targets.
inline bool IsCallHoldThread() {
    const uint8_t role = t_callHoldRole;
    return (role != 0 ? role : ClaimCallHoldThread()) == 1;
}

// A scope of the holding thread in which no object is deleted. Only on the
// holding thread.
class CCallHoldScope {
public:
    CCallHoldScope() {
        g_callHoldDepth.store(g_callHoldDepth.load(std::memory_order_relaxed) + 1, std::memory_order_relaxed);
        // The store must precede the generation reads that follow; another
        // thread's barrier orders it against the processor.
        std::atomic_signal_fence(std::memory_order_seq_cst);
    }
    ~CCallHoldScope() {
        std::atomic_signal_fence(std::memory_order_seq_cst);
        const uint32_t depth = g_callHoldDepth.load(std::memory_order_relaxed) - 1;
        g_callHoldDepth.store(depth, std::memory_order_release);
        std::atomic_signal_fence(std::memory_order_seq_cst);
        if (depth == 0 && g_callHoldPending.load(std::memory_order_relaxed)) ReleaseCallHoldPending();
    }
    CCallHoldScope(const CCallHoldScope&) = delete;
    CCallHoldScope& operator=(const CCallHoldScope&) = delete;
};

}  // namespace zk

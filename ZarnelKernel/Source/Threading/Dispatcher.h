#pragma once
// The main-thread dispatch queue: any thread hands work to the main thread,
// now or after a delay in milliseconds. The host drains the queue once per
// frame (and while the window is being resized); the thread that drains it
// is the main thread. While the application is out of focus the host
// suspends the queue, and time spent suspended does not count towards a
// delay. Each kernel copy has its own queue, drained by its own host.

#include "ZarnelKernel/Source/Platform/KernelCopy.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace ZK_NS {

using DispatchFunction = std::function<void()>;

class DispatchQueue;

// Callable from any thread. Queues the function to run in the first dispatch
// pass at least `delay` ms from now, never inside this call. False for an
// empty function, and after the queue was destroyed at program exit.
bool PostToMainThread(DispatchFunction function, uint32_t delay = 0);
// Main thread only: runs every queued function that is due, in posting
// order. A function that throws is logged and the rest of the pass runs.
void DispatchPendingEvents();
// Main thread only: the application lost or regained the input focus.
void SuspendDispatcher();
void ResumeDispatcher();

// The copy's queue, created on first use; empty once it was destroyed at
// program exit.
std::shared_ptr<DispatchQueue> GetDispatchQueue();

namespace Internal {
// The queue's clock, in milliseconds that never wrap. Tests replace it to
// walk through time without sleeping; null restores the kernel's tick clock.
using DispatchClock = uint64_t (*)();
void SetDispatchClock(DispatchClock clock);
}  // namespace Internal

}  // namespace ZK_NS

#pragma once
// Counts the heap allocations a piece of work makes. The library replaces the
// program's operator new, so only test programs of their own link it.

#include <functional>

namespace ZarnelTest {

// The number of allocations (every plain and nothrow form of operator new)
// made while `work` runs, on any thread.
long long AllocationsDuring(const std::function<void()>& work);
// The same, counting only the calling thread's allocations: for work that
// runs on one thread while the engine's own threads (loader, audio) go on.
long long ThreadAllocationsDuring(const std::function<void()>& work);

}  // namespace ZarnelTest

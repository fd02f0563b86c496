#pragma once
// Counts the heap allocations a piece of work makes. The library replaces the
// program's operator new, so only test programs of their own link it.

#include <functional>

namespace ZarnelTest {

// The number of allocations (every plain and nothrow form of operator new)
// made while `work` runs, on any thread.
long long AllocationsDuring(const std::function<void()>& work);

}  // namespace ZarnelTest

#pragma once
// The kernel's clocks. All tick times are measured on the monotonic clock from
// the start tick each kernel copy records while its statics are initialised.

#include "ZarnelKernel/Source/Platform/KernelCopy.h"

#include <cstdint>

namespace ZK_NS {

// Milliseconds since the kernel's start tick, as an unsigned 32-bit value that
// wraps after about 49.7 days (callers that format it rely on the width).
uint32_t GetTickTime();
// The same clock without the wrap, for due times that must never wrap.
uint64_t GetTickTime64();
// Seconds since 1970-01-01 UTC.
int64_t GetUnixTime();
// High-resolution counter in nanoseconds; the frequency is therefore 1e9.
uint64_t GetPerformanceCounter();
uint64_t GetPerformanceFrequency();

}  // namespace ZK_NS

#pragma once
// Whether anyone takes a kind of log entry: the early test of the logger's
// entry points, and for callers whose arguments cost something to build (an
// event's text, a dump) the test to make before building them.

#include "ZarnelKernel/Source/Utilities/Logger.h"

#include <atomic>

namespace ZK_NS {

namespace Internal {
// Bit k is set while a target or a listener takes entries of kind k. Every
// bit is set until the logger exists, so the first entry creates it.
extern std::atomic<unsigned> g_LogKindsTaken;
}  // namespace Internal

// Whether an entry of the kind would reach anyone: one load and a compare.
// An entry nobody takes is not formatted (the entry points return first).
inline bool LogTakes(LogKind kind) {
    return (Internal::g_LogKindsTaken.load(std::memory_order_relaxed) & (1u << kind)) != 0;
}

}  // namespace ZK_NS

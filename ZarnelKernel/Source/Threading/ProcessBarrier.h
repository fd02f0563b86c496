#pragma once
// A memory barrier that every running thread of the process passes, paid for
// by the caller alone: the other side of the ordering needs no fence of its
// own (a plain store, then a load).

#include "ZarnelKernel/Source/Platform/KernelCopy.h"

namespace ZK_NS {

// Makes ProcessBarrier usable by this process; false where the system has no
// such barrier, and under ThreadSanitizer, which cannot see it (callers then
// use ordinary synchronisation).
bool RegisterProcessBarrier();
// Only after RegisterProcessBarrier answered true.
void ProcessBarrier();

}  // namespace ZK_NS

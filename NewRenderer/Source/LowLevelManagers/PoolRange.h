#pragma once
// Checks a range a handle gives back against its entry before it joins the
// free list: a range outside the buffer or already free (a handle copied and
// freed twice) would otherwise hand the same items out twice.

#include "NewRenderer/Source/LowLevelManagers/BufferPool.h"

namespace zk {

inline bool IsAllocatedRange(const FreeList& list, int32_t capacity, int32_t offset, int32_t count) {
    if (offset < 0 || count < 0 || int64_t(offset) + count > capacity) return false;
    return !list.Overlaps(offset, count);
}

}  // namespace zk

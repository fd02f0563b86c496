#pragma once
// The free list shared by both buffer pools: (offset, count) ranges kept
// sorted by count, then offset, never overlapping and never touching.

#include <cstdint>
#include <utility>
#include <vector>

namespace zk {

using FreeRange = std::pair<int32_t, int32_t>;  // offset, count
using FreeList = std::vector<FreeRange>;

// Best fit: the smallest range that holds count items gives up its front.
// False when nothing fits.
bool TakeFromFreeList(FreeList& list, int32_t count, int32_t& offset);
// Merges (offset, count) with the range that ends at offset and the one that
// starts right after it.
void ReturnToFreeList(FreeList& list, int32_t offset, int32_t count);
void SortFreeList(FreeList& list);

// A check word for a new pool entry: counts up from 1 and wraps back to 1
// before turning negative.
int16_t NextCheckWord(int16_t& counter);

}  // namespace zk

// Free-list operations shared by the vertex and index pools: best-fit
// taking, merging on return, and the overlap check of a range given back.

#include "NewRenderer/Source/LowLevelManagers/BufferPool.h"

#include "NewRenderer/Source/LowLevelManagers/FreeListBins.h"

#include <algorithm>
#include <climits>

namespace zk {

bool FreeList::Overlaps(int32_t offset, int32_t count) const {
    if (count <= 0) return false;
    // Items the list never saw are not free.
    const int64_t first = std::max<int64_t>(offset, 0);
    const int64_t last = std::min<int64_t>(int64_t(offset) + count, int64_t(m_ItemCount));
    if (first >= last) return false;
    const freelistbins::ItemWordSpan span = freelistbins::SpanOfItems(size_t(first), size_t(last));
    if (m_FreeItems[span.firstWord] & span.firstMask) return true;
    for (size_t w = span.firstWord + 1; w < span.lastWord; ++w)
        if (m_FreeItems[w]) return true;
    return (m_FreeItems[span.lastWord] & span.lastMask) != 0;
}

bool TakeFromFreeList(FreeList& list, int32_t count, int32_t& offset) {
    if (count < 0) return false;
    if (count == 0) {
        // Nothing is taken; the answer is where the smallest range starts.
        const size_t smallest = list.NonEmptyClassFrom(0);
        if (smallest == FreeList::kNoClass) return false;
        offset = list.m_Bins[smallest].back().first;
        return true;
    }
    FreeRange taken;
    if (!list.TakeBestFit(count, taken)) return false;
    offset = taken.first;
    list.MarkItems(taken.first, count, false);
    if (taken.second > count) {
        const FreeRange rest{taken.first + count, taken.second - count};
        list.File(rest);
    }
    return true;
}

void ReturnToFreeList(FreeList& list, int32_t offset, int32_t count) {
    if (count <= 0 || offset < 0 || int64_t(offset) + count > INT32_MAX) return;
    list.CoverItems(int64_t(offset) + count);
    FreeRange merged{offset, count};
    // A free item just before the range is the last of a free range, one just
    // after it the first of one.
    if (offset > 0 && list.IsFreeItem(offset - 1)) {
        const int32_t before = list.CountEndingAt(offset - 1);
        merged = {offset - before, before + count};
        list.Unfile({merged.first, before});
    }
    const int32_t after = offset + count;
    if (list.IsFreeItem(after)) {
        const int32_t afterCount = list.CountStartingAt(after);
        list.Unfile({after, afterCount});
        merged.second += afterCount;
    }
    list.MarkItems(offset, count, true);
    list.File(merged);
}

int16_t NextCheckWord(int16_t& counter) {
    const int16_t word = counter;
    counter = counter == INT16_MAX ? int16_t(1) : int16_t(counter + 1);
    return word;
}

}  // namespace zk

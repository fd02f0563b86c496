// Free-list arithmetic shared by the vertex and index pools.

#include "NewRenderer/Source/LowLevelManagers/BufferPool.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace zk {

namespace {

bool ByCountThenOffset(const FreeRange& a, const FreeRange& b) {
    return a.second != b.second ? a.second < b.second : a.first < b.first;
}

// Only one range changed: moving it to its place keeps the whole list
// sorted, as a full sort would, for a fraction of the work.
void Reposition(FreeList& list, size_t index) {
    const FreeRange range = list[index];
    list.erase(list.begin() + std::ptrdiff_t(index));
    list.insert(std::lower_bound(list.begin(), list.end(), range, ByCountThenOffset), range);
}

}  // namespace

void SortFreeList(FreeList& list) { std::sort(list.begin(), list.end(), ByCountThenOffset); }

bool TakeFromFreeList(FreeList& list, int32_t count, int32_t& offset) {
    if (list.empty()) return false;
    // Smallest ranges come first, so the first that fits is the best fit.
    auto range = std::find_if(list.begin(), list.end(), [count](const FreeRange& r) { return r.second >= count; });
    if (range == list.end()) return false;
    offset = range->first;
    range->first += count;
    range->second -= count;
    if (range->second == 0) list.erase(range);
    else Reposition(list, size_t(range - list.begin()));
    return true;
}

void ReturnToFreeList(FreeList& list, int32_t offset, int32_t count) {
    if (count <= 0) return;
    FreeRange* before = nullptr;
    FreeRange* after = nullptr;
    for (FreeRange& range : list) {
        if (!before && range.first + range.second == offset) before = &range;
        else if (!after && range.first == offset + count) after = &range;
        if (before && after) break;
    }
    if (before) {
        before->second += count;
        size_t changed = size_t(before - list.data());
        if (after) {
            before->second += after->second;
            const size_t erased = size_t(after - list.data());
            list.erase(list.begin() + std::ptrdiff_t(erased));
            if (erased < changed) --changed;
        }
        Reposition(list, changed);
    } else if (after) {
        after->first = offset;
        after->second += count;
        Reposition(list, size_t(after - list.data()));
    } else {
        const FreeRange range{offset, count};
        list.insert(std::lower_bound(list.begin(), list.end(), range, ByCountThenOffset), range);
    }
}

int16_t NextCheckWord(int16_t& counter) {
    const int16_t word = counter;
    counter = counter == INT16_MAX ? int16_t(1) : int16_t(counter + 1);
    return word;
}

}  // namespace zk

// Free-list arithmetic shared by the vertex and index pools.

#include "NewRenderer/Source/LowLevelManagers/BufferPool.h"

#include <algorithm>
#include <cstdint>

namespace zk {

void SortFreeList(FreeList& list) {
    std::sort(list.begin(), list.end(), [](const FreeRange& a, const FreeRange& b) {
        return a.second != b.second ? a.second < b.second : a.first < b.first;
    });
}

bool TakeFromFreeList(FreeList& list, int32_t count, int32_t& offset) {
    if (list.empty()) return false;
    // Smallest ranges come first, so the first that fits is the best fit.
    auto range = std::find_if(list.begin(), list.end(), [count](const FreeRange& r) { return r.second >= count; });
    if (range == list.end()) return false;
    offset = range->first;
    range->first += count;
    range->second -= count;
    if (range->second == 0) list.erase(range);
    SortFreeList(list);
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
        if (after) {
            before->second += after->second;
            list.erase(list.begin() + (after - list.data()));
        }
    } else if (after) {
        after->first = offset;
        after->second += count;
    } else {
        list.emplace_back(offset, count);
    }
    SortFreeList(list);
}

int16_t NextCheckWord(int16_t& counter) {
    const int16_t word = counter;
    counter = counter == INT16_MAX ? int16_t(1) : int16_t(counter + 1);
    return word;
}

}  // namespace zk

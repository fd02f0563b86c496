// Free-list arithmetic shared by the vertex and index pools.

#include "NewRenderer/Source/LowLevelManagers/BufferPool.h"

#include <algorithm>
#include <climits>
#include <cstddef>
#include <cstdint>

namespace zk {

namespace {

// One 64-bit comparison: count in the high half, offset in the low half,
// both shifted so that signed order becomes unsigned order.
uint64_t CountThenOffsetKey(const FreeRange& range) {
    return (uint64_t(uint32_t(range.second) ^ 0x80000000u) << 32) | (uint32_t(range.first) ^ 0x80000000u);
}

struct ByCountThenOffset {
    bool operator()(const FreeRange& a, const FreeRange& b) const { return CountThenOffsetKey(a) < CountThenOffsetKey(b); }
};

struct ByOffset {
    bool operator()(const FreeRange& a, const FreeRange& b) const { return a.first < b.first; }
};

// std::lower_bound without a branch per step: the lists are searched
// several times per allocation and free, and their comparisons are random
// enough that mispredicted branches would cost most of the time.
template <class Less>
inline size_t LowerBound(const std::vector<FreeRange>& list, const FreeRange& key, Less less) {
    if (list.empty()) return 0;
    const FreeRange* base = list.data();
    size_t n = list.size();
    while (n > 1) {
        const size_t half = n / 2;
        base = less(base[half], key) ? base + half : base;
        n -= half;
    }
    return size_t(base - list.data()) + (less(*base, key) ? 1 : 0);
}

// The first range of the offset-sorted copy that starts at offset or later.
std::vector<FreeRange>::iterator StartingFrom(std::vector<FreeRange>& byOffset, int32_t offset) {
    return byOffset.begin() + std::ptrdiff_t(LowerBound(byOffset, FreeRange{offset, 0}, ByOffset()));
}

}  // namespace

FreeList::FreeList(std::initializer_list<FreeRange> ranges) : m_byCount(ranges) { SortFreeList(*this); }

bool FreeList::Overlaps(int32_t offset, int32_t count) const {
    if (count <= 0) return false;
    // Ranges never overlap one another: only the last one starting before
    // offset and the first one starting at or after it can meet the range.
    auto next = m_byOffset.begin() + std::ptrdiff_t(LowerBound(m_byOffset, FreeRange{offset, 0}, ByOffset()));
    if (next != m_byOffset.end() && int64_t(next->first) < int64_t(offset) + count) return true;
    if (next != m_byOffset.begin()) {
        const FreeRange& before = *(next - 1);
        if (int64_t(before.first) + before.second > offset) return true;
    }
    return false;
}

void FreeList::EraseByCount(const FreeRange& range) {
    auto it = m_byCount.begin() + std::ptrdiff_t(LowerBound(m_byCount, range, ByCountThenOffset()));
    if (it != m_byCount.end() && *it == range) m_byCount.erase(it);
}

void FreeList::InsertByCount(const FreeRange& range) {
    m_byCount.insert(m_byCount.begin() + std::ptrdiff_t(LowerBound(m_byCount, range, ByCountThenOffset())), range);
}

void SortFreeList(FreeList& list) {
    std::sort(list.m_byCount.begin(), list.m_byCount.end(), ByCountThenOffset());
    list.m_byOffset = list.m_byCount;
    std::sort(list.m_byOffset.begin(), list.m_byOffset.end(), ByOffset());
}

bool TakeFromFreeList(FreeList& list, int32_t count, int32_t& offset) {
    // Smallest ranges come first, so the first that fits is the best fit.
    auto range = list.m_byCount.begin() +
                 std::ptrdiff_t(LowerBound(list.m_byCount, FreeRange{INT32_MIN, count}, ByCountThenOffset()));
    if (range == list.m_byCount.end()) return false;
    const FreeRange taken = *range;
    offset = taken.first;
    if (count == 0) return true;
    list.m_byCount.erase(range);
    auto placed = StartingFrom(list.m_byOffset, taken.first);
    const FreeRange rest{taken.first + count, taken.second - count};
    if (rest.second == 0) {
        list.m_byOffset.erase(placed);
    } else {
        *placed = rest;
        list.InsertByCount(rest);
    }
    return true;
}

void ReturnToFreeList(FreeList& list, int32_t offset, int32_t count) {
    if (count <= 0) return;
    auto after = StartingFrom(list.m_byOffset, offset);
    const bool joinsAfter = after != list.m_byOffset.end() && after->first == offset + count;
    const bool joinsBefore = after != list.m_byOffset.begin() && (after - 1)->first + (after - 1)->second == offset;
    FreeRange merged{offset, count};
    if (joinsBefore) {
        FreeRange& before = *(after - 1);
        list.EraseByCount(before);
        merged.first = before.first;
        merged.second += before.second;
    }
    if (joinsAfter) {
        list.EraseByCount(*after);
        merged.second += after->second;
    }
    if (joinsBefore) {
        *(after - 1) = merged;
        if (joinsAfter) list.m_byOffset.erase(after);
    } else if (joinsAfter) {
        *after = merged;
    } else {
        list.m_byOffset.insert(after, merged);
    }
    list.InsertByCount(merged);
}

int16_t NextCheckWord(int16_t& counter) {
    const int16_t word = counter;
    counter = counter == INT16_MAX ? int16_t(1) : int16_t(counter + 1);
    return word;
}

}  // namespace zk

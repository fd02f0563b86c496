#pragma once
// The free list shared by both buffer pools: (offset, count) ranges kept
// sorted by count, then offset, never overlapping and never touching. A
// second copy sorted by offset finds a freed range's neighbours and checks
// a returned range without walking the list.

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <utility>
#include <vector>

namespace zk {

using FreeRange = std::pair<int32_t, int32_t>;  // offset, count

class FreeList {
public:
    using value_type = FreeRange;
    using const_iterator = std::vector<FreeRange>::const_iterator;
    using iterator = const_iterator;

    FreeList() = default;
    // Ranges in any order (sorted here).
    FreeList(std::initializer_list<FreeRange> ranges);

    // Read access, in count-then-offset order.
    size_t size() const { return m_byCount.size(); }
    bool empty() const { return m_byCount.empty(); }
    const FreeRange& operator[](size_t index) const { return m_byCount[index]; }
    const_iterator begin() const { return m_byCount.begin(); }
    const_iterator end() const { return m_byCount.end(); }
    friend bool operator==(const FreeList& a, const FreeList& b) { return a.m_byCount == b.m_byCount; }

    // True when [offset, offset + count) shares an item with a free range.
    bool Overlaps(int32_t offset, int32_t count) const;

private:
    friend bool TakeFromFreeList(FreeList& list, int32_t count, int32_t& offset);
    friend void ReturnToFreeList(FreeList& list, int32_t offset, int32_t count);
    friend void SortFreeList(FreeList& list);

    void EraseByCount(const FreeRange& range);
    void InsertByCount(const FreeRange& range);

    std::vector<FreeRange> m_byCount;
    std::vector<FreeRange> m_byOffset;
};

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

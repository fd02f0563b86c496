#pragma once
// The free list shared by both buffer pools: (offset, count) ranges, never
// overlapping and never touching. Ranges are filed in size-class bins (one
// class per count below 128, sixteen per power of two above) with a bitmap
// of the classes that hold any, so that best fit looks at one bin and one
// bitmap word or two. Each bin is kept sorted by count, then offset, so
// walking the bins in class order shows the whole list in that order.
// A bit per item marks the free ones, and a bit per 64 items the groups
// that are wholly free: a freed range finds its neighbours' extent, and a
// returned range is checked, by offset without a search.

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <utility>
#include <vector>

namespace zk {

using FreeRange = std::pair<int32_t, int32_t>;  // offset, count

class FreeList {
public:
    // Visits the ranges in count-then-offset order.
    class const_iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = FreeRange;
        using difference_type = std::ptrdiff_t;
        using pointer = const FreeRange*;
        using reference = const FreeRange&;

        const_iterator() = default;
        reference operator*() const;
        pointer operator->() const { return &**this; }
        const_iterator& operator++();
        const_iterator operator++(int) {
            const_iterator before = *this;
            ++*this;
            return before;
        }
        friend bool operator==(const const_iterator& a, const const_iterator& b) {
            return a.m_Bin == b.m_Bin && a.m_Index == b.m_Index;
        }

    private:
        friend class FreeList;
        const_iterator(const FreeList* list, size_t bin) : m_List(list), m_Bin(bin) {}

        const FreeList* m_List = nullptr;
        size_t m_Bin = 0;
        size_t m_Index = 0;  // within the bin, from its smallest range
    };
    using value_type = FreeRange;
    using iterator = const_iterator;

    FreeList() = default;
    // Ranges in any order; touching ones are merged, ones that overlap a range
    // already given are left out.
    FreeList(std::initializer_list<FreeRange> ranges);

    size_t size() const { return m_RangeCount; }
    bool empty() const { return m_RangeCount == 0; }
    // The index-th range in count-then-offset order (walks the bins: for
    // checks, not for hot paths).
    const FreeRange& operator[](size_t index) const;
    const_iterator begin() const;
    const_iterator end() const { return const_iterator(this, m_Bins.size()); }
    friend bool operator==(const FreeList& a, const FreeList& b);

    // True when [offset, offset + count) shares an item with a free range.
    bool Overlaps(int32_t offset, int32_t count) const;

private:
    friend bool TakeFromFreeList(FreeList& list, int32_t count, int32_t& offset);
    friend void ReturnToFreeList(FreeList& list, int32_t offset, int32_t count);

    static constexpr size_t kClassCount = 512;
    static constexpr size_t kNoClass = kClassCount;

    // Size-class bins (FreeListBins.h).
    static size_t ClassOf(int32_t count);
    void File(const FreeRange& range);
    void Unfile(const FreeRange& range);
    void DropFromBin(size_t cls, size_t index);
    // The first class at or above first that holds a range, or kNoClass.
    size_t NonEmptyClassFrom(size_t first) const;
    // Removes the best fit for count (count > 0) from its bin; false when no
    // range holds count items.
    bool TakeBestFit(int32_t count, FreeRange& taken);

    // Free items (FreeListBins.h).
    bool IsFreeItem(int32_t item) const {
        return size_t(item) < m_ItemCount && (m_FreeItems[size_t(item) >> 6] >> (item & 63)) & 1;
    }
    // The count of the free range whose last (first) item this is, from the
    // item bits.
    int32_t CountEndingAt(int32_t last) const;
    int32_t CountStartingAt(int32_t first) const;
    void CoverItems(int64_t end);
    void MarkItems(int32_t offset, int32_t count, bool free);

    // Each bin sorted by count, then offset, from the largest to the
    // smallest: the best fit of a bin is at its back.
    std::vector<std::vector<FreeRange>> m_Bins;
    std::array<uint64_t, kClassCount / 64> m_ClassBits{};
    uint64_t m_ClassWordBits = 0;  // bit w: m_ClassBits[w] is not zero
    size_t m_RangeCount = 0;
    // One bit per item the list has seen, set while the item is free, and
    // one bit per word of those, set while all its 64 items are free (never
    // for the last word when the items end inside it).
    size_t m_ItemCount = 0;
    std::vector<uint64_t> m_FreeItems;
    std::vector<uint64_t> m_FreeWords;
};

// Best fit: the smallest range that holds count items gives up its front;
// among ranges of that count, the one at the lowest offset. False when
// nothing fits.
bool TakeFromFreeList(FreeList& list, int32_t count, int32_t& offset);
// Merges (offset, count) with the range that ends at offset and the one that
// starts right after it. The range must not overlap a free one (the pools
// check with Overlaps first).
void ReturnToFreeList(FreeList& list, int32_t offset, int32_t count);

// A check word for a new pool entry: counts up from 1 and wraps back to 1
// before turning negative.
int16_t NextCheckWord(int16_t& counter);

}  // namespace zk

#pragma once
// The free list's inner workings, inline for the pools' hot paths: which
// size class a count belongs to, filing and unfiling ranges in the class
// bins, the best-fit search over the class bitmap, and the item bits marked
// a word at a time. Included by the free list's own sources only.

#include "NewRenderer/Source/LowLevelManagers/BufferPool.h"

#include <bit>

namespace zk {

namespace freelistbins {

// Counts below this have a class each; above, a power of two splits into
// kSubclasses classes.
constexpr int32_t kExactCounts = 128;
constexpr int kExactBits = 7;  // log2 of kExactCounts
constexpr int kSubclassBits = 4;
constexpr size_t kSubclasses = size_t(1) << kSubclassBits;

// Larger count first, then larger offset: the bins' order, best fit last.
inline bool FiledBefore(const FreeRange& a, const FreeRange& b) {
    return a.second != b.second ? a.second > b.second : a.first > b.first;
}

// The bits of [first, last) (first < last) within the words they cover.
struct ItemWordSpan {
    size_t firstWord, lastWord;
    uint64_t firstMask, lastMask;
};

inline ItemWordSpan SpanOfItems(size_t first, size_t last) {
    ItemWordSpan span;
    span.firstWord = first >> 6;
    span.lastWord = (last - 1) >> 6;
    span.firstMask = ~uint64_t(0) << (first & 63);
    span.lastMask = ~uint64_t(0) >> (63 - ((last - 1) & 63));
    if (span.firstWord == span.lastWord) span.firstMask = span.lastMask = span.firstMask & span.lastMask;
    return span;
}

}  // namespace freelistbins

inline size_t FreeList::ClassOf(int32_t count) {
    using namespace freelistbins;
    if (count < kExactCounts) return size_t(count);
    const int log = std::bit_width(uint32_t(count)) - 1;  // 7 to 30
    const size_t subclass = (uint32_t(count) >> (log - kSubclassBits)) & (kSubclasses - 1);
    return size_t(kExactCounts) + size_t(log - kExactBits) * kSubclasses + subclass;
}

inline void FreeList::File(const FreeRange& range) {
    const size_t cls = ClassOf(range.second);
    if (cls >= m_Bins.size()) m_Bins.resize(cls + 1);
    std::vector<FreeRange>& bin = m_Bins[cls];
    // Bins are short: step the larger-keyed ranges up one place from the back.
    bin.push_back(range);
    FreeRange* ranges = bin.data();
    size_t at = bin.size() - 1;
    while (at > 0 && freelistbins::FiledBefore(range, ranges[at - 1])) {
        ranges[at] = ranges[at - 1];
        --at;
    }
    ranges[at] = range;
    m_ClassBits[cls >> 6] |= uint64_t(1) << (cls & 63);
    m_ClassWordBits |= uint64_t(1) << (cls >> 6);
    ++m_RangeCount;
}

inline void FreeList::DropFromBin(size_t cls, size_t index) {
    std::vector<FreeRange>& bin = m_Bins[cls];
    FreeRange* ranges = bin.data();
    for (size_t i = index + 1; i < bin.size(); ++i) ranges[i - 1] = ranges[i];
    bin.pop_back();
    --m_RangeCount;
    if (!bin.empty()) return;
    m_ClassBits[cls >> 6] &= ~(uint64_t(1) << (cls & 63));
    if (m_ClassBits[cls >> 6] == 0) m_ClassWordBits &= ~(uint64_t(1) << (cls >> 6));
}

inline void FreeList::Unfile(const FreeRange& range) {
    const size_t cls = ClassOf(range.second);
    const std::vector<FreeRange>& bin = m_Bins[cls];
    // No two ranges start at the same offset. Bins are short and dropping a
    // range moves the ones after it anyway, so a walk from the back (where
    // takes and new small ranges are) costs no more than a search.
    size_t at = bin.size() - 1;
    while (bin[at].first != range.first) --at;
    DropFromBin(cls, at);
}

inline size_t FreeList::NonEmptyClassFrom(size_t first) const {
    if (first >= kClassCount) return kNoClass;
    size_t word = first >> 6;
    const uint64_t here = m_ClassBits[word] & (~uint64_t(0) << (first & 63));
    if (here) return (word << 6) + size_t(std::countr_zero(here));
    const uint64_t later = m_ClassWordBits & (~uint64_t(0) << (word + 1));  // word + 1 <= 8
    if (!later) return kNoClass;
    word = size_t(std::countr_zero(later));
    return (word << 6) + size_t(std::countr_zero(m_ClassBits[word]));
}

inline bool FreeList::TakeBestFit(int32_t count, FreeRange& taken) {
    const size_t cls = ClassOf(count);
    if (cls < m_Bins.size() && !m_Bins[cls].empty()) {
        const std::vector<FreeRange>& bin = m_Bins[cls];
        // Below kExactCounts a bin holds one count, so its back fits. Above,
        // the ranges that hold count items come first; the last of them is
        // the smallest.
        size_t fit = bin.size() - 1;
        if (bin[fit].second < count) {
            size_t holding = 0, high = bin.size();
            while (holding < high) {
                const size_t mid = (holding + high) / 2;
                if (bin[mid].second >= count)
                    holding = mid + 1;
                else
                    high = mid;
            }
            fit = holding == 0 ? bin.size() : holding - 1;
        }
        if (fit < bin.size()) {
            taken = bin[fit];
            DropFromBin(cls, fit);
            return true;
        }
    }
    // Every range of a larger class holds count items; its bin's back is the
    // smallest, at the lowest offset among equals.
    const size_t larger = NonEmptyClassFrom(cls + 1);
    if (larger == kNoClass) return false;
    taken = m_Bins[larger].back();
    DropFromBin(larger, m_Bins[larger].size() - 1);
    return true;
}

namespace freelistbins {

// Sets or clears the bits [first, last) of words (first < last).
inline void SetBitRange(uint64_t* words, size_t first, size_t last, bool on) {
    const ItemWordSpan span = SpanOfItems(first, last);
    if (on) {
        words[span.firstWord] |= span.firstMask;
        for (size_t w = span.firstWord + 1; w < span.lastWord; ++w) words[w] = ~uint64_t(0);
        words[span.lastWord] |= span.lastMask;
    } else {
        words[span.firstWord] &= ~span.firstMask;
        for (size_t w = span.firstWord + 1; w < span.lastWord; ++w) words[w] = 0;
        words[span.lastWord] &= ~span.lastMask;
    }
}

}  // namespace freelistbins

inline int32_t FreeList::CountEndingAt(int32_t last) const {
    // Most ranges are short: the last taken item before last in its word
    // ends the count.
    const size_t word = size_t(last) >> 6;
    const unsigned bit = unsigned(last) & 63;
    const uint64_t below = bit == 63 ? ~uint64_t(0) : (uint64_t(1) << (bit + 1)) - 1;
    const uint64_t taken = ~m_FreeItems[word] & below;
    if (taken) return int32_t(bit) - (63 - std::countl_zero(taken));
    // Else back over the wholly free words to the last word that is not.
    size_t start = 0;
    if (word > 0) {
        size_t group = (word - 1) >> 6;
        const unsigned inGroup = unsigned(word - 1) & 63;
        uint64_t partial = ~m_FreeWords[group] & (inGroup == 63 ? ~uint64_t(0) : (uint64_t(1) << (inGroup + 1)) - 1);
        while (!partial && group > 0) partial = ~m_FreeWords[--group];
        if (partial) {
            const size_t partialWord = (group << 6) + size_t(63 - std::countl_zero(partial));
            start = (partialWord << 6) + size_t(64 - std::countl_zero(~m_FreeItems[partialWord]));
        }
    }
    return int32_t(size_t(last) + 1 - start);
}

inline int32_t FreeList::CountStartingAt(int32_t first) const {
    // Items past the list's end read as taken, so a range at the end stops
    // there.
    const size_t word = size_t(first) >> 6;
    const unsigned bit = unsigned(first) & 63;
    const uint64_t taken = ~m_FreeItems[word] & (~uint64_t(0) << bit);
    if (taken) return std::countr_zero(taken) - int32_t(bit);
    // Else on over the wholly free words to the first word that is not.
    size_t end = m_FreeItems.size() << 6;
    const size_t next = word + 1;
    size_t group = next >> 6;
    if (group < m_FreeWords.size()) {
        uint64_t partial = ~m_FreeWords[group] & (~uint64_t(0) << (next & 63));
        while (!partial && group + 1 < m_FreeWords.size()) partial = ~m_FreeWords[++group];
        if (partial) {
            const size_t partialWord = (group << 6) + size_t(std::countr_zero(partial));
            if (partialWord < m_FreeItems.size())
                end = (partialWord << 6) + size_t(std::countr_zero(~m_FreeItems[partialWord]));
        }
    }
    return int32_t(end - size_t(first));
}

inline void FreeList::CoverItems(int64_t end) {
    if (end <= int64_t(m_ItemCount)) return;
    m_ItemCount = size_t(end);
    m_FreeItems.resize((m_ItemCount + 63) >> 6);
    m_FreeWords.resize((m_FreeItems.size() + 63) >> 6);
}

inline void FreeList::MarkItems(int32_t offset, int32_t count, bool free) {
    const size_t first = size_t(offset), last = size_t(offset) + size_t(count);
    freelistbins::SetBitRange(m_FreeItems.data(), first, last, free);
    // The words wholly inside the range become wholly free or not; the two
    // at its ends are looked at.
    const size_t firstWord = first >> 6, lastWord = (last - 1) >> 6;
    if (firstWord + 1 < lastWord) freelistbins::SetBitRange(m_FreeWords.data(), firstWord + 1, lastWord, free);
    for (const size_t w : {firstWord, lastWord}) {
        const uint64_t bit = uint64_t(1) << (w & 63);
        if (m_FreeItems[w] == ~uint64_t(0))
            m_FreeWords[w >> 6] |= bit;
        else
            m_FreeWords[w >> 6] &= ~bit;
    }
}

}  // namespace zk

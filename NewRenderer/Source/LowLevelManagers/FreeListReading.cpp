// The free list's read side: building one from given ranges, and walking
// its ranges in count-then-offset order (bin by bin, each bin from its
// smallest range).

#include "NewRenderer/Source/LowLevelManagers/BufferPool.h"

#include "NewRenderer/Source/LowLevelManagers/FreeListBins.h"

#include <algorithm>

namespace zk {

FreeList::FreeList(std::initializer_list<FreeRange> ranges) {
    for (const FreeRange& range : ranges)
        if (range.first >= 0 && range.second > 0 && !Overlaps(range.first, range.second))
            ReturnToFreeList(*this, range.first, range.second);
}

FreeList::const_iterator FreeList::begin() const {
    const size_t first = NonEmptyClassFrom(0);
    return const_iterator(this, first == kNoClass ? m_bins.size() : first);
}

const FreeRange& FreeList::const_iterator::operator*() const {
    const std::vector<FreeRange>& bin = m_list->m_bins[m_bin];
    return bin[bin.size() - 1 - m_index];
}

FreeList::const_iterator& FreeList::const_iterator::operator++() {
    if (++m_index < m_list->m_bins[m_bin].size()) return *this;
    m_index = 0;
    const size_t next = m_list->NonEmptyClassFrom(m_bin + 1);
    m_bin = next == kNoClass ? m_list->m_bins.size() : next;
    return *this;
}

const FreeRange& FreeList::operator[](size_t index) const {
    size_t cls = NonEmptyClassFrom(0);
    while (index >= m_bins[cls].size()) {
        index -= m_bins[cls].size();
        cls = NonEmptyClassFrom(cls + 1);
    }
    return m_bins[cls][m_bins[cls].size() - 1 - index];
}

bool operator==(const FreeList& a, const FreeList& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin());
}

}  // namespace zk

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
    return const_iterator(this, first == kNoClass ? m_Bins.size() : first);
}

const FreeRange& FreeList::const_iterator::operator*() const {
    const std::vector<FreeRange>& bin = m_List->m_Bins[m_Bin];
    return bin[bin.size() - 1 - m_Index];
}

FreeList::const_iterator& FreeList::const_iterator::operator++() {
    if (++m_Index < m_List->m_Bins[m_Bin].size()) return *this;
    m_Index = 0;
    const size_t next = m_List->NonEmptyClassFrom(m_Bin + 1);
    m_Bin = next == kNoClass ? m_List->m_Bins.size() : next;
    return *this;
}

const FreeRange& FreeList::operator[](size_t index) const {
    size_t cls = NonEmptyClassFrom(0);
    while (index >= m_Bins[cls].size()) {
        index -= m_Bins[cls].size();
        cls = NonEmptyClassFrom(cls + 1);
    }
    return m_Bins[cls][m_Bins[cls].size() - 1 - index];
}

bool operator==(const FreeList& a, const FreeList& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin());
}

}  // namespace zk

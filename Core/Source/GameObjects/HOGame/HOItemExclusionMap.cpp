// Building and querying an HO background's exclusion map.

#include "Core/Source/GameObjects/HOGame/HOItemExclusionMap.h"

#include "Core/Source/GameObjects/HOGame/HOBackground.h"
#include "Core/Source/GameObjects/HOGame/HOGameItem.h"

#include <algorithm>

namespace zk {

bool CHOItemExclusionMap::Build(CHOBackground&, const std::vector<std::shared_ptr<CHOGameItem>>&) { return false; }
std::vector<int> CHOItemExclusionMap::GetExcludedIndices(int index) const {
    std::vector<int> found;
    if (index < 0) return found;
    const size_t count = m_Entries.size();
    for (size_t p = 0; p < count; ++p) {
        if ((m_Entries[p] & kIndexMask) != static_cast<uint16_t>(index)) continue;
        // Forward through the group's later entries, the last one included.
        if (m_Entries[p] & kJoinedNext)
            for (size_t q = p + 1; q < count; ++q) {
                found.push_back(m_Entries[q] & kIndexMask);
                if (!(m_Entries[q] & kJoinedNext)) break;
            }
        // Backward while the entry looked at joins the one before it.
        for (size_t q = p; q > 0 && (m_Entries[q] & kJoinedPrevious); --q)
            found.push_back(m_Entries[q - 1] & kIndexMask);
    }
    std::sort(found.begin(), found.end());
    found.erase(std::unique(found.begin(), found.end()), found.end());
    return found;
}

void CHOItemExclusionMap::GetExcludedItems(const CHOGameItem& item,
                                           const std::vector<std::shared_ptr<CHOGameItem>>& items,
                                           std::vector<std::shared_ptr<CHOGameItem>>& out) const {
    for (int index : GetExcludedIndices(item.m_BackgrIdx))
        if (index >= 0 && static_cast<size_t>(index) < items.size()) out.push_back(items[static_cast<size_t>(index)]);
}

void CHOItemExclusionMap::Encode(const std::vector<std::vector<int>>& groups) {
    m_Entries.clear();
    for (const std::vector<int>& group : groups)
        for (size_t i = 0; i < group.size(); ++i) {
            uint16_t entry = static_cast<uint16_t>(group[i]) & kIndexMask;
            if (i == 0)
                entry |= kJoinedNext;
            else if (i + 1 == group.size())
                entry |= kJoinedPrevious;
            else
                entry |= kJoinedNext | kJoinedPrevious;
            m_Entries.push_back(entry);
        }
    // Built without overlaps: one entry, so that the map is not empty.
    if (m_Entries.empty()) m_Entries.push_back(0);
}

}  // namespace zk

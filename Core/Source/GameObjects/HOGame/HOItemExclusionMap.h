#pragma once
// The exclusion map of an HO background: groups of item indices that
// overlap on screen and must not be in play together, found by sampling
// hit tests on a 5-unit grid. Each entry holds an item index in its low 12
// bits, 0x1000 when the group goes on and 0x2000 when it started earlier.
// A built map without overlaps holds the single entry 0; an empty map is
// not built yet.

#include <cstdint>
#include <memory>
#include <vector>

namespace zk {

class CHOBackground;
class CHOGameItem;

class CHOItemExclusionMap {
public:
    static constexpr uint16_t kIndexMask = 0x0FFF;
    static constexpr uint16_t kJoinedNext = 0x1000;
    static constexpr uint16_t kJoinedPrevious = 0x2000;
    // Indices fit 12 bits: larger backgrounds are refused.
    static constexpr size_t kMaxItems = 4096;
    static constexpr int kGridStep = 5;

    explicit CHOItemExclusionMap(std::vector<uint16_t>& entries) : m_Entries(entries) {}

    // Rebuilds the map for the background's items (index order), writing
    // each item's "Backgr Idx". False (with an error line, the map left
    // "built, no exclusions") for more than kMaxItems items.
    bool Build(CHOBackground& background, const std::vector<std::shared_ptr<CHOGameItem>>& items);
    // Distinct indices grouped with the index, ascending.
    std::vector<int> GetExcludedIndices(int index) const;
    // The items of the list whose indices the item's "Backgr Idx" excludes.
    void GetExcludedItems(const CHOGameItem& item, const std::vector<std::shared_ptr<CHOGameItem>>& items,
                          std::vector<std::shared_ptr<CHOGameItem>>& out) const;
    // Encodes groups (each of two or more indices, in order) into the map;
    // no group gives the single entry 0.
    void Encode(const std::vector<std::vector<int>>& groups);

private:
    std::vector<uint16_t>& m_Entries;
};

}  // namespace zk

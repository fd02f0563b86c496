// Building and querying an HO background's exclusion map.

#include "Core/Source/GameObjects/HOGame/HOItemExclusionMap.h"

#include "Core/Source/GameObjects/HOGame/HOBackground.h"
#include "Core/Source/GameObjects/HOGame/HOGameItem.h"

namespace zk {

bool CHOItemExclusionMap::Build(CHOBackground&, const std::vector<std::shared_ptr<CHOGameItem>>&) { return false; }
std::vector<int> CHOItemExclusionMap::GetExcludedIndices(int) const { return {}; }
void CHOItemExclusionMap::GetExcludedItems(const CHOGameItem&, const std::vector<std::shared_ptr<CHOGameItem>>&,
                                           std::vector<std::shared_ptr<CHOGameItem>>&) const {}
void CHOItemExclusionMap::Encode(const std::vector<std::vector<int>>&) {}

}  // namespace zk

// Classes: CGameMap
// Revealing and hiding the map's elements.

#include "Core/Source/GameObjects/Map/GameMap.h"

namespace zk {

void CGameMap::EnableMapElement(bool, const std::shared_ptr<CHierarchyObject>&, bool) {}

}  // namespace zk

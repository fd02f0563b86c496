// Classes: CGameMap
// The map's part of hints: the hint search's map step, showing a map hint
// and the fast-forward step on the map.

#include "Core/Source/GameObjects/Map/GameMap.h"

#include "Core/Source/GameObjects/Map/GameMapLocation.h"

namespace zk {

bool CGameMap::HasHintElsewhere() { return false; }
void CGameMap::ShowMapHint(IMapHintEffects*) {}
void CGameMap::FastForwardMapStep() {}
bool CGameMap::IsOwnLocation(const CGameMapLocation&) const { return false; }
std::shared_ptr<CGameMapLocation> CGameMap::FindHintedLocationElsewhere() const { return nullptr; }

}  // namespace zk

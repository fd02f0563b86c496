// Classes: CGameMap
// Clicks on locations, the current location, reachability along the
// connectors and the refreshes of the locations' states.

#include "Core/Source/GameObjects/Map/GameMap.h"

#include "Core/Source/GameObjects/Map/GameMapLocation.h"

namespace zk {

void CGameMap::LocationClicked(const std::shared_ptr<CGameMapLocation>&) {}
void CGameMap::MacroLocationClicked(const std::shared_ptr<CGameMapMacroLocation>&) {}
void CGameMap::SetCurrentLocation(const std::shared_ptr<CGameMapLocation>&) {}
std::shared_ptr<CGameMapLocation> CGameMap::GetLastVisited() const { return m_LastVisited.lock(); }
void CGameMap::UpdateReachability() {}
void CGameMap::RefreshMap() {}
void CGameMap::RefreshActionMarkers() {}
void CGameMap::RefreshLocationStates() {}
void CGameMap::TravelTo(const std::shared_ptr<CGameMapLocation>&) {}
void CGameMap::PickDestination(const std::shared_ptr<CGameMapLocation>&) {}

}  // namespace zk

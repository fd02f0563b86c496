// Classes: CGameMap
// Revealing and hiding the map's elements: a connector, a location, or the
// locations at and below any other object.

#include "Core/Source/GameObjects/Map/GameMap.h"

#include "Core/Source/GameObjects/Map/GameMapConnector.h"
#include "Core/Source/GameObjects/Map/GameMapLocation.h"

namespace zk {

void CGameMap::EnableMapElement(bool enable, const std::shared_ptr<CHierarchyObject>& element, bool markVisited) {
    if (!element) return;
    if (std::shared_ptr<CGameMapConnector> connector = rtti_pointer_cast<CGameMapConnector>(element)) {
        connector->SetVisible(enable && m_AutoShowConnections);
        return;
    }
    if (std::shared_ptr<CGameMapLocation> location = rtti_pointer_cast<CGameMapLocation>(element)) {
        if (enable)
            location->RevealLocation();
        else
            location->HideLocation();
        if (markVisited) location->MarkVisited();
        return;
    }
    std::vector<std::shared_ptr<CGameMapLocation>> locations;
    element->CollectDescendants(locations);
    for (const std::shared_ptr<CGameMapLocation>& location : locations) {
        if (enable)
            location->RevealLocation();
        else
            location->HideLocation();
        if (!markVisited) continue;
        location->m_Visited = true;
        location->m_Reachable = true;
        location->m_Revealed = true;
        location->SetVisible(true);
        location->RefreshAppearance();
    }
}

}  // namespace zk

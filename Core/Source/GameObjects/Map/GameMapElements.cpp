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
    const auto revealOrHide = [enable, markVisited](const std::shared_ptr<CGameMapLocation>& location) {
        if (enable)
            location->RevealLocation();
        else
            location->HideLocation();
        if (markVisited) location->MarkVisited();
    };
    if (std::shared_ptr<CGameMapLocation> location = rtti_pointer_cast<CGameMapLocation>(element)) {
        revealOrHide(location);
        return;
    }
    std::vector<std::shared_ptr<CGameMapLocation>> locations;
    element->CollectDescendants(locations);
    for (const std::shared_ptr<CGameMapLocation>& location : locations) revealOrHide(location);
}

}  // namespace zk

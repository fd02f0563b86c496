// Classes: CGameMap
// The map's elements: revealing and hiding its locations and connectors,
// and the map's part of showing a hint.

#include "Core/Source/GameObjects/Map/GameMap.h"

#include "Core/Source/GameObjects/Map/GameMapConnector.h"
#include "Core/Source/GameObjects/Map/GameMapLocation.h"
#include "Core/Source/ProjectObjects/Project.h"
#include "Core/Source/ProjectObjects/ProjectNodes.h"
#include "Core/Source/Widgets/Widget.h"

namespace zk {

void CGameMap::EnableMapElement(bool enable, const std::shared_ptr<CHierarchyObject>& element, bool markVisited) {
    if (!element) return;
    if (std::shared_ptr<CGameMapConnector> connector = rtti_pointer_cast<CGameMapConnector>(element)) {
        connector->SetVisible(enable && m_AutoShowConnections);
        return;
    }
    std::vector<std::shared_ptr<CGameMapLocation>> locations;
    element->CollectDescendants(locations);
    for (const std::shared_ptr<CGameMapLocation>& location : locations) {
        if (enable)
            location->RevealLocation();
        else
            location->HideLocation();
        if (markVisited) location->MarkVisited();
    }
}

bool CGameMap::IsOwnLocation(const CGameMapLocation& location) const {
    std::shared_ptr<CProject_Location> node = location.GetLocationReference();
    std::shared_ptr<CProject> project = node ? FindOwningProject(*this) : nullptr;
    std::shared_ptr<CHierarchy> hierarchy = project ? project->GetHierarchyForNode(node.get()) : nullptr;
    return hierarchy && hierarchy.get() == GetHierarchyRaw();
}

void CGameMap::ShowMapHint(IMapHintEffects* hintEffects) {
    if (!m_UseHints) return;
    if (!m_MapVisible) {
        std::shared_ptr<CWidget> button = m_ShowMapButton.lock();
        if (button && hintEffects) hintEffects->PlayHintEffect({button});
        return;
    }
    std::vector<std::shared_ptr<CGameMapLocation>> locations;
    CollectDescendants(locations);
    for (const std::shared_ptr<CGameMapLocation>& location : locations) {
        if (IsOwnLocation(*location)) continue;
        if (!location->m_Visited || !location->GetShownHintAnswer()) continue;
        FireActions("Map Hint Action");
        return;
    }
}

}  // namespace zk

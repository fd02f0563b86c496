// The sub-map: the map locations below it, gathered at load, and whether one
// of them is the current location.

#include "Core/Source/GameObjects/Map/GameSubMap.h"

#include "Core/Source/GameObjects/Map/GameMapLocation.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Include/RTTI/ClassRegistration.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CGameSubMap, CWidget, 0)

bool CGameSubMap::DeclareFields(const ClassTypeInfoPtr&) { return true; }

void CGameSubMap::OnLoad() {
    CWidget::OnLoad();
    if (IsInToolHierarchy()) return;
    m_Locations.clear();
    CollectDescendants(m_Locations);
}

bool CGameSubMap::HasCurrentLocation() const {
    for (const std::shared_ptr<CGameMapLocation>& location : m_Locations)
        if (location && location->IsCurrent()) return true;
    return false;
}

}  // namespace zk

// Classes: CGameMap
// The map's part of hints: the hint search's map step, showing a map hint
// and the fast-forward step on the map. The walks go through every location
// of the map, those of its sub-maps included, and skip the location being
// played (its scene is searched on its own).

#include "Core/Source/GameObjects/Map/GameMap.h"

#include "Core/Source/GameObjects/Map/GameMapLocation.h"
#include "Core/Source/GameObjects/Switchers/LocationSwitcher.h"
#include "Core/Source/ProjectObjects/CurrentProject.h"
#include "Core/Source/ProjectObjects/Project.h"
#include "Core/Source/ProjectObjects/ProjectNodes.h"
#include "Core/Source/Widgets/Widget.h"

namespace zk {

std::shared_ptr<CGameMapLocation> CGameMap::FindHintedLocationElsewhere() const {
    // The project is looked up once per walk; a location whose project
    // location does not resolve is walked like any other.
    const std::shared_ptr<CProject> project = FindOwningProject(*this);
    const CHierarchy* own = GetHierarchyRaw();
    for (const std::shared_ptr<CGameMapLocation>& location : m_Locations) {
        const std::shared_ptr<CProject_Location> node = location->GetLocationReference();
        const std::shared_ptr<CHierarchy> played = project && node ? project->GetHierarchyForNode(node.get()) : nullptr;
        if (played && played.get() == own) continue;
        if (location->m_Visited && location->GetShownHintAnswer()) return location;
    }
    return nullptr;
}

bool CGameMap::HasHintElsewhere() {
    // While a location's scene is being searched, the map answers nothing.
    if (!IsHintEvaluationEnabled() || !m_UseHints) return false;
    // A hidden map is itself the hint: the player should open it.
    if (!m_MapVisible) return true;
    return FindHintedLocationElsewhere() != nullptr;
}

void CGameMap::ShowMapHint(IMapHintEffects* context) {
    if (!m_UseHints) return;
    if (!m_MapVisible) {
        std::shared_ptr<CWidget> button = m_ShowMapButton.lock();
        if (button && context) context->PlayHintEffect({button});
        return;
    }
    if (FindHintedLocationElsewhere()) FireActions("Map Hint Action");
}

void CGameMap::FastForwardMapStep() {
    if (!m_UseHints) return;
    if (!m_MapVisible) {
        ShowMap(false);
        return;
    }
    if (m_TravelMethod != kFreeTravel) return;
    if (m_MapClickActionType != kClickTravel && m_MapClickActionType != kClickDestination) return;
    std::shared_ptr<CLocationSwitcher> switcher = m_MainSwitcherReference.lock();
    if (!switcher) return;
    std::shared_ptr<CGameMapLocation> hinted = FindHintedLocationElsewhere();
    std::shared_ptr<CProject_Location> target = hinted ? hinted->GetLocationReference() : nullptr;
    if (!target) return;
    switcher->SetTarget(target);
    switcher->SwitchToTarget();
}

}  // namespace zk

// Classes: CGameMap
// Showing and hiding the travel map, and finding the map of a hierarchy.
// "Map Visible" changes at the start of a transition, so a second show
// while showing (or hide while hiding) does nothing. A shown map keeps
// glimmering paused.

#include "Core/Source/GameObjects/Map/GameMap.h"

#include "Core/Source/EventReporter/IEventReporter.h"
#include "Core/Source/GameObjects/HintSystem/HintSystem.h"
#include "Core/Source/GameObjects/Map/GameMapLocation.h"
#include "Core/Source/GameObjects/Map/MapNames.h"
#include "Core/Source/GameObjects/Visual/ProgressControler.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/ProjectObjects/ProjectObjectLookup.h"

namespace zk {

bool CGameMap::IsImmediateTransition(bool immediate, float& duration) {
    std::shared_ptr<CProgressControler> controler = m_ProgressControler.lock();
    duration = controler ? controler->GetDuration() : 0.0f;
    return !controler || !(duration > 0.0f) || immediate;
}

void CGameMap::ShowMap(bool immediate) {
    if (m_MapVisible) return;
    m_MapVisible = true;
    const std::shared_ptr<CGameMap> self = rtti_pointer_cast<CGameMap>(GetSelf());
    float duration = 0.0f;
    const bool atOnce = IsImmediateTransition(immediate, duration);
    FireActions(map_names::kShowStartAction);
    FireTrigger(map_names::kShowStartAction);
    if (atOnce) {
        m_Progress = 1.0f;
        m_TransitionSpeed = 0.0f;
        FireActions(map_names::kShowEndAction);
        PassProgress();
    } else {
        m_TransitionSpeed = 1.0f / duration;
    }
    if (std::shared_ptr<CHintSystem> hints = CHintSystem::GetInstance()) hints->UpdateGlimmeringBlocker(false, self);
    if (std::shared_ptr<IEventReporter> reporter = GetEventReporter()) reporter->ReportShowMap(GetPath());
    RefreshMap();
}

void CGameMap::HideMap(bool immediate) {
    if (!m_MapVisible) return;
    m_MapVisible = false;
    const std::shared_ptr<CGameMap> self = rtti_pointer_cast<CGameMap>(GetSelf());
    float duration = 0.0f;
    const bool atOnce = IsImmediateTransition(immediate, duration);
    FireActions(map_names::kHideStartAction);
    FireTrigger(map_names::kHideStartAction);
    const std::vector<std::shared_ptr<CGameMapLocation>> locations = m_Locations;
    for (const std::shared_ptr<CGameMapLocation>& location : locations) location->ResetHover();
    if (atOnce) {
        m_Progress = 0.0f;
        m_TransitionSpeed = 0.0f;
        FireActions(map_names::kHideEndAction);
        PassProgress();
    } else {
        m_TransitionSpeed = -1.0f / duration;
    }
    if (std::shared_ptr<CHintSystem> hints = CHintSystem::GetInstance()) hints->UpdateGlimmeringBlocker(true, self);
}

std::shared_ptr<CGameMap> CGameMap::FindInHierarchy(const std::shared_ptr<CHierarchy>& hierarchy) {
    // A map pointer, when there is one, decides: its map, or none.
    if (std::shared_ptr<CGameMapPointer> pointer = FindFirstOfClass<CGameMapPointer>(hierarchy))
        return pointer->GetGameMap();
    return FindFirstOfClass<CGameMap>(hierarchy);
}

}  // namespace zk

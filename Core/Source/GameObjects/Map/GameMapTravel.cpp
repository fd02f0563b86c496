// Classes: CGameMap
// Clicks on locations, the current location, reachability along the
// connectors and the refreshes of the locations' states.

#include "Core/Source/GameObjects/Map/GameMap.h"

#include "Core/Source/GameObjects/Map/GameMapConnector.h"
#include "Core/Source/GameObjects/Map/GameMapLocation.h"
#include "Core/Source/GameObjects/Map/GameMapMacroLocation.h"
#include "Core/Source/GameObjects/Map/GameSubMap.h"
#include "Core/Source/GameObjects/Switchers/LocationSwitcher.h"
#include "Core/Source/ProjectObjects/ProjectNodes.h"
#include "Core/Source/Widgets/Widget.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

#include <deque>

namespace zk {

void CGameMap::LocationClicked(const std::shared_ptr<CGameMapLocation>& location) {
    if (!m_MapVisible) return;
    const std::shared_ptr<CRttiClass> keepAlive = GetSelf();
    LogWarning(__FILE__, __LINE__, "zk::CGameMap::LocationClicked", 0, "Location clicked !");
    if (location) location->FireActions("OnLocationClickedEx");
    switch (m_MapClickActionType) {
        case kClickOwnActions:
            if (location) location->FireActions("OnLocationClicked");
            break;
        case kClickTravel:
            if (m_TravelMethod != kNoTravel) TravelOrClose(location, nullptr);
            break;
        case kClickDestination:
            if (m_TravelMethod != kNoTravel) PickDestination(location);
            break;
        default:
            break;
    }
}

void CGameMap::MacroLocationClicked(const std::shared_ptr<CGameMapMacroLocation>& macro) {
    if (!m_MapVisible) return;
    const std::shared_ptr<CRttiClass> keepAlive = GetSelf();
    LogWarning(__FILE__, __LINE__, "zk::CGameMap::MacroLocationClicked", 0, "Macro-Location clicked !");
    const std::shared_ptr<CGameMapLocation> main = macro ? macro->GetMainLocation() : nullptr;
    if (main) main->FireActions("OnLocationClickedEx");
    const int32_t action = m_MacroClickActionType == kClickAsMap ? m_MapClickActionType : m_MacroClickActionType;
    switch (action) {
        case kClickOwnActions:
            if (macro) macro->FireActions("OnLocationClicked");
            break;
        case kClickTravel:
            if (m_TravelMethod != kNoTravel && main) TravelOrClose(main, macro);
            break;
        case kClickDestination:
            if (m_TravelMethod != kNoTravel && main) PickDestination(main);
            break;
        default:
            break;
    }
}

void CGameMap::TravelOrClose(const std::shared_ptr<CGameMapLocation>& location,
                             const std::shared_ptr<CGameMapMacroLocation>& macro) {
    if (!location) return;
    if (m_LastVisited.lock() != location) {
        TravelTo(location);
        return;
    }
    HideMap(false);
    FireActions("OnRemoveMeHideRequest");
    if (macro) macro->FireActions("OnRemoveMeHideRequest");
    location->FireActions("OnRemoveMeHideRequest");
}

void CGameMap::TravelTo(const std::shared_ptr<CGameMapLocation>& location) {
    std::shared_ptr<CLocationSwitcher> switcher = m_MainSwitcherReference.lock();
    std::shared_ptr<CProject_Location> target = location ? location->GetLocationReference() : nullptr;
    // A location whose project location does not resolve is never a target.
    if (!switcher || !target) return;
    switcher->SetTarget(target);
    switcher->SwitchToTarget();
}

void CGameMap::PickDestination(const std::shared_ptr<CGameMapLocation>& location) {
    std::shared_ptr<CLocationSwitcher> switcher = m_TravelSwitcherReference.lock();
    std::shared_ptr<CProject_Location> target = location ? location->GetLocationReference() : nullptr;
    if (switcher && target) switcher->SetTarget(target);
    // The button shows even without a switcher: the designer's actions may
    // do the travel.
    if (std::shared_ptr<CWidget> button = m_TravelButtonReference.lock()) button->SetVisible(true);
}

void CGameMap::SetCurrentLocation(const std::shared_ptr<CGameMapLocation>& location) {
    if (std::shared_ptr<CGameMapLocation> previous = m_LastVisited.lock()) {
        previous->SetCurrent(false);
        previous->OnVisibilityChange();
        previous->RefreshAppearance();
    }
    if (location) {
        location->SetCurrent(true);
        location->OnVisibilityChange();
        location->RevealNeighbours(m_Connectors);
        location->RefreshAppearance();
    }
    m_LastVisited = location ? reference_ptr<CGameMapLocation>(location) : reference_ptr<CGameMapLocation>();
    UpdateReachability();
}

std::shared_ptr<CGameMapLocation> CGameMap::GetLastVisited() const { return m_LastVisited.lock(); }

void CGameMap::UpdateReachability() {
    const std::shared_ptr<CGameMapLocation> current = m_LastVisited.lock();
    if (!current) return;
    if (m_TravelMethod == kFreeTravel) {
        // Free travel keeps what is reachable; only locks take it away.
        for (const std::shared_ptr<CGameMapLocation>& location : m_Locations) {
            location->m_Reachable = location->m_Reachable && !location->IsLocked();
            location->RefreshAppearance();
        }
        return;
    }
    for (const std::shared_ptr<CGameMapLocation>& location : m_Locations) {
        location->m_Reachable = false;
        location->ClearNeighbours();
    }
    // A location takes a passable connector's far end as its neighbour only
    // when one of its scene's active switchers leads there.
    for (const std::shared_ptr<CGameMapConnector>& connector : m_Connectors) {
        if (connector->CanTravelForward()) connector->GetStartLocation()->AddNeighbour(connector->GetEndLocation());
        if (connector->CanTravelBackward()) connector->GetEndLocation()->AddNeighbour(connector->GetStartLocation());
    }
    std::deque<std::shared_ptr<CGameMapLocation>> queue{current};
    while (!queue.empty()) {
        const std::shared_ptr<CGameMapLocation> next = queue.front();
        queue.pop_front();
        next->m_Reachable = true;
        for (const std::shared_ptr<CGameMapLocation>& neighbour : next->GetNeighbours())
            if (!neighbour->m_Reachable) queue.push_back(neighbour);
    }
    for (const std::shared_ptr<CGameMapLocation>& location : m_Locations) {
        location->RefreshAppearance();
        location->ClearNeighbours();
    }
}

void CGameMap::RefreshMap() {
    for (const std::shared_ptr<CGameMapLocation>& location : m_Locations) location->MarkHintStateDirty();
    for (const std::shared_ptr<CGameSubMap>& subMap : m_SubMaps) subMap->SetVisible(subMap->HasCurrentLocation());
    for (const std::shared_ptr<CGameMapLocation>& location : m_Locations)
        if (location->m_Visited) location->RevealNeighbours(m_Connectors);
    UpdateReachability();
    RefreshActionMarkers();
}

void CGameMap::RefreshActionMarkers() {
    for (const std::shared_ptr<CGameMapLocation>& location : m_Locations) location->UpdateActionAvailable();
}

void CGameMap::RefreshLocationStates() {
    for (const std::shared_ptr<CGameMapLocation>& location : m_Locations) {
        location->UpdateActionAvailable();
        if (std::shared_ptr<CGameMapMacroLocation> macro = location->GetMacroLocation()) macro->RefreshAppearance();
    }
}

}  // namespace zk

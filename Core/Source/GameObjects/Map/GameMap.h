#pragma once
// Classes: CGameMap, CGameMapPointer
// CGameMap: the travel map of a game. This form knows the location a map
// hint points at, and travelling there (a switch request to the project)
// when a hint is performed for the player; whether the map is shown ("Map
// Visible") and hiding it; revealing and hiding its locations and
// connectors; and the map's part of showing a hint. CGameMapPointer names
// the map of another hierarchy; FindInHierarchy prefers it to a map object.

#include "Core/Source/HierarchyAndObjects/HierarchyObject.h"

#include "Include/Reference/ReferencePtr.h"

#include <memory>
#include <vector>

namespace zk {

class CGameMapLocation;
class CHierarchy;
class CProject_Hierarchy;
class CWidget;

// What the map asks of the hint logic that shows a hint on it: the hint's
// effects played on the map's own widgets.
class IMapHintEffects {
public:
    virtual ~IMapHintEffects() = default;
    virtual void PlayHintEffect(const std::vector<std::shared_ptr<CWidget>>& targets) = 0;
};

class CGameMap : public CHierarchyObject {
    ZK_RTTI_CLASS(CGameMap)
public:
    CGameMap() = default;

    // The hint search names where a map hint leads.
    void SetHintTravelTarget(const std::shared_ptr<CProject_Hierarchy>& node) { m_HintTravelTarget = node; }
    std::shared_ptr<CProject_Hierarchy> GetHintTravelTarget() const { return m_HintTravelTarget.lock(); }
    // Asks the project to switch to the hint's location; false without a
    // target or a project.
    virtual bool PerformHintTravel();

    bool IsMapVisible() const { return m_MapVisible; }
    // The hint rate every map spends per frame on location hint refreshes
    // (process-wide, main thread only), kept within [0.05, 30].
    static void SetHintPerFrame(float rate);
    static float GetHintPerFrame();
    static constexpr float kMinHintPerFrame = 0.05f;
    static constexpr float kMaxHintPerFrame = 30.0f;
    // Starts showing or hiding; the transition itself comes with the rest of
    // the map, so both end at once ("Show/Hide Start Action" and "... End
    // Action" fire in order).
    void ShowMap(bool immediate);
    void HideMap(bool immediate);
    // The map of a hierarchy: the first map pointer's map (possibly empty),
    // else the first map object, else empty.
    static std::shared_ptr<CGameMap> FindInHierarchy(const std::shared_ptr<CHierarchy>& hierarchy);

    // Shows or hides a map element: a connector (shown only with "Auto Show
    // Connections"), a location (revealed or hidden, and marked visited when
    // asked), or every location at or below any other object. Nothing
    // without an element.
    void EnableMapElement(bool enable, const std::shared_ptr<CHierarchyObject>& element, bool markVisited);
    // The map's part of a hint ("Use Hints" on): while hidden the hint's
    // effects play on "Show Map button"; while shown, "Map Hint Action"
    // fires once when a visited location elsewhere has a hint.
    void ShowMapHint(IMapHintEffects* hintEffects);

    bool m_AutoShowConnections = true;       // "Auto Show Connections"
    bool m_UseHints = true;                  // "Use Hints"
    reference_ptr<CWidget> m_ShowMapButton;  // "Show Map button"
    bool m_MapVisible = false;               // "Map Visible"

private:
    // Whether the location's project location plays in this map's own
    // hierarchy (the hint walks skip it).
    bool IsOwnLocation(const CGameMapLocation& location) const;

    std::weak_ptr<CProject_Hierarchy> m_HintTravelTarget;
};

class CGameMapPointer : public CHierarchyObject {
    ZK_RTTI_CLASS(CGameMapPointer)
public:
    CGameMapPointer() = default;
    std::shared_ptr<CGameMap> GetGameMap() const { return m_GameMap.lock(); }

    reference_ptr<CGameMap> m_GameMap;  // "Game Map"
};

}  // namespace zk

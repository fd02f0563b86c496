#pragma once
// Classes: CGameMap, CGameMapPointer
// CGameMap: the travel map of a game. This form knows the location a map
// hint points at, and travelling there (a switch request to the project)
// when a hint is performed for the player; whether the map is shown ("Map
// Visible") and hiding it. CGameMapPointer names the map of another
// hierarchy; FindInHierarchy prefers it to a map object.

#include "Core/Source/HierarchyAndObjects/HierarchyObject.h"

#include "Include/Reference/ReferencePtr.h"

#include <memory>

namespace zk {

class CHierarchy;
class CProject_Hierarchy;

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

    bool m_MapVisible = false;  // "Map Visible"

private:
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

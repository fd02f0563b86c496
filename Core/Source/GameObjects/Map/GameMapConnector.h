#pragma once
// CGameMapConnector: the link between two locations of the travel map. The
// map's reachability walk asks whether it can be travelled either way; while
// "Show Available Location" is on it shows a small marker when it leads from
// an explored location to one the player can reach but has not visited. In
// the tools it is drawn as a red line between its locations. The lock
// action locks it.

#include "Core/Source/Widgets/Panel.h"
#include "Include/Reference/ReferencePtr.h"

#include <memory>

namespace zk {

class CGameMap;
class CGameMapLocation;
class IGfxImage2D;

class CGameMapConnector : public CPanel {
    ZK_RTTI_CLASS(CGameMapConnector)

public:
    CGameMapConnector();
    ~CGameMapConnector() override;

    // --- Inherited operations ---
    void Update(float timeStep) override;
    void PreRender() override;
    void OnCreate(bool loading) override;
    void OnLoad() override;
    void OnVisibilityChange() override;
    void UpdateGfxGeometry() override;

    // --- Own operations ---
    virtual bool IsLocked() const { return m_LockedByAction; }
    void SetLocked(bool locked) { m_LockedByAction = locked; }

    // The ends, locked; empty when the location is gone or of another class.
    std::shared_ptr<CGameMapLocation> GetStartLocation() const;
    std::shared_ptr<CGameMapLocation> GetEndLocation() const;
    // Not locked, and both ends are there, revealed and not locked.
    bool CanTravelForward() const;
    // The same, and not a one-way connection.
    bool CanTravelBackward() const;

    bool IsAvailable() const { return m_Available; }
    std::shared_ptr<IGfxImage2D> GetMarker() const { return m_Marker; }
    std::shared_ptr<CGameMap> GetMap() const { return m_Map.lock(); }

    reference_ptr<CGameMapLocation> m_StartLocation;  // "Start Location"
    reference_ptr<CGameMapLocation> m_EndLocation;    // "End Location"
    bool m_OneWayConnection = false;                  // "One Way Connection"
    bool m_ShowAvailableLocation = false;             // "Show Available Location"
    vec2 m_LocationAvailableOffset{0.0f, 0.0f};       // "Location Available Offset"
    bool m_FirstLoad = true;                          // "First Load"

private:
    // The marker shows with the option on, availability and the connector
    // visible.
    void RefreshMarkerVisibility();

    std::shared_ptr<IGfxImage2D> m_Marker;
    std::weak_ptr<CGameMap> m_Map;
    bool m_LockedByAction = false;
    bool m_Available = false;
    vec2 m_MarkerPosition{0.0f, 0.0f};
};

}  // namespace zk

#pragma once
// CGameMapConnector: the link between two locations of the travel map. This
// form keeps the two ends and the link's options, the lock the lock action
// sets, and the passability tests the map's reachability walk uses; the
// available-location marker and the editor line come with the rest of the
// class.

#include "Core/Source/Widgets/Panel.h"
#include "Include/Reference/ReferencePtr.h"

#include <memory>

namespace zk {

class CGameMapLocation;

class CGameMapConnector : public CPanel {
    ZK_RTTI_CLASS(CGameMapConnector)

public:
    CGameMapConnector() = default;

    // The ends, locked; empty when the location is gone or of another class.
    std::shared_ptr<CGameMapLocation> GetStartLocation() const;
    std::shared_ptr<CGameMapLocation> GetEndLocation() const;

    bool IsLocked() const { return m_LockedByAction; }
    void SetLocked(bool locked) { m_LockedByAction = locked; }
    // Not locked, and both ends are there, revealed and not locked.
    bool CanTravelForward() const;
    // The same, and not a one-way connection.
    bool CanTravelBackward() const;

    reference_ptr<CGameMapLocation> m_StartLocation;  // "Start Location"
    reference_ptr<CGameMapLocation> m_EndLocation;    // "End Location"
    bool m_OneWayConnection = false;                  // "One Way Connection"
    bool m_ShowAvailableLocation = false;             // "Show Available Location"
    vec2 m_LocationAvailableOffset{0.0f, 0.0f};       // "Location Available Offset"
    bool m_FirstLoad = true;                          // "First Load"

private:
    bool m_LockedByAction = false;
};

}  // namespace zk

#pragma once
// CGameSubMap: a widget that groups map locations of the travel map; the map
// shows it only while one of them is the current location.

#include "Core/Source/Widgets/Widget.h"

#include <memory>
#include <vector>

namespace zk {

class CGameMapLocation;

class CGameSubMap : public CWidget {
    ZK_RTTI_CLASS(CGameSubMap)

public:
    CGameSubMap() = default;

    // --- Inherited operations ---
    void OnLoad() override;

    bool HasCurrentLocation() const;
    const std::vector<std::shared_ptr<CGameMapLocation>>& GetLocations() const { return m_Locations; }

private:
    std::vector<std::shared_ptr<CGameMapLocation>> m_Locations;
};

}  // namespace zk

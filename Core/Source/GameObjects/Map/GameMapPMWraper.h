#pragma once
// CGameMapPMWraper: the travel map's listener on the profile manager. A
// change of the profile's difficulty refreshes the map's location states,
// since the action-available markers follow the difficulty's "Show
// Avaliable Actions". It holds the map weakly: a monitor that outlives its
// map does nothing.

#include "Core/Source/Profile/ProfileMonitorBase.h"

#include <memory>

namespace zk {

class CGameMap;

class CGameMapPMWraper : public CProfileMonitorBase {
public:
    void SetMap(const std::weak_ptr<CGameMap>& map) { m_Map = map; }
    std::shared_ptr<CGameMap> GetMap() const { return m_Map.lock(); }

    void OnDifficultyChanged(const std::shared_ptr<IProfile>& profile, int32_t difficulty) override;

private:
    std::weak_ptr<CGameMap> m_Map;
};

}  // namespace zk

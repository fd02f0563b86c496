// The map's profile listener: a difficulty change refreshes the location
// states of a map that still exists.

#include "Core/Source/GameObjects/Map/GameMapPMWraper.h"

#include "Core/Source/GameObjects/Map/GameMap.h"

namespace zk {

void CGameMapPMWraper::OnDifficultyChanged(const std::shared_ptr<IProfile>&, int32_t) {
    // The action-available markers follow the difficulty's "Show Avaliable
    // Actions".
    if (std::shared_ptr<CGameMap> map = m_Map.lock()) map->RefreshLocationStates();
}

}  // namespace zk

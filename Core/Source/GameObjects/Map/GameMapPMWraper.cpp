#include "Core/Source/GameObjects/Map/GameMapPMWraper.h"

#include "Core/Source/GameObjects/Map/GameMap.h"

namespace zk {

void CGameMapPMWraper::OnDifficultyChanged(const std::shared_ptr<IProfile>&, int32_t) {}

}  // namespace zk

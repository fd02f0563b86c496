#include "Core/Source/GameObjects/Items/IHOSHudModeManager.h"

namespace zk {

void cIHOSHudModeManager::Deactivate(CHUD&, int) {}

ZK_HUD_MODE_MANAGER(cIHOSHudModeManager::kMode, cIHOSHudModeManager);

}  // namespace zk

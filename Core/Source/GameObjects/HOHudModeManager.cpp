// cHOHudModeManager: registered for mode 2; the base's entering and leaving
// do nothing.
#include "Core/Source/GameObjects/HOHudModeManager.h"

namespace zk {

ZK_HUD_MODE_MANAGER(cHOHudModeManager::kMode, cHOHudModeManager);

}  // namespace zk

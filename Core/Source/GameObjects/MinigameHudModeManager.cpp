#include "Core/Source/GameObjects/MinigameHudModeManager.h"

#include "Core/Source/GameObjects/HUD.h"

namespace zk {

void cMinigameHudModeManager::Activate(CHUD& /*hud*/, int /*value*/) {}

void cMinigameHudModeManager::Deactivate(CHUD& /*hud*/, int /*value*/) {}

ZK_HUD_MODE_MANAGER(cMinigameHudModeManager::kMode, cMinigameHudModeManager);

}  // namespace zk

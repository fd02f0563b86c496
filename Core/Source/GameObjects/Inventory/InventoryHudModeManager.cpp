// The HUD's inventory mode reveals and hides the bar.
#include "Core/Source/GameObjects/Inventory/InventoryHudModeManager.h"

namespace zk {

void cInventoryHudModeManager::Activate(CHUD&, int) {}

void cInventoryHudModeManager::Deactivate(CHUD&, int) {}

ZK_HUD_MODE_MANAGER(cInventoryHudModeManager::kMode, cInventoryHudModeManager);

}  // namespace zk

// cInventoryHudModeManager: entering the HUD's inventory mode reveals the
// bar, leaving it hides the bar; a HUD whose "Inventory Enabled" is off
// leaves the bar as it is.
#include "Core/Source/GameObjects/Inventory/InventoryHudModeManager.h"

#include "Core/Source/GameObjects/HUD.h"
#include "Core/Source/GameObjects/Inventory/Inventory.h"

namespace zk {

void cInventoryHudModeManager::Activate(CHUD& hud, int) {
    std::shared_ptr<CInventory> inventory = CInventory::GetInstance();
    if (inventory && hud.IsInventoryEnabled()) inventory->RevealInventory();
}

void cInventoryHudModeManager::Deactivate(CHUD& hud, int) {
    std::shared_ptr<CInventory> inventory = CInventory::GetInstance();
    if (inventory && hud.IsInventoryEnabled()) inventory->HideInventory();
}

ZK_HUD_MODE_MANAGER(cInventoryHudModeManager::kMode, cInventoryHudModeManager);

}  // namespace zk

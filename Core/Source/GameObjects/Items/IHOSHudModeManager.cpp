// The HUD's IHOS mode: leaving it hides the IHOS inventory that shows the
// scene's list, the first one of the HUD's hierarchy.
#include "Core/Source/GameObjects/Items/IHOSHudModeManager.h"

#include "Core/Source/GameObjects/HUD.h"
#include "Core/Source/GameObjects/Items/IHOSInventory.h"

#include <memory>
#include <vector>

namespace zk {

void cIHOSHudModeManager::Deactivate(CHUD& hud, int) {
    std::vector<std::shared_ptr<CIHOSInventory>> inventories;
    hud.CollectInHierarchy(inventories);
    if (!inventories.empty()) inventories.front()->SetVisible(false);
}

ZK_HUD_MODE_MANAGER(cIHOSHudModeManager::kMode, cIHOSHudModeManager);

}  // namespace zk

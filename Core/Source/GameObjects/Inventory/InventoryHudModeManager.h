#pragma once
// cInventoryHudModeManager: the HUD's manager of mode 0, the inventory
// mode: entering it reveals the bar, leaving it hides the bar, both only
// while the HUD's "Inventory Enabled" is set.

#include "Core/Source/GameObjects/HudModeManager.h"

namespace zk {

class cInventoryHudModeManager : public cHudModeManager {
public:
    static constexpr int kMode = 0;

    cInventoryHudModeManager() : cHudModeManager(kMode) {}

    void Activate(CHUD& hud, int value) override;
    void Deactivate(CHUD& hud, int value) override;
};

}  // namespace zk

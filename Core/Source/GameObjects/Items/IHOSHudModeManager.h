#pragma once
// cIHOSHudModeManager: the HUD's manager of mode 3, the interactive
// hidden-object scene: entering it does nothing; leaving it hides the first
// IHOS inventory of the HUD's hierarchy.

#include "Core/Source/GameObjects/HudModeManager.h"

namespace zk {

class cIHOSHudModeManager : public cHudModeManager {
public:
    static constexpr int kMode = 3;

    cIHOSHudModeManager() : cHudModeManager(kMode) {}

    void Deactivate(CHUD& hud, int value) override;
};

}  // namespace zk

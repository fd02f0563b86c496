#pragma once
// cHOHudModeManager: the HUD's manager of mode 2, the hidden-object scene:
// the HUD offers nothing of its own there, so entering and leaving change
// nothing.

#include "Core/Source/GameObjects/HudModeManager.h"

namespace zk {

class cHOHudModeManager : public cHudModeManager {
public:
    static constexpr int kMode = 2;

    cHOHudModeManager() : cHudModeManager(kMode) {}
};

}  // namespace zk

#pragma once
// cMinigameHudModeManager: the HUD's manager of mode 1, the minigame mode.
// Entering it shows the minigame buttons with the skip button blocked, runs
// the skip progress animation (resuming the saved progress when the HUD
// restores skip times) and shows the skip controls; leaving it forgets the
// minigame, stops the animation, hides the skip controls (at once when
// asked) and hides the help.

#include "Core/Source/GameObjects/HudModeManager.h"

namespace zk {

class cMinigameHudModeManager : public cHudModeManager {
public:
    static constexpr int kMode = 1;
    // The time left at least when a saved skip progress is restored.
    static constexpr float kRestoredSkipMargin = 0.5f;

    cMinigameHudModeManager() : cHudModeManager(kMode) {}

    // The value is the mode change's "immediately" flag (1 or 0).
    void Activate(CHUD& hud, int value) override;
    void Deactivate(CHUD& hud, int value) override;
};

}  // namespace zk

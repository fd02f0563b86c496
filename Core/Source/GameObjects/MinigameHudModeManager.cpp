// cMinigameHudModeManager: the HUD's minigame mode. Entering shows the
// minigame buttons with the skip button blocked and runs the skip progress,
// whose end unblocks the button; leaving blocks the button again, stops the
// progress and plays the skip controls out, hiding them at the end of that
// run (at once when asked).

#include "Core/Source/GameObjects/MinigameHudModeManager.h"

#include "Core/Source/GameObjects/HUD.h"
#include "Core/Source/GameObjects/Visual/AnimationObject.h"
#include "Core/Source/Objects/Scenario.h"

#include <algorithm>
#include <memory>

namespace zk {

namespace {

const char* const kEndTrigger = "OnEnd";
const char* const kEnableSkipMethod = "EnableSkipMinigameButton";
const char* const kHideButtonsMethod = "HideMgButtons";

void StartSkipProgress(CHUD& hud, CAnimationObject& progress) {
    const float skipTime = hud.GetSkipTime();
    progress.SetDuration(skipTime);
    progress.Play();
    // A restored progress leaves at least the margin to run.
    const float saved = hud.GetSavedSkipProgress();
    if (hud.m_RestoreSkipTime && saved > 0.0f)
        progress.SetCurrentTime(std::min(saved, skipTime - cMinigameHudModeManager::kRestoredSkipMargin));
    progress.ConnectUniqueTriggerTo(kEndTrigger, hud.GetSelf(), kEnableSkipMethod);
}

}  // namespace

void cMinigameHudModeManager::Activate(CHUD& hud, int /*value*/) {
    hud.ShowMinigameButtons(true);
    hud.BlockSkipButton();
    if (std::shared_ptr<CAnimationObject> progress = hud.GetSkipProgressAnimation()) StartSkipProgress(hud, *progress);
    if (std::shared_ptr<CScenario> showSkip = hud.m_ShowSkipScenario.lock()) {
        showSkip->SetDirection(true);
        showSkip->Play();
        // The hiding of an earlier leave must not end this showing.
        showSkip->ClearTriggerConnections(kEndTrigger);
    }
}

void cMinigameHudModeManager::Deactivate(CHUD& hud, int value) {
    hud.ClearActiveMinigame();
    hud.BlockSkipButton();
    if (std::shared_ptr<CAnimationObject> progress = hud.GetSkipProgressAnimation()) progress->Stop();
    std::shared_ptr<CScenario> showSkip = hud.m_ShowSkipScenario.lock();
    if (showSkip) {
        if (showSkip->IsPlaying()) showSkip->FastForward();
        showSkip->SetDirection(false);
        showSkip->Play();
        showSkip->ConnectUniqueTriggerTo(kEndTrigger, hud.GetSelf(), kHideButtonsMethod);
        // Immediately: the backward run ends now, and with it the buttons.
        if (value != 0) showSkip->Rewind();
    } else {
        hud.ShowMinigameButtons(false);
    }
    hud.HideHelpInMinigame();
}

ZK_HUD_MODE_MANAGER(cMinigameHudModeManager::kMode, cMinigameHudModeManager);

}  // namespace zk

#pragma once
// CStageMinigame: a minigame played as a row of stages, each a minigame of
// its own listed in "Minigames". This form starts the next pending stage
// (with the stage events around it when the designer drives the stages);
// following the stages' ends, skipping through them, stage help texts and
// hints come with the rest of the minigame framework.

#include "Core/Source/Minigames/Core/BaseMinigame.h"
#include "Include/Reference/ReferencePtr.h"

#include <vector>

namespace zk {

class CStageMinigame : public CBaseMinigame {
    ZK_RTTI_CLASS(CStageMinigame)

public:
    CStageMinigame() noexcept = default;

    // Launches the first stage that is neither running nor finished, with
    // its "OnStageStarted_<n>" actions, and with "OnSwitchStage" before and
    // "OnSwitchedStageStarted" after when it is not the first and stages do
    // not start by themselves. False when this minigame is not running or
    // has finished, a stage still runs, or no stage is left.
    bool StartNextStage();

    std::vector<reference_ptr<CBaseMinigame>> m_Minigames;  // "Minigames"
    bool m_AutostartNextStage = true;                       // "Autostart next stage"
    bool m_StartAndFinishAllOnSkip = false;                 // "Start and Finish all MG on Skip"
    bool m_NoSkipInActiveStage = false;                     // "No Skip in Active Stage"
    bool m_UseStageHelpTexts = false;                       // "Use Stage Help texts"

protected:
    // Launching the stage minigame starts its first stage.
    void StartGame() override { StartNextStage(); }
};

}  // namespace zk

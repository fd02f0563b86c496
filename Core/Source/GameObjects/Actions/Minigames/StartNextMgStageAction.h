#pragma once
// CStartNextMgStageAction: starts the next stage of its "Stage minigame". It
// counts as game progress whenever the stage minigame resolves.

#include "Core/Source/GameObjects/Actions/ActionLogic.h"
#include "Include/Reference/ReferencePtr.h"

namespace zk {

class CStageMinigame;

class CStartNextMgStageAction : public CActionLogic {
    ZK_RTTI_CLASS(CStartNextMgStageAction)

public:
    CStartNextMgStageAction() = default;

    bool IsGameProgressionAction() override;

    reference_ptr<CStageMinigame> m_StageMinigame;  // "Stage minigame"

protected:
    // False when the stage minigame does not resolve; otherwise whether a
    // stage started, with an error line when none did.
    bool DoFireAction() override;
};

}  // namespace zk

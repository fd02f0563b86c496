#pragma once
// CFinishMinigameAction: ends its "Target" minigame. It counts as game
// progress whenever the target resolves.

#include "Core/Source/GameObjects/Actions/ActionLogic.h"
#include "Include/Reference/ReferencePtr.h"

namespace zk {

class CBaseMinigame;

class CFinishMinigameAction : public CActionLogic {
    ZK_RTTI_CLASS(CFinishMinigameAction)

public:
    CFinishMinigameAction() = default;

    bool IsGameProgressionAction() override;

    reference_ptr<CBaseMinigame> m_Target;  // "Target"

protected:
    // Finishes the target when it resolves; true in every case.
    bool DoFireAction() override;
};

}  // namespace zk

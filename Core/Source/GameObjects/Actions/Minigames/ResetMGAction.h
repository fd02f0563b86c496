#pragma once
// CResetMGAction: resets its "Minigame", or the minigame that owns the action
// when "Minigame" names nothing.

#include "Core/Source/GameObjects/Actions/ActionLogic.h"
#include "Include/Reference/ReferencePtr.h"

namespace zk {

class CBaseMinigame;

class CResetMGAction : public CActionLogic {
    ZK_RTTI_CLASS(CResetMGAction)

public:
    CResetMGAction() = default;

    reference_ptr<CBaseMinigame> m_Minigame;  // "Minigame"

protected:
    // True when a minigame was found and reset.
    bool DoFireAction() override;
};

}  // namespace zk

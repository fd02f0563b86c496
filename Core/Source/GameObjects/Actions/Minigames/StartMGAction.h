#pragma once
// CStartMGAction: launches its "Minigame" on the minigame's own map.

#include "Core/Source/GameObjects/Actions/ActionLogic.h"
#include "Include/Reference/ReferencePtr.h"

namespace zk {

class CBaseMinigame;

class CStartMGAction : public CActionLogic {
    ZK_RTTI_CLASS(CStartMGAction)

public:
    CStartMGAction() = default;

    reference_ptr<CBaseMinigame> m_Minigame;  // "Minigame"

protected:
    // False when "Minigame" does not resolve; otherwise logs the launch,
    // launches the minigame and answers true.
    bool DoFireAction() override;
};

}  // namespace zk

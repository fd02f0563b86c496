#pragma once
// Class: CFastForwardAction
// Asks the project to play the game forward by itself. The project asks the
// action's "Stop Conditions" (all must hold) at each step whether to stop;
// an empty list stops it at the first step.

#include "Core/Source/GameObjects/Actions/ActionLogic.h"

namespace zk {

class CFastForwardAction : public CActionLogic {
    ZK_RTTI_CLASS(CFastForwardAction)
public:
    CFastForwardAction() = default;

    bool m_WithResources = false;  // "With Resources"

protected:
    // False without a project; else the project's answer.
    bool DoFireAction() override;
};

}  // namespace zk

#pragma once
// CSolveAction: solves its target through the target's reflected "Solve"
// (a minigame piece, say), called with the action as the calling object.

#include "Core/Source/GameObjects/Actions/ActionLogic.h"
#include "Include/Reference/ReferencePtr.h"

namespace zk {

class CSolveAction : public CActionLogic {
    ZK_RTTI_CLASS(CSolveAction)

public:
    CSolveAction() = default;

    reference_ptr<CHierarchyObject> m_Target;  // "Target"

protected:
    // True whenever "Target" resolves, also when it has no "Solve".
    bool DoFireAction() override;
};

}  // namespace zk

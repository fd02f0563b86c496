#pragma once
// CMoveObjectAction: moves its target within its parent's child order,
// "Moves Count" places down (positive) or up (negative).

#include "Core/Source/GameObjects/Actions/ActionLogic.h"
#include "Include/Reference/ReferencePtr.h"

namespace zk {

class CMoveObjectAction : public CActionLogic {
    ZK_RTTI_CLASS(CMoveObjectAction)

public:
    CMoveObjectAction() = default;

    reference_ptr<CHierarchyObject> m_Target;  // "Target"
    int m_MovesCount = 1;                      // "Moves Count"

protected:
    // Stops at the first move that fails, so any count (INT_MIN included)
    // ends at the edge of the list; true whenever "Target" resolves.
    bool DoFireAction() override;
};

}  // namespace zk

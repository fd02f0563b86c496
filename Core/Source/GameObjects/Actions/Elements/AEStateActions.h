#pragma once
// Classes: CIncrementAEStateAction, CDecrementAEStateAction
// The actions that step an active element one state forward or back through
// its state names ("Default" first, then its states in order), optionally
// wrapping around at the ends.

#include "Core/Source/GameObjects/Actions/ActionLogic.h"
#include "Include/Reference/ReferencePtr.h"

namespace zk {

class CActiveElement;

class CIncrementAEStateAction : public CActionLogic {
    ZK_RTTI_CLASS(CIncrementAEStateAction)

public:
    CIncrementAEStateAction() = default;

    reference_ptr<CActiveElement> m_Target;  // "Target"
    bool m_Resize = false;                   // "Resize"
    bool m_Looped = false;                   // "Looped"

protected:
    // The element's answer to the move to the following name (from the last
    // to the first only when looped); false when there is nothing to move.
    bool DoFireAction() override;
};

class CDecrementAEStateAction : public CActionLogic {
    ZK_RTTI_CLASS(CDecrementAEStateAction)

public:
    CDecrementAEStateAction() = default;

    reference_ptr<CActiveElement> m_Target;  // "Target"
    bool m_Resize = false;                   // "Resize"
    bool m_Looped = false;                   // "Looped"

protected:
    // The element's answer to the move to the preceding name (from the first
    // to the last only when looped); false when there is nothing to move or
    // the element has a single state.
    bool DoFireAction() override;
};

}  // namespace zk

#pragma once
// CSetHintLoadAnimationAction: chooses which of the hint system's "Recharge
// hint animations" the hint button plays while it recharges.

#include "Core/Source/GameObjects/Actions/ActionLogic.h"

#include <cstdint>

namespace zk {

class CSetHintLoadAnimationAction : public CActionLogic {
    ZK_RTTI_CLASS(CSetHintLoadAnimationAction)

public:
    CSetHintLoadAnimationAction() = default;

    int32_t m_HintLoadAnimation = -1;  // "Hint load animation:"

protected:
    bool DoFireAction() override;
};

}  // namespace zk

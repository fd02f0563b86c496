#pragma once
// CAddHintsAction: adds hints to the player's stock of hint-limit mode (kept
// in the key-value store). Without a hint system it logs that the storage is
// missing; it counts as fired either way.

#include "Core/Source/GameObjects/Actions/ActionLogic.h"

#include <cstdint>

namespace zk {

class CAddHintsAction : public CActionLogic {
    ZK_RTTI_CLASS(CAddHintsAction)

public:
    CAddHintsAction() = default;

    uint32_t m_Amount = 1;  // "Amount"

protected:
    bool DoFireAction() override;
};

}  // namespace zk

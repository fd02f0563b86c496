#pragma once
// Class: CSetDifficultyAction
// Gives the active player the difficulty number; the profile reports a
// change only when the number differs from the one it holds.

#include "Core/Source/GameObjects/Actions/ActionLogic.h"

#include <cstdint>

namespace zk {

class CSetDifficultyAction : public CActionLogic {
    ZK_RTTI_CLASS(CSetDifficultyAction)
public:
    CSetDifficultyAction() = default;

    int32_t m_Difficulty = 0;  // "Difficulty"

protected:
    // False without an active profile.
    bool DoFireAction() override;
};

}  // namespace zk

#pragma once
// Class: CSetDifficultyLevelAction
// Copies a predefined level's whole difficulty record into the active
// player's profile, then tells the project's difficulty settings and the
// hint system, which follow the record.

#include "Core/Source/GameObjects/Actions/ActionLogic.h"
#include "Include/Reference/ReferencePtr.h"

namespace zk {

class CPredefinedGameDifficulty;

class CSetDifficultyLevelAction : public CActionLogic {
    ZK_RTTI_CLASS(CSetDifficultyLevelAction)
public:
    CSetDifficultyLevelAction() = default;

    reference_ptr<CPredefinedGameDifficulty> m_DifficultyLevel;  // "Difficulty Level"

protected:
    // False without an active profile or when the level does not resolve.
    bool DoFireAction() override;
};

}  // namespace zk

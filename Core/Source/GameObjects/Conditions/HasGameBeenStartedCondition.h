#pragma once
// Fulfilled once a game has been played on this installation (the profile
// manager's game-played flag).

#include "Core/Source/GameObjects/Conditions/Condition.h"

namespace zk {

class CHasGameBeenStartedCondition : public CCondition {
    ZK_RTTI_CLASS(CHasGameBeenStartedCondition)

public:
    CHasGameBeenStartedCondition() = default;

    bool CheckCondition() override;
};

}  // namespace zk

#pragma once
// Fulfilled during the first run of the game on this installation: the
// profile manager's first-run flag, true until the profiles have been saved
// once and the game started again. Without a profile manager: true.

#include "Core/Source/GameObjects/Conditions/Condition.h"

namespace zk {

class CFirstRunCondition : public CCondition {
    ZK_RTTI_CLASS(CFirstRunCondition)

public:
    CFirstRunCondition() = default;

    bool CheckCondition() override;
};

}  // namespace zk

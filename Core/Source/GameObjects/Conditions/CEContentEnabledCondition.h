#pragma once
// Fulfilled when the active profile has unlocked the collector's-edition
// content ("Content_CE").

#include "Core/Source/GameObjects/Conditions/Condition.h"

namespace zk {

class CCEContentEnabledCondition : public CCondition {
    ZK_RTTI_CLASS(CCEContentEnabledCondition)

public:
    CCEContentEnabledCondition() = default;

    bool CheckCondition() override;
};

}  // namespace zk

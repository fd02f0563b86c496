#pragma once
// Fulfilled when the active profile has unlocked the extras ("Content_Extras").

#include "Core/Source/GameObjects/Conditions/Condition.h"

namespace zk {

class CExtrasEnabledCondition : public CCondition {
    ZK_RTTI_CLASS(CExtrasEnabledCondition)

public:
    CExtrasEnabledCondition() = default;

    bool CheckCondition() override;
};

}  // namespace zk

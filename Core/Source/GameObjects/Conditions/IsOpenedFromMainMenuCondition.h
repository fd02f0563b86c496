#pragma once
// Fulfilled when the last map switch went to a map marked "Is Main Menu".
// Outside that case it is not fulfilled, reversed or not.

#include "Core/Source/GameObjects/Conditions/Condition.h"

namespace zk {

class CIsOpenedFromMainMenuCondition : public CCondition {
    ZK_RTTI_CLASS(CIsOpenedFromMainMenuCondition)

public:
    CIsOpenedFromMainMenuCondition() = default;

    bool CheckCondition() override;
};

}  // namespace zk

#pragma once
// Fulfilled in the collector's edition (the project's "is_ce" setting).

#include "Core/Source/GameObjects/Conditions/Condition.h"

namespace zk {

class CIsCECondition : public CCondition {
    ZK_RTTI_CLASS(CIsCECondition)

public:
    CIsCECondition() = default;

    bool CheckCondition() override;
};

}  // namespace zk

#pragma once
// CGroupCondition: a condition made of the sub-conditions of its own
// "Conditions" list, all or any of them by its flag (any by default, unlike
// an action).

#include "Core/Source/GameObjects/Conditions/Condition.h"

namespace zk {

class CGroupCondition : public CCondition {
    ZK_RTTI_CLASS(CGroupCondition)

public:
    // Flag word bit "All conditions must be true".
    static constexpr uint32_t kAllConditionsBit = 0x20000000;

    CGroupCondition() = default;
    ~CGroupCondition() override;

    // An empty group is fulfilled; "Reverse" is applied once, by IsFulfilled.
    bool CheckCondition() override;
    bool IsAllConditionsRequired() const { return (m_BoolFields & kAllConditionsBit) != 0; }
};

}  // namespace zk

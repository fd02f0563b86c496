#pragma once
// CCheckCustomCondition: asks the custom condition its "Target" names.

#include "Core/Source/GameObjects/Conditions/Condition.h"
#include "Include/Reference/ReferencePtr.h"

namespace zk {

class CCustomCondition;

class CCheckCustomCondition : public CCondition {
    ZK_RTTI_CLASS(CCheckCustomCondition)

public:
    CCheckCustomCondition() = default;
    ~CCheckCustomCondition() override;

    // The target's answer; without a target the test cannot be made and
    // the condition is not fulfilled, reversed or not.
    bool CheckCondition() override;

    reference_ptr<CCustomCondition> m_Target;
};

}  // namespace zk

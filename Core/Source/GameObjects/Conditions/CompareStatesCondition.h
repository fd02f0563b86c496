#pragma once
// Whether two active elements are in the same state ("Equal") or in
// different ones; never fulfilled while either is missing.

#include "Core/Source/GameObjects/Conditions/Condition.h"
#include "Include/Reference/ReferencePtr.h"

namespace zk {

class CActiveElement;

class CCompareStatesCondition : public CCondition {
    ZK_RTTI_CLASS(CCompareStatesCondition)

public:
    CCompareStatesCondition() = default;

    bool CheckCondition() override;

private:
    bool m_Equal = true;                      // "Equal"
    reference_ptr<CActiveElement> m_TargetA;  // "Target A"
    reference_ptr<CActiveElement> m_TargetB;  // "Target B"
};

}  // namespace zk

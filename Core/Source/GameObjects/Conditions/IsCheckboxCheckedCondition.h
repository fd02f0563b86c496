#pragma once
// Whether a check box is ticked.

#include "Core/Source/GameObjects/Conditions/Condition.h"
#include "Include/Reference/ReferencePtr.h"

namespace zk {

class CCheckbox;

class CIsCheckboxCheckedCondition : public CCondition {
    ZK_RTTI_CLASS(CIsCheckboxCheckedCondition)

public:
    CIsCheckboxCheckedCondition() = default;

    bool CheckCondition() override;

private:
    reference_ptr<CCheckbox> m_Checkbox;  // "Checkbox"
};

}  // namespace zk

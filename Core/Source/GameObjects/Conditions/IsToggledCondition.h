#pragma once
// The toggled state of a toggle button.

#include "Core/Source/GameObjects/Conditions/Condition.h"
#include "Include/Reference/ReferencePtr.h"

namespace zk {

class CToggleButton;

class CIsToggledCondition : public CCondition {
    ZK_RTTI_CLASS(CIsToggledCondition)

public:
    CIsToggledCondition() = default;

    bool CheckCondition() override;

private:
    reference_ptr<CToggleButton> m_ToggleButton;  // "Toggle button"
};

}  // namespace zk

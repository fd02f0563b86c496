#pragma once
// Whether a widget can be used now. A game object inside a zoom content is
// asked as if the zoom were open, so logic can test objects of a closed zoom.

#include "Core/Source/GameObjects/Conditions/Condition.h"
#include "Include/Reference/ReferencePtr.h"

namespace zk {

class CWidget;

class CIsActiveCondition : public CCondition {
    ZK_RTTI_CLASS(CIsActiveCondition)

public:
    CIsActiveCondition() = default;

    bool CheckCondition() override;

private:
    reference_ptr<CWidget> m_Target;  // "Target"
};

}  // namespace zk

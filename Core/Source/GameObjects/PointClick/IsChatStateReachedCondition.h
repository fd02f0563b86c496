#pragma once
// CIsChatStateReachedCondition: whether the chat panel has ever shown the
// target state (its saved "Reached" flag).

#include "Core/Source/GameObjects/Conditions/Condition.h"
#include "Include/Reference/ReferencePtr.h"

namespace zk {

class CChatState;

class CIsChatStateReachedCondition : public CCondition {
    ZK_RTTI_CLASS(CIsChatStateReachedCondition)

public:
    CIsChatStateReachedCondition() = default;
    ~CIsChatStateReachedCondition() override;

    bool CheckCondition() override;

private:
    reference_ptr<CChatState> m_TargetState;  // "Target State"
};

}  // namespace zk

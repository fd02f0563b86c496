#pragma once
// Fulfilled when the active profile has unlocked the referenced game content.

#include "Core/Source/GameObjects/Conditions/Condition.h"
#include "Include/Reference/ReferencePtr.h"

namespace zk {

class CProject_GameContent;

class CIsGameContentUnlockedCondition : public CCondition {
    ZK_RTTI_CLASS(CIsGameContentUnlockedCondition)

public:
    CIsGameContentUnlockedCondition() = default;

    bool CheckCondition() override;

private:
    reference_ptr<CProject_GameContent> m_GameContentName;  // "Game Content Name"
};

}  // namespace zk

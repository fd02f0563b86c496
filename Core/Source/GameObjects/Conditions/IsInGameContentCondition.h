#pragma once
// Fulfilled while the current game content is of a kind ("Condition Type" 0)
// or is a given content (1).

#include "Core/Source/GameObjects/Conditions/Condition.h"
#include "Include/Reference/ReferencePtr.h"

#include <cstdint>

namespace zk {

class CProject_GameContent;

class CIsInGameContentCondition : public CCondition {
    ZK_RTTI_CLASS(CIsInGameContentCondition)

public:
    CIsInGameContentCondition() = default;

    bool CheckCondition() override;

private:
    int16_t m_ConditionType = 0;                           // "Condition Type"
    int32_t m_ContentType = 0;                             // "Content type"
    reference_ptr<CProject_GameContent> m_ContentNameRef;  // "Content name"
};

}  // namespace zk

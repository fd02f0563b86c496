#pragma once
// Fulfilled when the referenced game content exists in the project.

#include "Core/Source/GameObjects/Conditions/Condition.h"
#include "Include/Reference/ReferencePtr.h"

namespace zk {

class CProject_GameContent;

class CIsGameContentAvailableCondition : public CCondition {
    ZK_RTTI_CLASS(CIsGameContentAvailableCondition)

public:
    CIsGameContentAvailableCondition() = default;

    bool CheckCondition() override;

private:
    reference_ptr<CProject_GameContent> m_ContentName;  // "Content Name"
};

}  // namespace zk

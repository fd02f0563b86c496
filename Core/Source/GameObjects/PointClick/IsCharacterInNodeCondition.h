#pragma once
// CIsCharacterInNodeCondition: true while the graph character ("Target
// Character", else the default one) stands in "Target Node".

#include "Core/Source/GameObjects/Conditions/Condition.h"
#include "Include/Reference/ReferencePtr.h"

namespace zk {

class CGraphCharacter;
class CGraphNode;

class CIsCharacterInNodeCondition : public CCondition {
    ZK_RTTI_CLASS(CIsCharacterInNodeCondition)

public:
    CIsCharacterInNodeCondition() = default;

    bool CheckCondition() override;

    reference_ptr<CGraphCharacter> m_TargetCharacter;  // "Target Character"
    reference_ptr<CGraphNode> m_TargetNode;            // "Target Node"
};

}  // namespace zk

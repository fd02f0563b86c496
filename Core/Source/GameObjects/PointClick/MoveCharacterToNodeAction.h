#pragma once
// CMoveCharacterToNodeAction: gives a graph character ("Target Character",
// else the default one) a move order to "Target Node".

#include "Core/Source/GameObjects/Actions/ActionLogic.h"
#include "Include/Reference/ReferencePtr.h"

namespace zk {

class CGraphCharacter;
class CGraphNode;

class CMoveCharacterToNodeAction : public CActionLogic {
    ZK_RTTI_CLASS(CMoveCharacterToNodeAction)

public:
    CMoveCharacterToNodeAction() = default;

    reference_ptr<CGraphCharacter> m_TargetCharacter;  // "Target Character"
    reference_ptr<CGraphNode> m_TargetNode;            // "Target Node"

protected:
    // The order's answer; false without character or node.
    bool DoFireAction() override;
};

}  // namespace zk

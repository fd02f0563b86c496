#pragma once
// CInvokeActionInNode: walks a graph character to a node and fires its
// "Actions" there: at once when the character stands there already (or is
// placed there), else when the walk arrives. A walk cut short fires nothing.

#include "Core/Source/GameObjects/Actions/ActionLogic.h"
#include "Include/Reference/ReferencePtr.h"

namespace zk {

class CGraphCharacter;
class CGraphNode;
struct SEventCallInfo;

class CInvokeActionInNode : public CActionLogic {
    ZK_RTTI_CLASS(CInvokeActionInNode)

public:
    CInvokeActionInNode() = default;

    // Reflected; the character's "OnMoveEnded" reaches it while a walk this
    // action started is under way. The first call disconnects.
    void OnActionEnded(const SEventCallInfo& info, bool interrupted);
    void FireNodeActions();

    reference_ptr<CGraphCharacter> m_TargetCharacter;  // "Target Character"
    reference_ptr<CGraphNode> m_TargetNode;            // "Target Node"

protected:
    bool DoFireAction() override;
};

}  // namespace zk

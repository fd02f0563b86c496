#pragma once
// CActivateGraphNodeAction: sets the graph node's "Active" to true (no change notice when it already is).

#include "Core/Source/GameObjects/Actions/ActionLogic.h"
#include "Include/Reference/ReferencePtr.h"

namespace zk {

class CGraphNode;

class CActivateGraphNodeAction : public CActionLogic {
    ZK_RTTI_CLASS(CActivateGraphNodeAction)

public:
    CActivateGraphNodeAction() = default;

    reference_ptr<CGraphNode> m_TargetNode;  // "Target Node"

protected:
    // False only when the target does not resolve.
    bool DoFireAction() override;
};

}  // namespace zk

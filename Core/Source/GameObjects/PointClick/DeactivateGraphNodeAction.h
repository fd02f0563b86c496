#pragma once
// CDeactivateGraphNodeAction: sets the graph node's "Active" to false (no change notice when it already is).

#include "Core/Source/GameObjects/Actions/ActionLogic.h"
#include "Include/Reference/ReferencePtr.h"

namespace zk {

class CGraphNode;

class CDeactivateGraphNodeAction : public CActionLogic {
    ZK_RTTI_CLASS(CDeactivateGraphNodeAction)

public:
    CDeactivateGraphNodeAction() = default;

    reference_ptr<CGraphNode> m_TargetNode;  // "Target Node"

protected:
    // False only when the target does not resolve.
    bool DoFireAction() override;
};

}  // namespace zk

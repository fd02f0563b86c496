#pragma once
// CActivateGraphConnectionAction: sets the graph connection's "Active" to true (no change notice when it already is).

#include "Core/Source/GameObjects/Actions/ActionLogic.h"
#include "Include/Reference/ReferencePtr.h"

namespace zk {

class CGraphConnection;

class CActivateGraphConnectionAction : public CActionLogic {
    ZK_RTTI_CLASS(CActivateGraphConnectionAction)

public:
    CActivateGraphConnectionAction() = default;

    reference_ptr<CGraphConnection> m_TargetConnection;  // "Target Connection"

protected:
    // False only when the target does not resolve.
    bool DoFireAction() override;
};

}  // namespace zk

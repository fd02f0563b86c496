#pragma once
// CDeactivateGraphConnectionAction: sets the graph connection's "Active" to false (no change notice when it already is).

#include "Core/Source/GameObjects/Actions/ActionLogic.h"
#include "Include/Reference/ReferencePtr.h"

namespace zk {

class CGraphConnection;

class CDeactivateGraphConnectionAction : public CActionLogic {
    ZK_RTTI_CLASS(CDeactivateGraphConnectionAction)

public:
    CDeactivateGraphConnectionAction() = default;

    reference_ptr<CGraphConnection> m_TargetConnection;  // "Target Connection"

protected:
    // False only when the target does not resolve.
    bool DoFireAction() override;
};

}  // namespace zk

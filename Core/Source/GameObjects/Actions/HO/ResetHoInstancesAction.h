#pragma once
// CResetHoInstancesAction: resets every hidden-object instance of the
// action's own hierarchy (a running one resets once it stops).

#include "Core/Source/GameObjects/Actions/ActionLogic.h"

namespace zk {

class CResetHoInstancesAction : public CActionLogic {
    ZK_RTTI_CLASS(CResetHoInstancesAction)

public:
    CResetHoInstancesAction() = default;

protected:
    // True when at least one instance belonged to the hierarchy.
    bool DoFireAction() override;
};

}  // namespace zk

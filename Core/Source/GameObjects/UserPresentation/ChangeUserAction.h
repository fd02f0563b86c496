#pragma once
// CXliveChangeUserAction: asks the project's gamepad object to sign another
// player in. Without a platform user service nothing changes, and the
// action never counts as fired.
//
// Classes: CXliveChangeUserAction

#include "Core/Source/GameObjects/Actions/ActionLogic.h"

namespace zk {

class CXliveChangeUserAction : public CActionLogic {
    ZK_RTTI_CLASS(CXliveChangeUserAction)

public:
    CXliveChangeUserAction() = default;

protected:
    bool DoFireAction() override;
};

}  // namespace zk

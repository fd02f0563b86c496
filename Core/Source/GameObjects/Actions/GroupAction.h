#pragma once
// CGroupAction: fires the actions it holds together.

#include "Core/Source/GameObjects/Actions/ActionLogic.h"

namespace zk {

class CGroupAction : public CActionLogic {
    ZK_RTTI_CLASS(CGroupAction)

public:
    CGroupAction() = default;
};

}  // namespace zk

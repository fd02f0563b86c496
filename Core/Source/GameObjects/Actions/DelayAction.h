#pragma once
// CDelayAction: fires the actions it holds after a delay.

#include "Core/Source/HierarchyAndObjects/ActionLogic.h"

namespace zk {

class CDelayAction : public CActionLogic {
    ZK_RTTI_CLASS(CDelayAction)

public:
    CDelayAction() = default;
};

}  // namespace zk

#pragma once
// CDelayAction: fires the actions it holds after a delay.

#include "Core/Source/GameObjects/Actions/ActionLogic.h"

namespace zk {

class CDelayAction : public CActionLogic {
    ZK_RTTI_CLASS(CDelayAction)

public:
    CDelayAction() = default;
};

}  // namespace zk

#pragma once
// CGroupAction: fires every action of its "Actions" in order, in real and in
// simulated firing; it succeeds whatever they did.

#include "Core/Source/GameObjects/Actions/ActionLogic.h"

namespace zk {

class CGroupAction : public CActionLogic {
    ZK_RTTI_CLASS(CGroupAction)

public:
    CGroupAction() = default;

protected:
    bool DoFireAction() override;
    bool DoFakeFireAction() override { return DoFireAction(); }
};

}  // namespace zk

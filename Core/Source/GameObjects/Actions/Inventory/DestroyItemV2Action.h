#pragma once
// CDestroyItemV2Action: destroys the item of the second item system that the
// player holds (the grabbed one, else the selected one).

#include "Core/Source/GameObjects/Actions/ActionLogic.h"

namespace zk {

class CDestroyItemV2Action : public CActionLogic {
    ZK_RTTI_CLASS(CDestroyItemV2Action)

public:
    CDestroyItemV2Action() = default;

protected:
    bool DoFireAction() override;
};

}  // namespace zk

#pragma once
// CEnableInventoryAction: tells the active HUD whether the inventory may be
// used ("Enable"); fired with or without a HUD.

#include "Core/Source/GameObjects/Actions/ActionLogic.h"

namespace zk {

class CEnableInventoryAction : public CActionLogic {
    ZK_RTTI_CLASS(CEnableInventoryAction)

public:
    CEnableInventoryAction() = default;

protected:
    bool DoFireAction() override;

private:
    bool m_Enable = true;  // "Enable"
};

}  // namespace zk

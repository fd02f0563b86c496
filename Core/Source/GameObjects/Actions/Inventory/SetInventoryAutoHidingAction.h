#pragma once
// CSetInventoryAutoHidingAction: switches the inventory bar's auto hiding
// ("Enable auto hiding").

#include "Core/Source/GameObjects/Actions/ActionLogic.h"

namespace zk {

class CSetInventoryAutoHidingAction : public CActionLogic {
    ZK_RTTI_CLASS(CSetInventoryAutoHidingAction)

public:
    CSetInventoryAutoHidingAction() = default;

protected:
    bool DoFireAction() override;

private:
    bool m_EnableAutoHiding = true;  // "Enable auto hiding"
};

}  // namespace zk

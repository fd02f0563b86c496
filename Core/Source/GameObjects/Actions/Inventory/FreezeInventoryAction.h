#pragma once
// CFreezeInventoryAction: freezes or thaws the inventory bar ("Freeze"; an
// open bar frozen "As Slided in" stays open in place) and reports the
// change through the bar's "OnAccessChanged".

#include "Core/Source/GameObjects/Actions/ActionLogic.h"

namespace zk {

class CFreezeInventoryAction : public CActionLogic {
    ZK_RTTI_CLASS(CFreezeInventoryAction)

public:
    CFreezeInventoryAction() = default;

protected:
    bool DoFireAction() override;

private:
    bool m_Freeze = false;    // "Freeze"
    bool m_AsSlidIn = false;  // "As Slided in"
};

}  // namespace zk

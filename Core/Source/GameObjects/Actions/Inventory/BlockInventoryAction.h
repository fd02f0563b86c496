#pragma once
// CBlockInventoryAction: locks the inventory bar shut with the action as the
// locker and closes it ("Block"), or lifts this action's lock.

#include "Core/Source/GameObjects/Actions/ActionLogic.h"

namespace zk {

class CBlockInventoryAction : public CActionLogic {
    ZK_RTTI_CLASS(CBlockInventoryAction)

public:
    CBlockInventoryAction() = default;

protected:
    bool DoFireAction() override;

private:
    bool m_Block = true;  // "Block"
};

}  // namespace zk

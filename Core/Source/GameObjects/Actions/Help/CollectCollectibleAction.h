#pragma once
// CCollectCollectibleAction: collects a collectible with the action as the
// collector; one collected already stays as it is, and the action still
// counts as fired.

#include "Core/Source/GameObjects/Actions/ActionLogic.h"

namespace zk {

class CCollectible;

class CCollectCollectibleAction : public CActionLogic {
    ZK_RTTI_CLASS(CCollectCollectibleAction)

public:
    CCollectCollectibleAction() = default;

    reference_ptr<CCollectible> m_Collectible;  // "Collectible"

protected:
    bool DoFireAction() override;
};

}  // namespace zk

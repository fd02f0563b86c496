#pragma once
// CDropItemAction: drops the item in hand back into the inventory, when it
// is "Target" or "Target" names nothing that resolves.

#include "Core/Source/GameObjects/Actions/ActionLogic.h"

namespace zk {

class CItem;

class CDropItemAction : public CActionLogic {
    ZK_RTTI_CLASS(CDropItemAction)

public:
    CDropItemAction() = default;

protected:
    bool DoFireAction() override;

private:
    reference_ptr<CItem> m_Target;  // "Target"
};

}  // namespace zk

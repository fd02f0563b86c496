#pragma once
// CDestroyItemAction: takes an item out of the inventory for good: "Target",
// or the item in hand when "Target" names nothing.

#include "Core/Source/GameObjects/Actions/ActionLogic.h"

namespace zk {

class CItem;

class CDestroyItemAction : public CActionLogic {
    ZK_RTTI_CLASS(CDestroyItemAction)

public:
    CDestroyItemAction() = default;

protected:
    bool DoFireAction() override;

private:
    reference_ptr<CItem> m_Target;  // "Target"
};

}  // namespace zk

#pragma once
// CUseItemAction: uses the item held on the cursor on the object that owns
// the action: the item is used up, dropped back or left ("Action" 0, 1,
// other), the owner may be deactivated, and the actions under "Actions" fire.

#include "Core/Source/GameObjects/Actions/ActionLogic.h"

#include <cstdint>

namespace zk {

class CItem;

class CUseItemAction : public CActionLogic {
    ZK_RTTI_CLASS(CUseItemAction)

public:
    static constexpr int32_t kUseUp = 0;
    static constexpr int32_t kDropBack = 1;

    CUseItemAction() = default;

    // True when "Target" is usable and in hand.
    bool IsGameProgressionAction() override;

protected:
    bool DoFireAction() override;
    // With the item usable and in hand, the actions under "Actions" are
    // simulated too; true then, else false.
    bool DoFakeFireAction() override;

private:
    // The target when it is usable (not an incomplete composite) and in hand.
    std::shared_ptr<CItem> UsableItemInHand();

    reference_ptr<CItem> m_Target;   // "Target"
    int32_t m_Action = kUseUp;       // "Action"
    bool m_DeactivateOwner = false;  // "Deactivate Owner"
};

}  // namespace zk

#pragma once
// CCompleteCompositeItemAction: completes the composite items of "Target",
// or, when the list names none, the item that owns the action.

#include "Core/Source/GameObjects/Actions/ActionLogic.h"

#include <vector>

namespace zk {

class CItem;

class CCompleteCompositeItemAction : public CActionLogic {
    ZK_RTTI_CLASS(CCompleteCompositeItemAction)

public:
    CCompleteCompositeItemAction() = default;

    // Placed (not loaded) in an editor hierarchy: one empty target slot.
    void OnCreate(bool loading) override;
    size_t GetTargetCount() const { return m_Targets.size(); }

protected:
    bool DoFireAction() override;

private:
    std::vector<reference_ptr<CItem>> m_Targets;  // "Target"
};

}  // namespace zk

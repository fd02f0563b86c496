#pragma once
// CSetInventoryWorldAction: switches the inventory to "World to set" (unset:
// the default world). Validation reports an unset world.

#include "Core/Source/GameObjects/Actions/ActionLogic.h"

namespace zk {

class CInventoryWorldDefinition;

class CSetInventoryWorldAction : public CActionLogic {
    ZK_RTTI_CLASS(CSetInventoryWorldAction)

public:
    CSetInventoryWorldAction() = default;

    // False, with an error line naming the action, when the world does not
    // resolve; else the base's answer.
    bool Validate(const HierarchyObjectPtr& object) override;

protected:
    bool DoFireAction() override;

private:
    reference_ptr<CInventoryWorldDefinition> m_WorldToSet;  // "World to set"
};

}  // namespace zk

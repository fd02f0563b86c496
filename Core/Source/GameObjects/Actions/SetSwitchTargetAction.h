#pragma once
// CSetSwitchTargetAction: points a hierarchy switcher at another map.

#include "Core/Source/GameObjects/Actions/ActionLogic.h"
#include "Include/Reference/ReferencePtr.h"

namespace zk {

class CHierarchySwitcher;
class CProject_Hierarchy;

class CSetSwitchTargetAction : public CActionLogic {
    ZK_RTTI_CLASS(CSetSwitchTargetAction)

public:
    CSetSwitchTargetAction() = default;

    reference_ptr<CHierarchySwitcher> m_Switcher;   // "Switcher"
    reference_ptr<CProject_Hierarchy> m_NewTarget;  // "New Target"

protected:
    // Sets the switcher's "Target" through its property, so the switcher
    // sees the change as any property change; false when either reference
    // does not resolve.
    bool DoFireAction() override;
};

}  // namespace zk

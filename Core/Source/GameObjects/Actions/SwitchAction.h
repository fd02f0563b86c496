#pragma once
// CSwitchAction: makes a hierarchy switcher or a zoom switcher switch, as if
// the player had used it; "Allow Switch On Save" also gives the hierarchy
// switcher its mark to switch while a save is under way.

#include "Core/Source/GameObjects/Actions/ActionLogic.h"
#include "Include/Reference/ReferencePtr.h"

namespace zk {

class CSwitchAction : public CActionLogic {
    ZK_RTTI_CLASS(CSwitchAction)

public:
    CSwitchAction() = default;

    // Whether "Target" resolves.
    bool IsGameProgressionAction() override;

    // Any hierarchy object; only the two switcher kinds are acted on.
    reference_ptr<CHierarchyObject> m_Target;  // "Target"
    bool m_AllowSwitchOnSave = false;          // "Allow Switch On Save"

protected:
    // False when "Target" does not resolve or is no switcher.
    bool DoFireAction() override;
};

}  // namespace zk

#pragma once
// CTriggerAction: runs the custom action that "Custom action" names, as a
// simulation when the firing is one.

#include "Core/Source/GameObjects/Actions/ActionLogic.h"
#include "Include/Reference/ReferencePtr.h"

namespace zk {

class CCustomAction;

class CTriggerAction : public CActionLogic {
    ZK_RTTI_CLASS(CTriggerAction)

public:
    CTriggerAction() = default;

    const reference_ptr<CCustomAction>& GetCustomAction() const { return m_CustomAction; }

protected:
    bool DoFireAction() override;
    // The simulation follows the custom action's actions.
    bool DoFakeFireAction() override { return DoFireAction(); }

private:
    reference_ptr<CCustomAction> m_CustomAction;
};

}  // namespace zk

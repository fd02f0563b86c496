#pragma once
// CResetRadioGroupAction: switches every toggle button of a radio group off.

#include "Core/Source/GameObjects/Actions/ActionLogic.h"
#include "Include/Reference/ReferencePtr.h"

namespace zk {

class CRadioGroup;

class CResetRadioGroupAction : public CActionLogic {
    ZK_RTTI_CLASS(CResetRadioGroupAction)

public:
    CResetRadioGroupAction() = default;

    reference_ptr<CRadioGroup> m_RadioGroup;  // "RadioGroup"

protected:
    // False when "RadioGroup" does not resolve.
    bool DoFireAction() override;
};

}  // namespace zk

#pragma once
// CToggleButtonAction: toggles, switches on or switches off a toggle button
// or a check box ("Operation type" 0, 1, 2).

#include "Core/Source/GameObjects/Actions/ActionLogic.h"
#include "Include/Reference/ReferencePtr.h"

namespace zk {

class CWidget;

class CToggleButtonAction : public CActionLogic {
    ZK_RTTI_CLASS(CToggleButtonAction)

public:
    static constexpr int kToggle = 0;
    static constexpr int kSwitchOn = 1;
    static constexpr int kSwitchOff = 2;

    CToggleButtonAction() = default;

    reference_ptr<CWidget> m_Button;  // "Button"
    int m_OperationType = kToggle;    // "Operation type"

protected:
    // Always true, whatever "Button" names.
    bool DoFireAction() override;
};

}  // namespace zk

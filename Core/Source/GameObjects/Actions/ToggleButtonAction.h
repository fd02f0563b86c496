#pragma once
// CToggleButtonAction: toggles, switches on or switches off a toggle button
// or a check box ("Operation type" 0, 1, 2).

#include "Core/Source/GameObjects/Actions/ActionLogic.h"
#include "Include/Reference/ReferencePtr.h"

#include <string>
#include <vector>

namespace zk {

class CWidget;

class CToggleButtonAction : public CActionLogic {
    ZK_RTTI_CLASS(CToggleButtonAction)

public:
    static constexpr int kToggle = 0;
    static constexpr int kSwitchOn = 1;
    static constexpr int kSwitchOff = 2;

    CToggleButtonAction() = default;

    // The names of the operation types in value order: "Switch", "Turn on",
    // "Turn off" (the editor's words for the three "Operation type" values).
    static const std::vector<std::string>& GetOperationTypeNames();

    reference_ptr<CWidget> m_Button;  // "Button"
    int m_OperationType = kToggle;    // "Operation type"

protected:
    // Always true, whatever "Button" names.
    bool DoFireAction() override;
};

}  // namespace zk

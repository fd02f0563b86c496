// CToggleButtonAction: its fields, the names of its operation types and its
// firing on toggle buttons and check boxes.

#include "Core/Source/GameObjects/Actions/ToggleButtonAction.h"

#include "Core/Source/Widgets/Checkbox.h"
#include "Core/Source/Widgets/ToggleButton.h"
#include "Include/RTTI/ClassRegistration.h"

namespace zk {

namespace {

// Built with the unit's statics and released at exit.
const std::vector<std::string> kToggleOperationTypeNames = {"Switch", "Turn on", "Turn off"};

}  // namespace

ZK_RTTI_IMPLEMENT(CToggleButtonAction, CActionLogic, 0)

const std::vector<std::string>& CToggleButtonAction::GetOperationTypeNames() { return kToggleOperationTypeNames; }

bool CToggleButtonAction::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CToggleButtonAction;
    FieldTable<C> fields(type);
    fields.Field("Button", &C::m_Button);
    fields.Field("Operation type", &C::m_OperationType, kFieldNamedValues);
    return true;
}

bool CToggleButtonAction::DoFireAction() {
    std::shared_ptr<CWidget> button = m_Button.lock();
    if (std::shared_ptr<CToggleButton> toggle = rtti_pointer_cast<CToggleButton>(button)) {
        if (m_OperationType == kToggle)
            toggle->SetToggled(!toggle->IsToggled());
        else if (m_OperationType == kSwitchOn)
            toggle->SetToggled(true);
        else if (m_OperationType == kSwitchOff)
            toggle->SetToggled(false);
    } else if (std::shared_ptr<CCheckbox> checkbox = rtti_pointer_cast<CCheckbox>(button)) {
        if (m_OperationType == kToggle)
            checkbox->Toggle();
        else if (m_OperationType == kSwitchOn)
            checkbox->Check();
        else if (m_OperationType == kSwitchOff)
            checkbox->Uncheck();
    }
    return true;
}

}  // namespace zk

// CIsToggledCondition: its fields and its test.

#include "Core/Source/GameObjects/Conditions/IsToggledCondition.h"

#include "Core/Source/Widgets/ToggleButton.h"
#include "Include/RTTI/ClassRegistration.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CIsToggledCondition, CCondition, kClassCondition)

bool CIsToggledCondition::DeclareFields(const ClassTypeInfoPtr& type) {
    FieldTable<CIsToggledCondition> fields(type);
    fields.Field("Toggle button", &CIsToggledCondition::m_ToggleButton)
        .Description("A ToggleButton object to be checked by this condition.");
    return true;
}

bool CIsToggledCondition::CheckCondition() {
    std::shared_ptr<CToggleButton> button = m_ToggleButton.lock();
    return button && button->IsToggled();
}

}  // namespace zk

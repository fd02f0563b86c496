// CIsCheckboxCheckedCondition: its fields and its test.

#include "Core/Source/GameObjects/Conditions/IsCheckboxCheckedCondition.h"

#include "Core/Source/Widgets/Checkbox.h"
#include "Include/RTTI/ClassRegistration.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CIsCheckboxCheckedCondition, CCondition, kClassCondition)

bool CIsCheckboxCheckedCondition::DeclareFields(const ClassTypeInfoPtr& type) {
    FieldTable<CIsCheckboxCheckedCondition> fields(type);
    fields.Field("Checkbox", &CIsCheckboxCheckedCondition::m_Checkbox);
    return true;
}

bool CIsCheckboxCheckedCondition::CheckCondition() {
    std::shared_ptr<CCheckbox> box = m_Checkbox.lock();
    return box && box->IsChecked();
}

}  // namespace zk

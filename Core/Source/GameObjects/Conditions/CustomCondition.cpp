// CCustomCondition: declaration and evaluation of its list.

#include "Core/Source/GameObjects/Conditions/CustomCondition.h"

#include "Core/Source/HierarchyAndObjects/ClassDropDownProviders.h"
#include "Include/RTTI/ClassRegistration.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CCustomCondition, CHierarchyObject, 0)

CCustomCondition::~CCustomCondition() = default;

bool CCustomCondition::DeclareFields(const ClassTypeInfoPtr& type) {
    FieldTable<CCustomCondition> fields(type);
    fields.Bit("All conditions must be true", &CCustomCondition::m_BoolFields, kAllConditionsBit);
    fields.Plain("", "Conditions", kFieldDropDown).DropDown(&ConditionClassDropDownProvider);
    return true;
}

bool CCustomCondition::IsFulfilled() { return CheckConditions("Conditions", IsAllConditionsRequired()); }

}  // namespace zk

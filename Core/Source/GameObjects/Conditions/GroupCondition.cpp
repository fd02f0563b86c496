// CGroupCondition: declaration and evaluation of the sub-conditions.

#include "Core/Source/GameObjects/Conditions/GroupCondition.h"

#include "Core/Source/HierarchyAndObjects/ClassDropDownProviders.h"
#include "Include/RTTI/ClassRegistration.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CGroupCondition, CCondition, kClassCondition)

CGroupCondition::~CGroupCondition() = default;

bool CGroupCondition::DeclareFields(const ClassTypeInfoPtr& type) {
    FieldTable<CGroupCondition> fields(type);
    fields.Bit("All conditions must be true", &CGroupCondition::m_BoolFields, kAllConditionsBit)
        .Description(
            "If set to true all of the sub conditions must be true in order for this condition to be true. "
            "In other case it is enough for one of subconditions to be true.");
    fields.Plain("", "Conditions", kFieldDropDown).DropDown(&ConditionClassDropDownProvider);
    return true;
}

bool CGroupCondition::CheckCondition() { return CheckConditions("Conditions", IsAllConditionsRequired()); }

}  // namespace zk

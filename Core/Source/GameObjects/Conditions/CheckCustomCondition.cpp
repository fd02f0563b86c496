// CCheckCustomCondition: declaration and the look-up of its target.

#include "Core/Source/GameObjects/Conditions/CheckCustomCondition.h"

#include "Core/Source/GameObjects/Conditions/CustomCondition.h"
#include "Include/RTTI/ClassRegistration.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CCheckCustomCondition, CCondition, kClassCondition)

CCheckCustomCondition::~CCheckCustomCondition() = default;

bool CCheckCustomCondition::DeclareFields(const ClassTypeInfoPtr& type) {
    FieldTable<CCheckCustomCondition> fields(type);
    fields.Field("Target", &CCheckCustomCondition::m_Target).Description("Custom Condition to be checked");
    return true;
}

bool CCheckCustomCondition::CheckCondition() {
    std::shared_ptr<CCustomCondition> target = m_Target.lock();
    if (!target) return IsReversed();
    return target->IsFulfilled();
}

}  // namespace zk

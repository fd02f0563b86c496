// CCondition: declaration and the "Reverse" rule.

#include "Core/Source/GameObjects/Conditions/Condition.h"

#include "Include/RTTI/ClassRegistration.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CCondition, CHierarchyObject, kClassCondition)

CCondition::~CCondition() = default;

bool CCondition::DeclareFields(const ClassTypeInfoPtr& type) {
    FieldTable<CCondition> fields(type);
    fields.Bit("Reverse", &CCondition::m_BoolFields, kReverseBit);
    return true;
}

bool CCondition::IsFulfilled() { return CheckCondition() != IsReversed(); }

int CCondition::GetGameProgressionStatus() { return 0; }

bool CCondition::CheckCondition() { return IsReversed(); }

}  // namespace zk

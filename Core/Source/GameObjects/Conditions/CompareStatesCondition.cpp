// CCompareStatesCondition: its fields and its test.

#include "Core/Source/GameObjects/Conditions/CompareStatesCondition.h"

#include "Core/Source/GameObjects/ActiveElement.h"
#include "Include/RTTI/ClassRegistration.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CCompareStatesCondition, CCondition, kClassCondition)

bool CCompareStatesCondition::DeclareFields(const ClassTypeInfoPtr& type) {
    FieldTable<CCompareStatesCondition> fields(type);
    fields.Field("Equal", &CCompareStatesCondition::m_Equal);
    fields.Field("Target A", &CCompareStatesCondition::m_TargetA);
    fields.Field("Target B", &CCompareStatesCondition::m_TargetB);
    return true;
}

bool CCompareStatesCondition::CheckCondition() {
    std::shared_ptr<CActiveElement> a = m_TargetA.lock();
    std::shared_ptr<CActiveElement> b = m_TargetB.lock();
    if (!a || !b) return IsReversed();
    return (a->GetCurState() == b->GetCurState()) == m_Equal;
}

}  // namespace zk

// Classes: CActionLogic, CCondition

#include "Core/Source/HierarchyAndObjects/ActionLogic.h"

#include "Core/Source/HierarchyAndObjects/ClassDropDownProviders.h"
#include "Core/Source/RTTI/TriggerImpl.h"
#include "Include/RTTI/ClassRegistration.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CActionLogic, CHierarchyObject, kClassAbstract | kClassAction)
ZK_RTTI_IMPLEMENT(CCondition, CHierarchyObject, kClassAbstract | kClassCondition)

bool CActionLogic::DeclareFields(const ClassTypeInfoPtr& type) {
    FieldTable<CActionLogic> fields(type);
    fields.Plain("", "Conditions", kFieldDropDown).DropDown(&ConditionClassDropDownProvider);
    fields.Bit("All conditions must be true", &CActionLogic::m_BoolFields, kAllConditionsBit);
    DeclareTrigger<void (*)()>(type, "OnFired");
    return true;
}

bool CCondition::DeclareFields(const ClassTypeInfoPtr& type) {
    FieldTable<CCondition> fields(type);
    fields.Bit("Invert", &CCondition::m_BoolFields, kInvertBit);
    return true;
}

bool CActionLogic::FireAction() {
    if (!CheckConditions("Conditions", IsAllConditionsRequired())) return false;
    const bool result = DoFireAction();
    if (result) FireTrigger("OnFired");
    return result;
}

bool CCondition::IsFulfilled() { return CheckCondition() != IsInverted(); }

HierarchyObjectPtr CActionLogic::FindObjectAt(const vec2&, bool, bool& hit) {
    hit = false;
    return HierarchyObjectPtr();
}

}  // namespace zk

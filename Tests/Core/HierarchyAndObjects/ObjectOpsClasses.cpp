#include "Tests/Core/HierarchyAndObjects/ObjectOpsClasses.h"

#include "Core/Source/HierarchyAndObjects/ClassDropDownProviders.h"
#include "Core/Source/Morl.h"
#include "Core/Source/RTTI/TriggerImpl.h"
#include "Include/RTTI/ClassRegistration.h"
#include "Include/RTTI/FieldTable.h"
#include "Include/RTTI/FunctionDefImpl.h"

namespace objops {

ZK_RTTI_IMPLEMENT(CCrate, CVisibleObject, 0)
ZK_RTTI_IMPLEMENT(CBarrel, CVisibleObject, 0)
ZK_RTTI_IMPLEMENT(CEar, CHierarchyObject, 0)
ZK_RTTI_IMPLEMENT(CLooseRecord, CRttiClass, 0)

bool CCrate::DeclareFields(const ClassTypeInfoPtr& type) {
    FieldTable<CCrate> fields(type);
    fields.Field("Count", &CCrate::m_Count);
    fields.Field("Weight", &CCrate::m_Weight);
    fields.Field("Label", &CCrate::m_Label);
    fields.Field("Codes", &CCrate::m_Codes);
    fields.Field("Anchor", &CCrate::m_Anchor);
    fields.Plain("Events", "OnClick", kFieldDropDown).DropDown(&ActionClassDropDownProvider);
    fields.Plain("", "Hide Conditions", kFieldDropDown).DropDown(&ConditionClassDropDownProvider);
    DeclareTrigger<void (*)()>(type, "OnTouched");
    DeclareTrigger<void (*)()>(type, "OnEmptied");
    return true;
}

bool CBarrel::DeclareFields(const ClassTypeInfoPtr& type) {
    FieldTable<CBarrel> fields(type);
    fields.Field("Count", &CBarrel::m_Count);
    fields.Field("Weight", &CBarrel::m_Weight);
    fields.Field("Codes", &CBarrel::m_Codes);
    fields.Field("Note", &CBarrel::m_Note);
    fields.Field("Lid", "Open", &CBarrel::m_LidOpen);
    fields.Plain("Events", "OnClick", kFieldDropDown).DropDown(&ActionClassDropDownProvider);
    DeclareTrigger<void (*)()>(type, "OnTouched");
    return true;
}

bool CEar::DeclareFields(const ClassTypeInfoPtr& type) {
    DeclareFunction(type, "Hear", &CEar::Hear);
    return true;
}

bool CLooseRecord::DeclareFields(const ClassTypeInfoPtr& type) {
    FieldTable<CLooseRecord> fields(type);
    fields.Field("Value", &CLooseRecord::m_Value);
    return true;
}

std::vector<std::string>& Journal() {
    static std::vector<std::string> journal;
    return journal;
}

void CCrate::OnParentMoved(const HierarchyObjectPtr& moved, int32_t depth) {
    CVisibleObject::OnParentMoved(moved, depth);
    Journal().push_back("moved " + GetName() + " under " + moved->GetName() + " " + std::to_string(depth));
}

void CCrate::OnCloned(const HierarchyObjectPtr& original) { m_ClonedFrom = original->GetClassName(); }

void CBarrel::OnParentMoved(const HierarchyObjectPtr& moved, int32_t depth) {
    CVisibleObject::OnParentMoved(moved, depth);
    Journal().push_back("moved " + GetName() + " under " + moved->GetName() + " " + std::to_string(depth));
}

void CBarrel::OnCloned(const HierarchyObjectPtr& original) { m_ClonedFrom = original->GetClassName(); }

}  // namespace objops

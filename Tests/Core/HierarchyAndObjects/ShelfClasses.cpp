#include "Tests/Core/HierarchyAndObjects/ShelfClasses.h"

#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/RTTI/TriggerImpl.h"
#include "Include/RTTI/ClassRegistration.h"

namespace shelftest {

ZK_RTTI_IMPLEMENT(CShelfLamp, CVisibleObject, 0)
ZK_RTTI_IMPLEMENT(CShelfGhost, CHierarchyObject, 0)

bool CShelfLamp::DeclareFields(const ClassTypeInfoPtr& type) {
    FieldTable<CShelfLamp> fields(type);
    fields.Field("Power", &CShelfLamp::m_Power);
    fields.Field("Label", &CShelfLamp::m_Label);
    fields.Field("Target", &CShelfLamp::m_Target);
    DeclareTrigger<void (*)()>(type, "OnSwitch");
    return true;
}

void CShelfLamp::OnLoad() {
    CVisibleObject::OnLoad();
    ++m_OnLoadCalls;
    m_TargetFoundOnLoad = m_Target.lock() != nullptr;
}

bool CShelfGhost::DeclareFields(const ClassTypeInfoPtr& type) {
    FieldTable<CShelfGhost> fields(type);
    fields.Field("Weight", &CShelfGhost::m_Weight);
    return true;
}

}  // namespace shelftest

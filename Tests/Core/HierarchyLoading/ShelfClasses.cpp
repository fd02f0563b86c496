#include "Tests/Core/HierarchyLoading/ShelfClasses.h"

#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/RTTI/TriggerImpl.h"
#include "Include/RTTI/ClassRegistration.h"

namespace shelftest {

ZK_RTTI_IMPLEMENT(CShelfLamp, CVisibleObject, 0)
ZK_RTTI_IMPLEMENT(CShelfGhost, CHierarchyObject, 0)

bool CShelfLamp::DeclareFields(const ClassTypeInfoPtr& type) {
    FieldTable<CShelfLamp> fields(type);
    fields.Field("Power", &CShelfLamp::m_power);
    fields.Field("Label", &CShelfLamp::m_label);
    fields.Field("Target", &CShelfLamp::m_target);
    DeclareTrigger<void (*)()>(type, "OnSwitch");
    return true;
}

void CShelfLamp::OnLoad() {
    CVisibleObject::OnLoad();
    ++m_onLoadCalls;
    m_targetFoundOnLoad = m_target.lock() != nullptr;
}

bool CShelfGhost::DeclareFields(const ClassTypeInfoPtr& type) {
    FieldTable<CShelfGhost> fields(type);
    fields.Field("Weight", &CShelfGhost::m_weight);
    return true;
}

}  // namespace shelftest

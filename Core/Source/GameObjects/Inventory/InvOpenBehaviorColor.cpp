// CInvOpenBehaviorColor: the class definition and the colour blend.
#include "Core/Source/GameObjects/Inventory/InvOpenBehaviorColor.h"

#include "Core/Source/RTTI/ClassField.h"
#include "Include/RTTI/ClassRegistration.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CInvOpenBehaviorColor, CInvOpenBehavior, 0)

bool CInvOpenBehaviorColor::DeclareFields(const ClassTypeInfoPtr& type) {
    FieldTable<CInvOpenBehaviorColor> fields(type);
    fields.Field("Time", &CInvOpenBehaviorColor::m_Time);
    fields.Field("Start", &CInvOpenBehaviorColor::m_Start);
    fields.Field("End", &CInvOpenBehaviorColor::m_End);
    return true;
}

void CInvOpenBehaviorColor::Apply(float, const std::shared_ptr<CWidget>&) {}

}  // namespace zk

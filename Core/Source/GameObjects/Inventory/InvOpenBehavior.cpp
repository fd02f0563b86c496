// The open behaviour base: its on-flag and the do-nothing apply step.
#include "Core/Source/GameObjects/Inventory/InvOpenBehavior.h"

#include "Core/Source/RTTI/ClassField.h"
#include "Include/RTTI/ClassRegistration.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CInvOpenBehavior, CHierarchyObject, 0)

bool CInvOpenBehavior::DeclareFields(const ClassTypeInfoPtr& type) {
    FieldTable<CInvOpenBehavior> fields(type);
    fields.Field("Active", &CInvOpenBehavior::m_Active);
    return true;
}

void CInvOpenBehavior::Apply(float, const std::shared_ptr<CWidget>&) {}

}  // namespace zk

// CInvOpenBehavior: the open behaviour base, its "Active" flag, its
// one-second duration, the do-nothing apply step and the editor's list of
// the behaviour classes.
#include "Core/Source/GameObjects/Inventory/InvOpenBehavior.h"

#include "Core/Source/HierarchyAndObjects/ClassDropDownProviders.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Include/RTTI/ClassRegistration.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CInvOpenBehavior, CHierarchyObject, 0)

bool CInvOpenBehavior::DeclareFields(const ClassTypeInfoPtr& type) {
    FieldTable<CInvOpenBehavior> fields(type);
    fields.Field("Active", &CInvOpenBehavior::m_Active);
    return true;
}

std::shared_ptr<CDropDownList> CInvOpenBehavior::CreateClassDropDown() { return ClassDropDownOf<CInvOpenBehavior>(); }

void CInvOpenBehavior::Apply(float, const std::shared_ptr<CWidget>&) {}

}  // namespace zk

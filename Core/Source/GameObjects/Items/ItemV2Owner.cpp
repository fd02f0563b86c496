#include "Core/Source/GameObjects/Items/ItemV2Owner.h"

#include "Core/Source/RTTI/ClassField.h"
#include "Include/RTTI/ClassRegistration.h"
#include "Include/RTTI/FunctionDefImpl.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CItemV2Owner, CWidget, 0)

namespace {

CFieldRef g_itemV2OwnerActiveField;

}  // namespace

bool CItemV2Owner::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CItemV2Owner;
    FieldTable<C> fields(type);
    FieldDeclaration active = fields.Field("Active", &C::m_Active);
    active.Description("The owner takes part in item interaction; while off its item ignores input.");
    if (CClassField* field = active.Get()) g_itemV2OwnerActiveField.Assign(field->GetSelf());
    DeclareFunction(type, "SetActive", &C::SetActive);
    DeclareFunction(type, "IsActive", &C::IsActive);
    DeclareFunction(type, "IsVisibleAndActive", &C::IsVisibleAndActive);
    return true;
}

void CItemV2Owner::SetActive(bool active) {
    if (active == m_Active) return;
    m_Active = active;
    FirePropertyChange(g_itemV2OwnerActiveField.Get());
}

}  // namespace zk

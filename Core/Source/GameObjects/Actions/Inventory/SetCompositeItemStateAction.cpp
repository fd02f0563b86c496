#include "Core/Source/GameObjects/Actions/Inventory/SetCompositeItemStateAction.h"

#include "Core/Source/GameObjects/Inventory/Item.h"
#include "Include/RTTI/ClassRegistration.h"
#include "Include/RTTI/FieldTable.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CSetCompositeItemStateAction, CActionLogic, 0)

namespace {

CFieldRef g_stateField;

}  // namespace

bool CSetCompositeItemStateAction::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CSetCompositeItemStateAction;
    FieldTable<C> fields(type);
    fields.Field("Target", &C::m_Target);
    FieldDeclaration state = fields.Field("State", &C::m_State, kFieldNamedValues);
    state.DropDown(nullptr);
    if (CClassField* field = state.Get()) g_stateField.Assign(field->GetSelf());
    return true;
}

std::shared_ptr<CClassField> CSetCompositeItemStateAction::FindLegacyField(const std::string& name,
                                                                           const std::string& group, bool& wholeValue) {
    if (name == "State Texture") return g_stateField.Get();
    return CActionLogic::FindLegacyField(name, group, wholeValue);
}

bool CSetCompositeItemStateAction::DoFireAction() {
    std::shared_ptr<CItem> item = m_Target.lock();
    if (!item) return false;
    item->SetCompositeState(m_State);
    return true;
}

}  // namespace zk

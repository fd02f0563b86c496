// CCompositeItemState: the class definition.
#include "Core/Source/GameObjects/Inventory/CompositeItemState.h"

#include "Core/Source/RTTI/ClassField.h"
#include "Include/RTTI/ClassRegistration.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CCompositeItemState, CHierarchyObject, kClassFlag8)

bool CCompositeItemState::DeclareFields(const ClassTypeInfoPtr& type) {
    FieldTable<CCompositeItemState> fields(type);
    fields.Field("State Texture", &CCompositeItemState::m_StateTexture);
    fields.Field("State Name", &CCompositeItemState::m_StateName);
    return true;
}

}  // namespace zk

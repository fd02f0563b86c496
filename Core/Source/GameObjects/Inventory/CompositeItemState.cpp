// CCompositeItemState: the class definition: the texture and the name a
// composite item takes when the state is applied.
#include "Core/Source/GameObjects/Inventory/CompositeItemState.h"

#include "Core/Source/RTTI/ClassField.h"
#include "Include/RTTI/ClassRegistration.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CCompositeItemState, CHierarchyObject, kClassFlag8)

bool CCompositeItemState::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CCompositeItemState;
    FieldTable<C> fields(type);
    fields.Field("State Texture", &C::m_StateTexture, kFieldResourceName)
        .FileFilter(kImageFileFilter)
        .Description("Composite Item's texture will be set to this one when this state is applied");
    fields.Field("State Name", &C::m_StateName, kFieldDisplayedText)
        .Description("Composite Item's name will be set to this one when this state is applied");
    return true;
}

}  // namespace zk

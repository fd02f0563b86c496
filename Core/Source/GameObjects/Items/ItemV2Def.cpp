#include "Core/Source/GameObjects/Items/ItemV2Def.h"

#include "Core/Source/RTTI/ClassField.h"
#include "Include/RTTI/ClassRegistration.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CItemV2Def, CHierarchyObject, 0)

bool CItemV2Def::DeclareFields(const ClassTypeInfoPtr& type) {
    FieldTable<CItemV2Def> fields(type);
    fields.Field("Item Name", &CItemV2Def::m_ItemName);
    fields.Field("Default Texture Name", &CItemV2Def::m_DefaultTextureName, kFieldResourceName);
    return true;
}

}  // namespace zk

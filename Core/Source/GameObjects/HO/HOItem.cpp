#include "Core/Source/GameObjects/HO/HOItem.h"

#include "Core/Source/RTTI/ClassField.h"
#include "Include/RTTI/ClassRegistration.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CHOItem, CHierarchyObject, 0)

bool CHOItem::DeclareFields(const ClassTypeInfoPtr& type) {
    FieldTable<CHOItem> fields(type);
    fields.Field("HO Item name", &CHOItem::m_ItemName);
    fields.Field("Texture Name", &CHOItem::m_TextureName, kFieldResourceName);
    return true;
}

}  // namespace zk

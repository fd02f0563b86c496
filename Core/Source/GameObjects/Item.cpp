#include "Core/Source/GameObjects/Item.h"

#include "Core/Source/RTTI/ClassField.h"
#include "Include/RTTI/ClassRegistration.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CItem, CHierarchyObject, 0)

bool CItem::DeclareFields(const ClassTypeInfoPtr& type) {
    FieldTable<CItem> fields(type);
    fields.Field("Item name", &CItem::m_ItemName);
    fields.Field("Item name (multiple instances)", &CItem::m_MultipleName);
    fields.Field("Texture Name", &CItem::m_TextureName, kFieldResourceName);
    return true;
}

}  // namespace zk

#include "Core/Source/GameObjects/HO/HOItem.h"

#include "Include/RTTI/ClassRegistration.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CHOItem, CHOItemBase, 0)

bool CHOItem::DeclareFields(const ClassTypeInfoPtr& type) {
    FieldTable<CHOItem> fields(type);
    fields.Field("HO Item name", &CHOItem::m_ItemName);
    return true;
}

}  // namespace zk

#include "Core/Source/GameObjects/Actions/Inventory/InsertItemToBox.h"

#include "Core/Source/GameObjects/Inventory/Item.h"
#include "Core/Source/GameObjects/Inventory/ItemBox.h"
#include "Include/RTTI/ClassRegistration.h"
#include "Include/RTTI/FieldTable.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CInsertItemToBox, CActionLogic, 0)

bool CInsertItemToBox::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CInsertItemToBox;
    FieldTable<C> fields(type);
    fields.Field("Item", &C::m_Item);
    fields.Field("ItemBox", &C::m_ItemBox);
    fields.Field("Play inset sound", &C::m_PlayInsertSound);
    return true;
}

bool CInsertItemToBox::DoFireAction() {
    std::shared_ptr<CItemBox> box = m_ItemBox.lock();
    std::shared_ptr<CItem> item = m_Item.lock();
    if (!box || !item) return false;
    return box->InsertItemToBox(item, m_PlayInsertSound);
}

}  // namespace zk

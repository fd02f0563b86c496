#include "Core/Source/GameObjects/InventorySlot.h"

#include "Core/Source/GameObjects/Item.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Include/RTTI/ClassRegistration.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CInventorySlot, CPanel, 0)

bool CInventorySlot::DeclareFields(const ClassTypeInfoPtr& type) {
    FieldTable<CInventorySlot> fields(type);
    fields.Field("Item", &CInventorySlot::m_Item, kFieldFlag1);
    return true;
}

std::shared_ptr<CItem> CInventorySlot::GetSlotItem() const { return m_Item.lock(); }

void CInventorySlot::SetItem(const std::shared_ptr<CItem>& item) { m_Item = item; }

void CInventorySlot::Update(float timeStep) {
    CPanel::Update(timeStep);
    if (!m_RefreshActionIndicator) return;
    m_RefreshActionIndicator = false;
    if (m_Item.lock()) UpdateCompItemIndicator();
}

}  // namespace zk

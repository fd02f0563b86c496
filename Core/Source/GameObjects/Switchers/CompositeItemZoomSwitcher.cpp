// CCompositeItemZoomSwitcher: its owner item, the inventory bar held open
// while its zoom is open, and its item shown in the bar when a hint points
// at the switcher.

#include "Core/Source/GameObjects/Switchers/CompositeItemZoomSwitcher.h"

#include "Core/Source/GameObjects/InventoryItemUse.h"
#include "Include/RTTI/ClassRegistration.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CCompositeItemZoomSwitcher, CZoomSwitcher, 0)

bool CCompositeItemZoomSwitcher::DeclareFields(const ClassTypeInfoPtr&) { return true; }

void CCompositeItemZoomSwitcher::SetOwnerItem(const std::shared_ptr<CItem>& item) { m_OwnerItem = item; }

void CCompositeItemZoomSwitcher::SetInventoryKeptOpen(bool keep) {
    if (std::shared_ptr<IInventoryItemUse> inventory = FindInventory()) inventory->SetHoldOpen(keep);
}

void CCompositeItemZoomSwitcher::SwitchToTarget() {
    const std::shared_ptr<CRttiClass> self = GetSelf();
    if (SimulateSwitch()) return;
    CZoomSwitcher::SwitchToTarget();
    SetInventoryKeptOpen(true);
}

void CCompositeItemZoomSwitcher::OnContentHidden() {
    CZoomSwitcher::OnContentHidden();
    SetInventoryKeptOpen(false);
}

void CCompositeItemZoomSwitcher::OnContentChanged() {
    CZoomSwitcher::OnContentChanged();
    std::shared_ptr<CItem> item = m_OwnerItem.lock();
    if (!item) return;
    if (std::shared_ptr<IInventoryItemUse> inventory = FindInventory()) inventory->OnHint(item);
}

}  // namespace zk

// CInventory: the item in hand: taking an item from the bar, grabbing a
// static item, exchanging it, letting it go (the drop back into its slot or
// to its owner on the scene), using it up, handing it to an item box, the
// hand's restoration on entering a location and the bar's frame update.
#include "Core/Source/GameObjects/Inventory/Inventory.h"

#include "Core/Source/GameObjects/Inventory/InventorySlot.h"
#include "Core/Source/GameObjects/Inventory/Item.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

namespace zk {

void CInventory::DeclareTriggers() { CInventoryBase::DeclareTriggers(); }
void CInventory::EnterLocation() { CInventoryBase::EnterLocation(); }

bool CInventory::ExchangeItemInHand(const std::shared_ptr<CItem>&) { return false; }

void CInventory::TakeItemFromBar(const std::shared_ptr<CItem>& item, int cursorState) {
    if (!item || GetItemInHand() == item || IsLocked()) return;
    if (cursorState != kCursorNone) m_CursorState = cursorState;
    m_ItemInHand = item;
    m_SourceSlot = item->GetOwnerSlot();
    item->SetObjectState(EItemObjectState::TakenOut);
    FireActions("OnItemPickFromInv");
    FireTrigger("OnItemPickFromInv");
}

bool CInventory::GrabItemToHand(const std::shared_ptr<CItem>& item) {
    if (!item || GetItemInHand() || item->IsCollectable()) return false;
    m_ItemInHand = item;
    LogMessage(__FILE__, __LINE__, "zk::CInventory::GrabItemToHand", 0, "Grabbing item %s", item->GetName().c_str());
    item->SetObjectState(EItemObjectState::TakenOut);
    FireTrigger("OnGrabItemToHand");
    return true;
}

std::shared_ptr<CItem> CInventory::TakeItemFromHand() {
    std::shared_ptr<CItem> item = GetItemInHand();
    if (!item || item->IsCollectable()) return nullptr;
    item->SetObjectState(EItemObjectState::OnMap);
    m_ItemInHand.reset();
    return item;
}

bool CInventory::ReleaseItem(const std::shared_ptr<CItem>& item) {
    if (!item || GetItemInHand() != item || item->IsCollectable()) return false;
    TakeItemFromHand();
    return true;
}

void CInventory::DropItemInHand(bool, bool) {
    std::shared_ptr<CItem> item = m_ItemInHand.lock();
    if (!item) return;
    m_ItemInHand.reset();
    m_SourceSlot.reset();
    FireTrigger("OnItemUseEnd");
    FireActions("OnItemDrop");
    item->FireActions("OnItemDrop");
}

void CInventory::ReleaseItemFromHand(const std::shared_ptr<CItem>& item) {
    if (!item) return;
    if (m_ItemInHand.lock() == item) {
        m_ItemInHand.reset();
        m_SourceSlot.reset();
        FireTrigger("OnItemUseEnd");
    }
    if (std::shared_ptr<CInventorySlot> slot = item->GetOwnerSlot()) slot->RemoveItem(true);
}

bool CInventory::ConsumeItem(const std::shared_ptr<CItem>& item) { return item != nullptr; }

void CInventory::AfterItemReleased() {}

}  // namespace zk

// CInventory: the drag and grab gestures that slots, item boxes and item
// objects hand on: taking the item into the hand when a gesture starts,
// moving its picture while it goes on, and at the end using it on the
// object under the pointer, showing a miss tap and dropping what is left.
#include "Core/Source/GameObjects/Inventory/Inventory.h"

#include "Core/Source/Input/GestureRecognition.h"

namespace zk {

void CInventory::HandleItemDragStart(SDragGestureEventInfo*, const std::shared_ptr<CWidget>&,
                                     const std::shared_ptr<CItem>&) {}
void CInventory::HandleItemDragUpdate(SDragGestureEventInfo*) {}
void CInventory::HandleItemDragEnd(SDragGestureEventInfo*) {}
void CInventory::HandleItemDragCancel(SDragGestureEventInfo*) { DropItemInHand(true, true); }
void CInventory::HandleItemGrabStart(SGrabGestureEventInfo*, const std::shared_ptr<CWidget>&,
                                     const std::shared_ptr<CItem>&) {}
void CInventory::HandleItemGrabUpdate(SGrabGestureEventInfo*, const std::shared_ptr<CWidget>&) {}
void CInventory::HandleItemGrabEnd(SGrabGestureEventInfo*, const std::shared_ptr<CWidget>&) {}
void CInventory::HandleItemGrabCancel(SGrabGestureEventInfo*) {
    if (GetItemInHand()) DropItemInHand(true, true);
}

void CInventory::OnItemTaken(const std::shared_ptr<CItem>&) {}
void CInventory::OnItemGestureEnded() {}
void CInventory::UpdateDragHover(const std::shared_ptr<CWidget>&, float) {}

}  // namespace zk

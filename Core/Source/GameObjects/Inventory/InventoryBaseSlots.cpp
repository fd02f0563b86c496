// CInventoryBase: the slot row: building it, sorting it, its visibility,
// sliding it and laying it out.
#include "Core/Source/GameObjects/Inventory/InventoryBase.h"

#include "Core/Source/GameObjects/Inventory/SlotBase.h"

#include <algorithm>

namespace zk {

void CInventoryBase::EnterLocation() { CLogicObject::EnterLocation(); }
bool CInventoryBase::CanSlideForward() { return false; }
bool CInventoryBase::CanSlideBackward() { return false; }
void CInventoryBase::MoveSlotsForward(size_t, size_t, int) {}
void CInventoryBase::SlideForward() {}
void CInventoryBase::MoveSlotsBackward(size_t, size_t, int) {}
void CInventoryBase::SlideBackward() {}
void CInventoryBase::AddSlot(const std::shared_ptr<CSlotBase>& slot) {
    if (!slot) return;
    m_Slots.push_back(slot);
    m_SlotsUnsorted = true;
}
void CInventoryBase::RemoveSlot(const std::shared_ptr<CSlotBase>& slot) {
    auto found = std::find(m_Slots.begin(), m_Slots.end(), slot);
    if (found != m_Slots.end()) m_Slots.erase(found);
}
void CInventoryBase::SortSlots() { m_SlotsUnsorted = false; }
void CInventoryBase::RunQueuedSlide() {}
bool CInventoryBase::IsSlotVisible(const std::shared_ptr<CSlotBase>&, bool) { return true; }
void CInventoryBase::ShowSlot(const std::shared_ptr<CSlotBase>&, float) {}
void CInventoryBase::UpdateSlotsVisibility(bool) {}
std::shared_ptr<CHierarchyObject> CInventoryBase::CreateSlot() { return nullptr; }
std::shared_ptr<CSlotBase> CInventoryBase::GetLastOccupiedSlot() { return nullptr; }
std::shared_ptr<CSlotBase> CInventoryBase::GetLastEmptySlot() { return nullptr; }
std::shared_ptr<CSlotBase> CInventoryBase::GetLastSlotInView() { return nullptr; }
void CInventoryBase::SetSlotsColor(const color&) {}
bool CInventoryBase::IsAnySlotMoving() { return false; }
void CInventoryBase::FixFocusedSlot() {}
void CInventoryBase::RefreshResizing() {}
void CInventoryBase::OnWindowChanged(vec2i&) {}
void CInventoryBase::SlotsFadeEffect(float) {}
void CInventoryBase::SlotsDelayedFadeEffect(float) {}
int CInventoryBase::FindFirstSlotInView(bool) { return -1; }
int CInventoryBase::FindLastSlotInView(bool) { return -1; }
int CInventoryBase::FindLastOccupiedSlot() { return -1; }
int CInventoryBase::CountVisibleSlots() { return 0; }

}  // namespace zk

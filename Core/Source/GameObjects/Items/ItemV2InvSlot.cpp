#include "Core/Source/GameObjects/Items/ItemV2InvSlot.h"

#include "Include/RTTI/ClassRegistration.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CItemV2InvSlot, CItemV2Owner, 0)

bool CItemV2InvSlot::DeclareFields(const ClassTypeInfoPtr&) { return true; }

bool CItemV2InvSlot::UseItem(const std::shared_ptr<CWidget>& /*item*/) { return false; }
void CItemV2InvSlot::OnItemWidgetPicked(const std::shared_ptr<CItemV2Widget>& /*widget*/) {}
void CItemV2InvSlot::OnItemWidgetDropped(const std::shared_ptr<CItemV2Widget>& /*widget*/) {}
void CItemV2InvSlot::OnItemWidgetClicked(const std::shared_ptr<CItemV2Widget>& /*widget*/) {}
void CItemV2InvSlot::OnItemUsed(const std::shared_ptr<CItemV2Widget>& /*widget*/, bool /*success*/,
                                bool /*gameProgression*/) {}
void CItemV2InvSlot::OnItemWidgetAnimationEnd(const std::shared_ptr<CItemV2Widget>& /*widget*/) {}
void CItemV2InvSlot::OnItemWidgetAnimationStart(const std::shared_ptr<CItemV2Widget>& /*widget*/) {}
void CItemV2InvSlot::OnItemDestroyed(const std::shared_ptr<CItemV2Instance>& /*item*/) {}
void CItemV2InvSlot::OnItemTransfered(const std::shared_ptr<CItemV2Instance>& /*item*/) {}
void CItemV2InvSlot::OnItemInserted(const std::shared_ptr<CItemV2Instance>& /*item*/) {}
void CItemV2InvSlot::OnItemChanged(const std::shared_ptr<CItemV2Instance>& /*item*/) {}
bool CItemV2InvSlot::AcceptsItemUse(const std::shared_ptr<CItemV2Instance>& /*item*/) { return false; }
bool CItemV2InvSlot::InsertItem(const std::shared_ptr<CItemV2Instance>& /*item*/, bool /*animate*/) { return false; }
void CItemV2InvSlot::SetInventory(const std::shared_ptr<CItemV2Inventory>& /*inventory*/) {}
std::shared_ptr<CItemV2Inventory> CItemV2InvSlot::GetInventory() { return nullptr; }

}  // namespace zk

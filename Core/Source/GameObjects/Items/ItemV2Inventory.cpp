#include "Core/Source/GameObjects/Items/ItemV2Inventory.h"

#include "Core/Source/GameObjects/Items/ItemInvSlotsLayout.h"
#include "Include/RTTI/ClassRegistration.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CItemV2Inventory, CWidget, 0)

bool CItemV2Inventory::DeclareFields(const ClassTypeInfoPtr&) { return true; }

std::shared_ptr<CWidget> CItemV2Inventory::GetSlotTemplate() { return nullptr; }
void CItemV2Inventory::OnCreate(bool /*loading*/) {  }
void CItemV2Inventory::Uninitialize() {  }
void CItemV2Inventory::OnLoad() {  }
void CItemV2Inventory::EnterLocation() {  }
void CItemV2Inventory::GetSupportedGamepadActions(std::vector<int32_t>& /*actions*/) {  }
bool CItemV2Inventory::OnGamepadAction(int32_t /*action*/) { return false; }
void CItemV2Inventory::OnItemArrived(const std::shared_ptr<CItemV2Instance>& /*item*/) {  }
void CItemV2Inventory::SetupLayout() {  }
void CItemV2Inventory::OnItemWidgetPicked(const std::shared_ptr<CItemV2InvSlot>& /*slot*/, const std::shared_ptr<CItemV2Widget>& /*widget*/) {  }
void CItemV2Inventory::OnItemWidgetAnimationEnd(const std::shared_ptr<CItemV2InvSlot>& /*slot*/, const std::shared_ptr<CItemV2Widget>& /*widget*/) {  }
void CItemV2Inventory::OnItemWidgetAnimationStart(const std::shared_ptr<CItemV2InvSlot>& /*slot*/, const std::shared_ptr<CItemV2Widget>& /*widget*/) {  }
void CItemV2Inventory::OnItemWidgetDropped(const std::shared_ptr<CItemV2InvSlot>& /*slot*/, const std::shared_ptr<CItemV2Widget>& /*widget*/) {  }
void CItemV2Inventory::OnItemWidgetClicked(const std::shared_ptr<CItemV2InvSlot>& /*slot*/, const std::shared_ptr<CItemV2Widget>& /*widget*/) {  }
void CItemV2Inventory::OnItemUsed(const std::shared_ptr<CItemV2InvSlot>& /*slot*/, const std::shared_ptr<CItemV2Widget>& /*widget*/, bool /*success*/, bool /*gameProgression*/) {  }
void CItemV2Inventory::OnItemDestroyed(const std::shared_ptr<CItemV2InvSlot>& /*slot*/, const std::shared_ptr<CItemV2Instance>& /*item*/) {  }
void CItemV2Inventory::OnItemTransfered(const std::shared_ptr<CItemV2InvSlot>& /*slot*/, const std::shared_ptr<CItemV2Instance>& /*item*/) {  }
void CItemV2Inventory::OnItemInserted(const std::shared_ptr<CItemV2InvSlot>& /*slot*/, const std::shared_ptr<CItemV2Instance>& /*item*/) {  }
void CItemV2Inventory::OnItemChanged(const std::shared_ptr<CItemV2InvSlot>& /*slot*/, const std::shared_ptr<CItemV2Instance>& /*item*/) {  }
std::shared_ptr<CItemV2Owner> CItemV2Inventory::FindSlotByDefinition(const std::shared_ptr<CItemV2Def>& /*definition*/) { return nullptr; }
bool CItemV2Inventory::CanAcceptItem(const std::shared_ptr<CItemV2Instance>& /*item*/) { return false; }
bool CItemV2Inventory::AddItem(const std::shared_ptr<CItemV2Instance>& /*item*/, bool /*animate*/) { return false; }
bool CItemV2Inventory::CollectItems(std::vector<std::shared_ptr<CItemV2Instance>>& /*items*/) { return false; }
std::shared_ptr<CParticleEffect2D> CItemV2Inventory::GetItemFlyFXTemplate() { return nullptr; }
std::shared_ptr<CItemV2Inventory> CItemV2Inventory::InventorySelf() { return nullptr; }

std::shared_ptr<CItemInvSlotsLayout> CItemV2Inventory::GetSlotLayout() const { return m_SlotLayout.lock(); }

std::shared_ptr<CItemV2Inventory> CItemV2Inventory::GetInstance(unsigned /*kind*/) { return nullptr; }

}  // namespace zk

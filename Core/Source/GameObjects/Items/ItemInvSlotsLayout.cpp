#include "Core/Source/GameObjects/Items/ItemInvSlotsLayout.h"

#include "Core/Source/GameObjects/Items/ItemV2Inventory.h"
#include "Include/RTTI/ClassRegistration.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CItemInvSlotsLayout, CWidget, 0)

bool CItemInvSlotsLayout::DeclareFields(const ClassTypeInfoPtr&) { return true; }

bool CItemInvSlotsLayout::SetInventory(const std::shared_ptr<CItemV2Inventory>& /*inventory*/) { return false; }
void CItemInvSlotsLayout::ClearSlots() {  }
bool CItemInvSlotsLayout::CollectItems(std::vector<std::shared_ptr<CItemV2Instance>>& /*items*/) { return false; }
void CItemInvSlotsLayout::GetSupportedGamepadActions(std::vector<int32_t>& /*actions*/) {  }
std::shared_ptr<CItemV2Owner> CItemInvSlotsLayout::NavigateSlots(int32_t /*action*/, std::shared_ptr<CItemV2Owner>& /*previous*/) { return nullptr; }
std::shared_ptr<CItemV2Owner> CItemInvSlotsLayout::SlotWithItemAt(int32_t /*index*/) { return nullptr; }

std::shared_ptr<CItemV2Inventory> CItemInvSlotsLayout::GetInventory() const { return m_Inventory.lock(); }

}  // namespace zk

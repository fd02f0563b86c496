#include "Core/Source/GameObjects/Items/IHOSItemSlot.h"

#include "Core/Source/GameObjects/Items/IHOSItemDef.h"
#include "Core/Source/GameObjects/Items/ItemV2Appearance.h"
#include "Include/RTTI/ClassRegistration.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CIHOSItemSlot, CItemV2InvSlot, 0)

bool CIHOSItemSlot::DeclareFields(const ClassTypeInfoPtr&) { return true; }

void CIHOSItemSlot::MouseEnter(const std::shared_ptr<CWidget>& /*previous*/, const vec2& /*position*/) {  }
void CIHOSItemSlot::MouseLeave(const HierarchyObjectPtr& /*next*/, const vec2& /*position*/) {  }
bool CIHOSItemSlot::UseItem(const std::shared_ptr<CWidget>& /*item*/) { return false; }
void CIHOSItemSlot::OnItemWidgetAnimationEnd(const std::shared_ptr<CItemV2Widget>& /*widget*/) {  }
void CIHOSItemSlot::OnItemDestroyed(const std::shared_ptr<CItemV2Instance>& /*item*/) {  }
bool CIHOSItemSlot::CanAcceptItem(const std::shared_ptr<CItemV2Instance>& /*item*/, bool /*ignoreHeldItem*/, bool /*ignoreItemOwner*/) { return false; }
bool CIHOSItemSlot::CanInsertItem(const std::shared_ptr<CItemV2Instance>& /*item*/) { return false; }
bool CIHOSItemSlot::AcceptsItemUse(const std::shared_ptr<CItemV2Instance>& /*item*/) { return false; }
bool CIHOSItemSlot::Redefine(const std::shared_ptr<CItemV2Def>& /*definition*/) { return false; }
bool CIHOSItemSlot::InsertItem(const std::shared_ptr<CItemV2Instance>& /*item*/, bool /*animate*/) { return false; }
bool CIHOSItemSlot::TransferItem(const std::shared_ptr<CItemV2Instance>& /*item*/, const std::shared_ptr<CItemV2Owner>& /*target*/, bool /*animate*/, bool /*allowSwap*/) { return false; }
float CIHOSItemSlot::GetInsertFlightSpeed() { return 0; }
float CIHOSItemSlot::GetDropFlightSpeed() { return 0; }
void CIHOSItemSlot::RemoveHelpAppearance() {  }
void CIHOSItemSlot::SetDefinition(const std::shared_ptr<CIHOSItemDef>& /*definition*/) {  }

std::shared_ptr<CIHOSItemDef> CIHOSItemSlot::GetDefinition() const { return m_Definition.lock(); }
std::shared_ptr<CItemV2Appearance> CIHOSItemSlot::GetHelpAppearance() const { return m_HelpAppearance.lock(); }

}  // namespace zk

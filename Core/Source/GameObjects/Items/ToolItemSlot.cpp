#include "Core/Source/GameObjects/Items/ToolItemSlot.h"

#include "Core/Source/GameObjects/Items/ToolItemDef.h"
#include "Include/RTTI/ClassRegistration.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CToolItemSlot, CItemV2InvSlot, 0)

bool CToolItemSlot::DeclareFields(const ClassTypeInfoPtr&) { return true; }

void CToolItemSlot::MouseEnter(const std::shared_ptr<CWidget>& /*previous*/, const vec2& /*position*/) {  }
void CToolItemSlot::MouseLeave(const HierarchyObjectPtr& /*next*/, const vec2& /*position*/) {  }
void CToolItemSlot::OnItemUsed(const std::shared_ptr<CItemV2Widget>& /*widget*/, bool /*success*/, bool /*gameProgression*/) {  }
void CToolItemSlot::OnItemWidgetAnimationEnd(const std::shared_ptr<CItemV2Widget>& /*widget*/) {  }
void CToolItemSlot::OnItemDestroyed(const std::shared_ptr<CItemV2Instance>& /*item*/) {  }
bool CToolItemSlot::CanAcceptItem(const std::shared_ptr<CItemV2Instance>& /*item*/, bool /*ignoreHeldItem*/, bool /*ignoreItemOwner*/) { return false; }
bool CToolItemSlot::Redefine(const std::shared_ptr<CItemV2Def>& /*definition*/) { return false; }
bool CToolItemSlot::InsertItem(const std::shared_ptr<CItemV2Instance>& /*item*/, bool /*animate*/) { return false; }
bool CToolItemSlot::TransferItem(const std::shared_ptr<CItemV2Instance>& /*item*/, const std::shared_ptr<CItemV2Owner>& /*target*/, bool /*animate*/, bool /*allowSwap*/) { return false; }

std::shared_ptr<CToolItemDef> CToolItemSlot::GetDefinition() const { return m_Definition.lock(); }

}  // namespace zk

#include "Core/Source/GameObjects/Items/ToolSlotsLayout.h"

#include "Include/RTTI/ClassRegistration.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CToolSlotsLayout, CItemInvSlotsLayout, 0)

bool CToolSlotsLayout::DeclareFields(const ClassTypeInfoPtr&) { return true; }

bool CToolSlotsLayout::SetInventory(const std::shared_ptr<CItemV2Inventory>& /*inventory*/) { return false; }
const CToolSlotsLayout::SlotList& CToolSlotsLayout::GetSlots() { static const SlotList kNone{}; return kNone; }

}  // namespace zk

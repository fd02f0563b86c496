#include "Core/Source/GameObjects/Items/ToolInventory.h"

#include "Include/RTTI/ClassRegistration.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CToolInventory, CItemV2Inventory, 0)

bool CToolInventory::DeclareFields(const ClassTypeInfoPtr&) { return true; }

void CToolInventory::SetupLayout() {  }
bool CToolInventory::CanAcceptItem(const std::shared_ptr<CItemV2Instance>& /*item*/) { return false; }
bool CToolInventory::AddItem(const std::shared_ptr<CItemV2Instance>& /*item*/, bool /*animate*/) { return false; }
const std::vector<reference_ptr<CItemV2Owner>>& CToolInventory::GetToolSlots() { static const std::vector<reference_ptr<CItemV2Owner>> kNone{}; return kNone; }

}  // namespace zk

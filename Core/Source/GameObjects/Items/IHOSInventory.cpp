#include "Core/Source/GameObjects/Items/IHOSInventory.h"

#include "Core/Source/GameObjects/Items/IHOSInstance.h"
#include "Include/RTTI/ClassRegistration.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CIHOSInventory, CItemV2Inventory, 0)

bool CIHOSInventory::DeclareFields(const ClassTypeInfoPtr&) { return true; }

void CIHOSInventory::EnterLocation() {  }
void CIHOSInventory::LeaveLocation() {  }
void CIHOSInventory::OnItemArrived(const std::shared_ptr<CItemV2Instance>& /*item*/) {  }
void CIHOSInventory::SetupLayout() {  }
bool CIHOSInventory::CanAcceptItem(const std::shared_ptr<CItemV2Instance>& /*item*/) { return false; }
bool CIHOSInventory::AddItem(const std::shared_ptr<CItemV2Instance>& /*item*/, bool /*animate*/) { return false; }
bool CIHOSInventory::IsInitialized() { return false; }
bool CIHOSInventory::StartInstance(const std::shared_ptr<CIHOSInstance>& /*instance*/) { return false; }
void CIHOSInventory::FillIHOSList() {  }
int32_t CIHOSInventory::GetItemsCount() { return 0; }
void CIHOSInventory::FinishCurrentInstance() {  }
bool CIHOSInventory::AddDefinitionToList(const std::shared_ptr<CIHOSItemDef>& /*definition*/) { return false; }

std::shared_ptr<CIHOSInstance> CIHOSInventory::GetCurrentInstance() const { return m_CurrentInstance.lock(); }

}  // namespace zk

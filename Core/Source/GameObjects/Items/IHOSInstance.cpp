#include "Core/Source/GameObjects/Items/IHOSInstance.h"

#include "Include/RTTI/ClassRegistration.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CIHOSInstance, CHierarchyObject, 0)

bool CIHOSInstance::DeclareFields(const ClassTypeInfoPtr&) { return true; }

void CIHOSInstance::Update(float /*timeStep*/) {  }
void CIHOSInstance::ExecuteCheat(const std::string& /*command*/) {  }
void CIHOSInstance::EnterLocation() {  }
void CIHOSInstance::LeaveLocation() {  }
void CIHOSInstance::Uninitialize() {  }
void CIHOSInstance::OnCreate(bool /*loading*/) {  }
void CIHOSInstance::OnTap(const std::shared_ptr<CWidget>& /*target*/, const vec2& /*position*/) {  }
void CIHOSInstance::OnItemAdded(const std::shared_ptr<CItemV2Instance>& /*item*/) {  }
void CIHOSInstance::OnItemArrived(const std::shared_ptr<CItemV2Instance>& /*item*/) {  }
bool CIHOSInstance::SuspendInstance(const std::shared_ptr<CItemInvSlotsLayout>& /*layout*/) { return false; }
bool CIHOSInstance::CollectSuspendedItems(std::vector<std::shared_ptr<CItemV2Instance>>& /*items*/) { return false; }
void CIHOSInstance::FinishInstance() {  }
bool CIHOSInstance::TryStartInstance() { return false; }
bool CIHOSInstance::DoStartInstance() { return false; }
bool CIHOSInstance::CheckStartConditions() { return false; }
std::shared_ptr<CItemInvSlotsLayout> CIHOSInstance::GetSlotsLayout() const { return nullptr; }
void CIHOSInstance::CollectItemPickups(std::vector<std::shared_ptr<CItemV2Pickup>>& /*out*/) {  }
std::shared_ptr<CIHOSInstance> CIHOSInstance::GetInstanceAt(unsigned /*index*/) { return nullptr; }
unsigned CIHOSInstance::GetInstanceCount() { return {}; }
std::vector<std::shared_ptr<CIHOSInstance>> CIHOSInstance::GetRunningInstances() { return {}; }
bool CIHOSInstance::IsAnyInstanceRunning() { return false; }
std::shared_ptr<CIHOSInstance> CIHOSInstance::InstanceSelf() { return nullptr; }
void CIHOSInstance::LeaveRunningList() {  }
void CIHOSInstance::SumPlayTime(bool /*startWhenUnset*/) {  }

std::shared_ptr<CItemInvSlotsLayout> CIHOSInstance::ReleaseSlotsLayout() { return nullptr; }

}  // namespace zk

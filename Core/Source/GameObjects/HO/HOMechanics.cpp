// Scaffold: the mechanics components in least form until their own work lands.
#include "Core/Source/GameObjects/HO/HOMechanics.h"

#include "Core/Source/GameObjects/HO/HOInstance.h"
#include "Core/Source/GameObjects/HO/HOInventory.h"

namespace zk {

CHOSizeMechanics::~CHOSizeMechanics() = default;
std::shared_ptr<CHOInstance> CHOSizeMechanics::GetCurrentInstance() const {
    std::shared_ptr<CHOInventory> inventory = GetInventory();
    return inventory ? inventory->GetCurrentHoInstance() : nullptr;
}
bool CHOFullscreenMechanics::IsHoActive() {
    std::shared_ptr<CHOInstance> instance = GetCurrentInstance();
    std::shared_ptr<CHOInventory> inventory = GetInventory();
    return instance && instance->IsActive() && inventory && instance->GetHierarchy() == inventory->GetHierarchy();
}
void CHOFullscreenMechanics::OnGameFinished() {}
bool CHOMiniMechanics::IsHoActive() {
    std::shared_ptr<CHOInstance> instance = GetCurrentInstance();
    return instance && instance->IsActive();
}
void CHOMiniMechanics::OnGameFinished() {}
CHOTypeMechanics::~CHOTypeMechanics() = default;
void CHOStandardMechanics::OnItemReachedInventory(const std::shared_ptr<CHOItemBase>&) {}
void CHOFrogMechanics::OnItemReachedInventory(const std::shared_ptr<CHOItemBase>&) {}
void CHOFrogMechanics::OnGameFinished() {}

}  // namespace zk

// Scaffold: the instance's item collections in least form until their own work lands.
#include "Core/Source/GameObjects/HO/HOInstance.h"

#include "Core/Source/GameObjects/HO/HOItemBase.h"

namespace zk {

void CHOInstance::FindHoItems(std::vector<std::shared_ptr<CHOItemBase>>&) {}
void CHOInstance::FindAllHoItems(std::vector<std::shared_ptr<CHOItemBase>>&) {}
bool CHOInstance::DoesItemMatch(const std::shared_ptr<CHOItemBase>& item) const { return item != nullptr; }
void CHOInstance::ClaimRequiredItems() {}
void CHOInstance::ClaimOwnItems() {}
std::shared_ptr<CHOItemBase> CHOInstance::ChooseRandomItemToFind(bool, const std::shared_ptr<CHierarchyObject>&, bool) {
    return nullptr;
}
std::shared_ptr<CHOItemBase> CHOInstance::PickRandomItem() { return nullptr; }

}  // namespace zk

// CHOGameInstance: its fields and its life from start to end.

#include "Core/Source/GameObjects/HOGame/HOGameInstance.h"

#include "Core/Source/GameObjects/HOGame/HOGame.h"
#include "Core/Source/GameObjects/HOGame/HOGameItem.h"
#include "Include/RTTI/ClassRegistration.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CHOGameInstance, CHierarchyObject, 0)

bool CHOGameInstance::DeclareFields(const ClassTypeInfoPtr& type) {
    (void)type;
    return true;
}

CHOGameInstance::CHOGameInstance() noexcept = default;
CHOGameInstance::~CHOGameInstance() = default;

void CHOGameInstance::AssignItems(const std::shared_ptr<CHOGame>&, const std::vector<std::shared_ptr<CHOGameItem>>&) {}
int32_t CHOGameInstance::CountFoundItems() const { return 0; }
std::vector<std::shared_ptr<CHOGameItem>> CHOGameInstance::GetAssignedItems() const { return {}; }
std::vector<std::shared_ptr<CHOGameItem>> CHOGameInstance::GetRequiredItems() const { return {}; }
void CHOGameInstance::Start() {}
void CHOGameInstance::Activate() {}
void CHOGameInstance::Suspend() {}
void CHOGameInstance::End(bool) {}
bool CHOGameInstance::IsAutostartReady() { return false; }
int32_t CHOGameInstance::CurrentTick() { return 0; }

}  // namespace zk

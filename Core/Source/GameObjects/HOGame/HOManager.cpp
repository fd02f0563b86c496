// CHOManager: its console methods and the slot that finds it.

#include "Core/Source/GameObjects/HOGame/HOManager.h"

#include "Include/RTTI/ClassRegistration.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CHOManager, CHierarchyObject, 0)

bool CHOManager::DeclareFields(const ClassTypeInfoPtr& type) {
    (void)type;
    return true;
}

CHOManager::CHOManager() noexcept = default;
CHOManager::~CHOManager() = default;

void CHOManager::OnLoad() { CHierarchyObject::OnLoad(); }
void CHOManager::Uninitialize() { CHierarchyObject::Uninitialize(); }
std::shared_ptr<CHOManager> CHOManager::GetInstance() { return nullptr; }

}  // namespace zk

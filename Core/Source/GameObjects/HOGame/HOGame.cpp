// CHOGame's class, its fields and the registry of loaded games.

#include "Core/Source/GameObjects/HOGame/HOGame.h"

#include "Core/Source/GameObjects/HOGame/HOBackground.h"
#include "Core/Source/GameObjects/HOGame/HOGameInstance.h"
#include "Core/Source/GameObjects/HOGame/HOList.h"
#include "Core/Source/GameObjects/HOGame/HOMechanics.h"
#include "Include/RTTI/ClassRegistration.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CHOGame, CHierarchyObject, 0)

bool CHOGame::DeclareFields(const ClassTypeInfoPtr& type) {
    (void)type;
    return true;
}

CHOGame::CHOGame() noexcept = default;
CHOGame::~CHOGame() = default;

void CHOGame::OnLoad() { CHierarchyObject::OnLoad(); }
void CHOGame::Uninitialize() { CHierarchyObject::Uninitialize(); }

std::vector<std::shared_ptr<CHOGame>> CHOGame::GetLiveGames() { return {}; }
void CHOGame::AutostartGames() {}

std::shared_ptr<CHOMechanics> CHOGame::GetMechanics() const { return m_Mechanics.lock(); }
std::shared_ptr<CHOGameInstance> CHOGame::GetCurrentInstance() const { return m_CurrentInstance.lock(); }
std::shared_ptr<CHOList> CHOGame::GetCurrentList() const { return m_CurrentList.lock(); }
std::vector<std::shared_ptr<CHOBackground>> CHOGame::GetBackgrounds() const { return {}; }

}  // namespace zk

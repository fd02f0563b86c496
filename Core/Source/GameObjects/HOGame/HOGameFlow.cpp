// How an HO game lives: its instances chosen and started, entering and
// leaving its location, its end, the tester keys and its font texts.

#include "Core/Source/GameObjects/HOGame/HOGame.h"

#include "Core/Source/GameObjects/HOGame/HOGameInstance.h"
#include "Core/Source/GameObjects/HOGame/HOGameItem.h"
#include "Core/Source/GameObjects/HOGame/HOList.h"

namespace zk {

void CHOGame::EnterLocation() { CHierarchyObject::EnterLocation(); }
void CHOGame::LeaveLocation() { CHierarchyObject::LeaveLocation(); }
bool CHOGame::KeyboardKeyUp(int32_t) { return false; }
void CHOGame::GatherFontTexts(std::vector<std::pair<std::string, std::string>>& out) {
    CHierarchyObject::GatherFontTexts(out);
}
void CHOGame::StartNextInstance() {}
void CHOGame::TryAutostart() {}
void CHOGame::StartInstance(const std::shared_ptr<CHOGameInstance>&) {}
std::shared_ptr<CHOGameInstance> CHOGame::GetNextInstance() { return nullptr; }
std::vector<std::shared_ptr<CHOGameInstance>> CHOGame::CollectInstances() { return {}; }
std::shared_ptr<CHOList> CHOGame::GetList() const { return nullptr; }
std::vector<std::shared_ptr<CHOGameItem>> CHOGame::CollectItems() { return {}; }
std::vector<std::shared_ptr<CHOGameItem>> CHOGame::GetNextListItems() { return {}; }
void CHOGame::RegisterInputListener() {}
void CHOGame::UnregisterInputListener() {}
void CHOGame::FindAllItems() {}
void CHOGame::FindRandomItem() {}
void CHOGame::Enter() {}
void CHOGame::Exit() {}
void CHOGame::FireGameActivated() {}
void CHOGame::FireGameDeactivated() {}
bool CHOGame::HasBackSwitcher() { return false; }
void CHOGame::SwitchBack() {}
void CHOGame::EndGame() {}

}  // namespace zk

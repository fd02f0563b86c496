// How an HO game lives: its instances chosen and started, entering and
// leaving its location, its end, the tester keys and its font texts.

#include "Core/Source/GameObjects/HOGame/HOGame.h"

#include "Core/Source/GameObjects/HOGame/HOBackground.h"
#include "Core/Source/GameObjects/HOGame/HOGameInstance.h"
#include "Core/Source/GameObjects/HOGame/HOGameItem.h"
#include "Core/Source/GameObjects/HOGame/HOList.h"
#include "Core/Source/GameObjects/HOGame/HOMechanics.h"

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
std::vector<std::shared_ptr<CHOGameInstance>> CHOGame::CollectInstances() {
    std::vector<std::shared_ptr<CHOGameInstance>> instances;
    CollectDescendants<CHOGameInstance>(instances);
    return instances;
}

std::shared_ptr<CHOList> CHOGame::GetList() const {
    if (std::shared_ptr<CHOList> custom = m_CustomList.lock()) return custom;
    std::shared_ptr<CHOMechanics> mechanics = GetMechanics();
    return mechanics ? mechanics->GetDefaultList() : nullptr;
}

std::vector<std::shared_ptr<CHOGameItem>> CHOGame::CollectItems() {
    std::vector<std::shared_ptr<CHOGameItem>> items;
    for (const std::shared_ptr<CHOBackground>& background : GetBackgrounds()) {
        std::vector<std::shared_ptr<CHOGameItem>> below;
        background->CollectDescendants<CHOGameItem>(below);
        // An item under a nested background belongs to the inner one only.
        for (const std::shared_ptr<CHOGameItem>& item : below)
            if (CHierarchyObject::From(item->FindAncestor(CHOBackground::GetStaticTypeInfo())) == background.get())
                items.push_back(item);
    }
    return items;
}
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

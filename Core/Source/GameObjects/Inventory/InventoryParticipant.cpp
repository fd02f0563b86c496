// The inventory takes part in the game flow: the back key sends the item
// panel's item back to the inventory, the item in hand is let go where it
// is when the project asks (a dialog opened over the game, a close-up
// closed by key), and the bar's running effect ends when the HUD
// fast-forwards its transitions. It also answers the 2D scenes' view gestures: the bar
// whose band keeps a drag that starts on it from scrolling down, and the
// shown item panel, which stops view dragging.

#include "Core/Source/GameObjects/Inventory/Inventory.h"
#include "Core/Source/GameObjects/Inventory/NewObjectPanel.h"
#include "Core/Source/Objects/SceneViewQueries.h"
#include "Core/Source/ProjectObjects/ProjectParticipants.h"

namespace zk {
namespace {

constexpr int kItemCursorAtAnchor = 3;

class CInventoryParticipant : public CProjectParticipant {
public:
    CInventoryParticipant() : CProjectParticipant("Inventory", ParticipantRank::ItemPanel) {}

    bool OnBackKey(CProject&, const SBackKeyEvent& event) override {
        if (!event.back) return false;
        std::shared_ptr<CInventory> inventory = CInventory::GetInstance();
        std::shared_ptr<CNewObjectPanel> panel = inventory ? inventory->GetItemPanel() : nullptr;
        if (!panel || !panel->IsShown()) return false;
        panel->DropToInventory();
        return true;
    }

    void LetGoOfItemInHand(CProject&) override {
        if (std::shared_ptr<CInventory> inventory = CInventory::GetInstance()) inventory->DropSelectedWithoutReturn();
    }

    void FastForwardHudTransitions(CProject&) override {
        if (std::shared_ptr<CInventory> inventory = CInventory::GetInstance()) inventory->FinishEffectScenario();
    }
};

class CInventorySceneViewQueries : public ISceneViewQueries {
public:
    bool IsNewObjectPanelShown() override {
        std::shared_ptr<CInventory> inventory = CInventory::GetInstance();
        std::shared_ptr<CNewObjectPanel> panel = inventory ? inventory->GetItemPanel() : nullptr;
        return panel && panel->IsShown();
    }
    std::shared_ptr<CHierarchyObject2D> GetInventoryBar() override { return CInventory::GetInstance(); }
    // Item-cursor state 3: the item in hand is held at an anchor (a grab
    // from another source, a gamepad take from a box or a scene object).
    bool IsItemCursorAtAnchor() override {
        std::shared_ptr<CInventory> inventory = CInventory::GetInstance();
        return inventory && inventory->GetItemCursorState() == kItemCursorAtAnchor;
    }
};

}  // namespace

ZK_PROJECT_PARTICIPANT(CInventoryParticipant);
ZK_SCENE_VIEW_QUERIES(CInventorySceneViewQueries);

}  // namespace zk

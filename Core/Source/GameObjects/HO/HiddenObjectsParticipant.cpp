// Hidden-object scenes take part in the game flow: the back key hides the
// shown replacement game of the active hidden-object inventory, and the
// active inventory's display follows the zooms that show and close. A solved
// instance of the active inventory stops the 2D scenes' view dragging and
// pinching.

#include "Core/Source/GameObjects/GameObject.h"
#include "Core/Source/GameObjects/HO/HOInstance.h"
#include "Core/Source/GameObjects/HO/HOInventory.h"
#include "Core/Source/Objects/SceneViewQueries.h"
#include "Core/Source/ProjectObjects/ProjectBackKeys.h"
#include "Core/Source/ProjectObjects/ProjectParticipants.h"

namespace zk {
namespace {

class CHiddenObjectsParticipant : public CProjectParticipant {
public:
    CHiddenObjectsParticipant() : CProjectParticipant("Hidden-object scenes", ParticipantRank::ReplacementGame) {}

    bool OnBackKey(CProject&, const SBackKeyEvent& event) override {
        if (!event.back) return false;
        std::shared_ptr<CHOInventory> inventory = CHOInventory::GetActiveInventory();
        if (!inventory || !inventory->IsHoReplacementGameAvailable() || !inventory->IsHoReplacementGameActive())
            return false;
        DropPointerInteraction();
        inventory->HideHoReplacementGame();
        return true;
    }

    // Shown, closed or starting to close: the inventory refreshes the same
    // way and judges by its own state what changes.
    void OnZoomChanged(CProject&, bool /*closing*/) override {
        if (std::shared_ptr<CHOInventory> inventory = CHOInventory::GetActiveInventory()) inventory->RefreshForZoom();
    }
};

class CHiddenObjectsSceneViewQueries : public ISceneViewQueries {
public:
    // The instance answers through the game objects' IsSolvedState; an
    // instance that is no game object has no solved state.
    bool IsHoInstanceSolved() override {
        std::shared_ptr<CHOInventory> inventory = CHOInventory::GetActiveInventory();
        std::shared_ptr<CHOInstance> instance = inventory ? inventory->GetCurrentHoInstance() : nullptr;
        std::shared_ptr<CGameObject> game = instance ? rtti_pointer_cast<CGameObject>(instance->GetSelf()) : nullptr;
        return game && game->IsSolvedState();
    }
};

}  // namespace

ZK_PROJECT_PARTICIPANT(CHiddenObjectsParticipant);
ZK_SCENE_VIEW_QUERIES(CHiddenObjectsSceneViewQueries);

}  // namespace zk

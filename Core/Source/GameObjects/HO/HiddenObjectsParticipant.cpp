// Hidden-object scenes take part in the game flow: the back key hides the
// shown replacement game of the active hidden-object inventory.

#include "Core/Source/GameObjects/HO/HOInventory.h"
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
};

}  // namespace

ZK_PROJECT_PARTICIPANT(CHiddenObjectsParticipant);

}  // namespace zk

// HO games take part in the game's frame: while a HUD is active (and not
// one in an editor's copy), every frame starts the next instance of each
// game whose conditions hold.

#include "Core/Source/GameObjects/HOGame/HOGame.h"
#include "Core/Source/GameObjects/HUD.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/ProjectObjects/ProjectParticipants.h"

namespace zk {
namespace {

class CHOGamesParticipant : public CProjectParticipant {
public:
    CHOGamesParticipant() : CProjectParticipant("HO games", ParticipantRank::AfterKeyCases + 650) {}

    void OnFrame(CProject&, float) override {
        std::shared_ptr<CHUD> hud = GetActiveHUD();
        if (!hud) return;
        const CHierarchy* hierarchy = hud->GetHierarchyRaw();
        if (hierarchy && hierarchy->IsEditorMode()) return;
        CHOGame::AutostartGames();
    }
};

}  // namespace

ZK_PROJECT_PARTICIPANT(CHOGamesParticipant);

}  // namespace zk

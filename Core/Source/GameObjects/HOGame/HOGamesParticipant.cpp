// HO games take part in the game's frame: while a HUD is active, every
// frame starts the next instance of each game whose conditions hold.

#include "Core/Source/GameObjects/HOGame/HOGame.h"
#include "Core/Source/GameObjects/HUD.h"
#include "Core/Source/ProjectObjects/ProjectParticipants.h"

namespace zk {
namespace {

class CHOGamesParticipant : public CProjectParticipant {
public:
    CHOGamesParticipant() : CProjectParticipant("HO games", ParticipantRank::AfterKeyCases + 650) {}

    void OnFrame(CProject&, float) override {
        if (GetActiveHUD()) CHOGame::AutostartGames();
    }
};

}  // namespace

ZK_PROJECT_PARTICIPANT(CHOGamesParticipant);

}  // namespace zk

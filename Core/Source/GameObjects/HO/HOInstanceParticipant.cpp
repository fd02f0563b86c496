// Hidden-object instances take part in the game's frame: while a HUD is
// active, every frame starts the first unfinished instance of each sequence
// whose conditions hold.

#include "Core/Source/GameObjects/HO/HOInstance.h"
#include "Core/Source/GameObjects/HUD.h"
#include "Core/Source/ProjectObjects/ProjectParticipants.h"

namespace zk {
namespace {

class CHOInstanceSequencesParticipant : public CProjectParticipant {
public:
    CHOInstanceSequencesParticipant()
        : CProjectParticipant("Hidden-object sequences", ParticipantRank::AfterKeyCases + 640) {}

    void OnFrame(CProject&, float) override {
        // The HUD's own pass: without an active HUD no scene starts.
        if (GetActiveHUD()) CHOInstance::CheckInstanceSequences();
    }
};

}  // namespace

ZK_PROJECT_PARTICIPANT(CHOInstanceSequencesParticipant);

}  // namespace zk

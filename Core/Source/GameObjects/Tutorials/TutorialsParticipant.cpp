// The tutorials take part in the game flow: while a tutorial runs, the back
// key opens the in-game menu.

#include "Core/Source/GameObjects/Tutorials/TutorialObject.h"
#include "Core/Source/ProjectObjects/Project.h"
#include "Core/Source/ProjectObjects/ProjectParticipants.h"

namespace zk {
namespace {

class CTutorialsParticipant : public CProjectParticipant {
public:
    CTutorialsParticipant() : CProjectParticipant("Tutorials", ParticipantRank::Tutorial) {}

    bool OnBackKey(CProject& project, const SBackKeyEvent& event) override {
        if (!event.back || !CTutorialObject::IsAnyTutorialActive()) return false;
        project.ShowInGameMenuDialog(false);
        return true;
    }
};

}  // namespace

ZK_PROJECT_PARTICIPANT(CTutorialsParticipant);

}  // namespace zk

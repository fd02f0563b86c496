// The extras screen takes part in the game flow: on an extras node Escape
// and the back key take its page container back one page.

#include "Core/Source/GameObjects/ExtrasPageContainer.h"
#include "Core/Source/ProjectObjects/Project.h"
#include "Core/Source/ProjectObjects/ProjectBackKeys.h"
#include "Core/Source/ProjectObjects/ProjectExtras.h"
#include "Core/Source/ProjectObjects/ProjectObjectLookup.h"
#include "Core/Source/ProjectObjects/ProjectParticipants.h"

namespace zk {
namespace {

class CExtrasParticipant : public CProjectParticipant {
public:
    CExtrasParticipant() : CProjectParticipant("Extras pages", ParticipantRank::ExtrasPages) {}

    bool OnBackKey(CProject& project, const SBackKeyEvent&) override {
        std::shared_ptr<CProject_Hierarchy> node = project.GetCurrentNode();
        if (!node || !node->IsKindOf(CProject_Extras::GetStaticTypeInfo().get())) return false;
        std::shared_ptr<CExtrasPageContainer> container = FindFirstOfClass<CExtrasPageContainer>(CurrentMapOf(project));
        if (!container) return false;
        container->ShowParentPage();
        return true;
    }
};

}  // namespace

ZK_PROJECT_PARTICIPANT(CExtrasParticipant);

}  // namespace zk

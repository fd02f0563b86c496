// The cut-scenes take part in the game flow: a cut-scene playing inside the
// top dialog keeps Escape and the back key from it, and the back key skips a
// playing cut-scene (on a cut-scene node, when the invoker allows it; the
// working thread's node also wants its skip button shown) or, with nothing
// playing, leaves a cut-scene node for the main menu when the node says so.
// On the extras screen any key skips.

#include "Core/Source/GameObjects/Cutscenes/CutsceneInvoker.h"
#include "Core/Source/GameObjects/Dialogs/Dialog.h"
#include "Core/Source/ProjectObjects/Project.h"
#include "Core/Source/ProjectObjects/ProjectBackKeys.h"
#include "Core/Source/ProjectObjects/ProjectCutSceneWorkingThread.h"
#include "Core/Source/ProjectObjects/ProjectExtras.h"
#include "Core/Source/ProjectObjects/ProjectObjectLookup.h"
#include "Core/Source/ProjectObjects/ProjectParticipants.h"

namespace zk {
namespace {

std::shared_ptr<CCutsceneInvoker> FindPlayingCutsceneInvoker(CProject& project) {
    return FindFirstOfClass<CCutsceneInvoker>(CurrentMapOf(project),
                                              [](CCutsceneInvoker& invoker) { return invoker.IsPlaying(); });
}

bool IsNodeOfClass(const std::shared_ptr<CProject_Hierarchy>& node, const ClassTypeInfoPtr& type) {
    return node && node->IsKindOf(type.get());
}

class CCutscenesParticipant : public CProjectParticipant {
public:
    CCutscenesParticipant() : CProjectParticipant("Cut-scenes", ParticipantRank::Cutscene) {}

    bool KeepsBackKeyFromDialog(CProject& project, CDialog& top) override {
        std::shared_ptr<CCutsceneInvoker> invoker = FindPlayingCutsceneInvoker(project);
        return invoker && invoker->IsDescendantOf(top.GetObjectSelf());
    }

    bool OnBackKey(CProject& project, const SBackKeyEvent& event) override {
        std::shared_ptr<CCutsceneInvoker> invoker = FindPlayingCutsceneInvoker(project);
        std::shared_ptr<CProject_Hierarchy> node = project.GetCurrentNode();
        if (project.GetCurrentNodeKind() == EProjectSceneKind::Cutscene && event.back) {
            if (invoker) {
                bool skip = invoker->GetSkipOnBackButton();
                if (IsNodeOfClass(node, CProject_CutSceneWorkingThread::GetStaticTypeInfo()))
                    skip = skip && invoker->IsCustomSkipButtonVisible();
                if (skip) invoker->FastForward();
            } else if (node && node->BackSwitchesToMainMenu()) {
                project.RequestMainMenu();
            }
            return true;
        }
        if (invoker && event.back) {
            if (invoker->GetSkipOnBackButton() && invoker->IsCustomSkipButtonVisible()) invoker->FastForward();
            return true;
        }
        if (invoker && IsNodeOfClass(node, CProject_Extras::GetStaticTypeInfo())) {
            invoker->FastForward();
            return true;
        }
        return false;
    }
};

}  // namespace

ZK_PROJECT_PARTICIPANT(CCutscenesParticipant);

}  // namespace zk

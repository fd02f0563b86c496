// The project's own cases of Escape and the back key, as participants in
// their places among the features' cases (ProjectParticipants.h): the open
// close-up, the map's own back button, the in-game menu of a game, the
// feature pack's overlay, the maps that go back to the main menu, and the
// main menu's quit question.

#include "Core/Source/GameObjects/Dialogs/Dialog.h"
#include "Core/Source/GameObjects/Zoom/ZoomScene.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/ProjectObjects/Project.h"
#include "Core/Source/ProjectObjects/ProjectBackKeys.h"
#include "Core/Source/ProjectObjects/ProjectParticipants.h"
#include "Core/Source/Services/AroundGameReports.h"

namespace zk {
namespace {

// The open close-up closes first, once the keys are ready, and the item in
// hand is let go; in a game only the back key closes it.
class CZoomBackKey : public CProjectParticipant {
public:
    CZoomBackKey() : CProjectParticipant("Close-up", ParticipantRank::Zoom) {}
    bool OnBackKey(CProject& project, const SBackKeyEvent& event) override {
        std::shared_ptr<CHierarchy> map = CurrentMapOf(project);
        if (!CZoomScene::GetOpenedZoomContentOf(map)) return false;
        if (!event.back && project.GetGameContent()) return false;
        if (project.IsHardwareKeysReady()) {
            DropPointerInteraction();
            DropItemInHandWithoutReturn(project);
            if (std::shared_ptr<CZoomScene> zoomScene = CZoomScene::FindZoomScene(map, true))
                zoomScene->CloseOpenedZoom(false);
        }
        return true;
    }
};

class CNodeBackButtonKey : public CProjectParticipant {
public:
    CNodeBackButtonKey() : CProjectParticipant("Map back button", ParticipantRank::NodeBackButton) {}
    bool OnBackKey(CProject& project, const SBackKeyEvent&) override {
        std::shared_ptr<CProject_Hierarchy> node = project.GetCurrentNode();
        if (!node || !node->HandleBackButton(true)) return false;
        node->HandleBackButton(false);
        return true;
    }
};

// In a game the key belongs to the in-game menu, which opens unless a dialog
// is up or the map does not allow it.
class CInGameMenuKey : public CProjectParticipant {
public:
    CInGameMenuKey() : CProjectParticipant("In-game menu", ParticipantRank::InGameMenu) {}
    bool OnBackKey(CProject& project, const SBackKeyEvent&) override {
        if (!project.GetGameContent()) return false;
        std::shared_ptr<CHierarchy> current = CurrentMapOf(project);
        std::shared_ptr<CProject_Hierarchy> node = project.GetCurrentNode();
        if ((!current || !current->GetTopDialog()) && node && node->IsInGameMenuEnabled())
            project.ShowInGameMenuDialog(false);
        return true;
    }
};

class CFeaturePackOverlayKey : public CProjectParticipant {
public:
    CFeaturePackOverlayKey() : CProjectParticipant("Feature pack overlay", ParticipantRank::FeaturePackOverlay) {}
    bool OnBackKey(CProject&, const SBackKeyEvent&) override {
        if (!IsFeaturePackOverlayShown()) return false;
        HideFeaturePackOverlay();
        return true;
    }
};

class CBackToMainMenuKey : public CProjectParticipant {
public:
    CBackToMainMenuKey() : CProjectParticipant("Back to the main menu", ParticipantRank::BackToMainMenu) {}
    bool OnBackKey(CProject& project, const SBackKeyEvent&) override {
        std::shared_ptr<CProject_Hierarchy> node = project.GetCurrentNode();
        if (!node || !node->BackSwitchesToMainMenu()) return false;
        project.RequestMainMenu();
        return true;
    }
};

// In the main menu (or a map that leaves the game on back) the quit question
// opens, unless a widget already acted on the key.
class CQuitQuestionKey : public CProjectParticipant {
public:
    CQuitQuestionKey() : CProjectParticipant("Quit question", ParticipantRank::QuitQuestion) {}
    bool OnBackKey(CProject& project, const SBackKeyEvent& event) override {
        if (event.handled) return false;
        std::shared_ptr<CProject_Hierarchy> node = project.GetCurrentNode();
        if (project.GetCurrentNodeKind() != EProjectSceneKind::Mainmenu && !(node && node->BackExitsGame()))
            return false;
        CHierarchyObject* found = CHierarchyObject::From(project.FindContentObjectOfClass("CQuestionQuitDialog"));
        std::shared_ptr<CDialog> quit = found ? rtti_pointer_cast<CDialog>(found->GetSelf()) : nullptr;
        std::shared_ptr<CHierarchy> current = CurrentMapOf(project);
        if (quit && current) quit->ShowDialog(current, kKeyDialogFadeTime);
        return true;
    }
};

}  // namespace

ZK_PROJECT_PARTICIPANT(CZoomBackKey);
ZK_PROJECT_PARTICIPANT(CNodeBackButtonKey);
ZK_PROJECT_PARTICIPANT(CInGameMenuKey);
ZK_PROJECT_PARTICIPANT(CFeaturePackOverlayKey);
ZK_PROJECT_PARTICIPANT(CBackToMainMenuKey);
ZK_PROJECT_PARTICIPANT(CQuitQuestionKey);

}  // namespace zk

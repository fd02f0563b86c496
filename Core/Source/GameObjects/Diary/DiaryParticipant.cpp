// The diary takes part in the game flow: the back key closes the open diary
// (it waits while the button's open or close scenario plays). A diary shown
// inside an open close-up closes with the close-up, which also lets go of
// the item in hand. The shown diary also stops the 2D scenes' view dragging
// and pinching.

#include "Core/Source/GameObjects/Diary/Diary.h"
#include "Core/Source/GameObjects/Diary/DiaryButton.h"
#include "Core/Source/GameObjects/Zoom/ZoomContent.h"
#include "Core/Source/GameObjects/Zoom/ZoomScene.h"
#include "Core/Source/Objects/SceneViewQueries.h"
#include "Core/Source/ProjectObjects/Project.h"
#include "Core/Source/ProjectObjects/ProjectBackKeys.h"
#include "Core/Source/ProjectObjects/ProjectParticipants.h"

namespace zk {
namespace {

class CDiaryParticipant : public CProjectParticipant {
public:
    CDiaryParticipant() : CProjectParticipant("Diary", ParticipantRank::Diary) {}

    bool OnBackKey(CProject& project, const SBackKeyEvent& event) override {
        if (!event.back) return false;
        std::shared_ptr<CDiary> diary = CDiary::GetInstance();
        if (!diary || !diary->IsShown()) return false;
        std::shared_ptr<CDiaryButton> button = diary->GetDiaryButton();
        if (button && button->IsOpenCloseScenarioPlaying()) return true;
        std::shared_ptr<CZoomScene> zoomScene = project.GetZoomScene(project.GetCurrentNode());
        HierarchyObjectPtr zoom = zoomScene ? zoomScene->GetCurrentContent() : nullptr;
        if (zoom && diary->IsDescendantOf(zoom) && project.IsHardwareKeysReady()) {
            DropPointerInteraction();
            DropItemInHandWithoutReturn(project);
            zoomScene->CloseOpenedZoom(false);
        } else {
            diary->CloseDiary();
        }
        return true;
    }
};

class CDiarySceneViewQueries : public ISceneViewQueries {
public:
    bool IsDiaryShown() override {
        std::shared_ptr<CDiary> diary = CDiary::GetInstance();
        return diary && diary->IsShown();
    }
};

}  // namespace

ZK_PROJECT_PARTICIPANT(CDiaryParticipant);
ZK_SCENE_VIEW_QUERIES(CDiarySceneViewQueries);

}  // namespace zk

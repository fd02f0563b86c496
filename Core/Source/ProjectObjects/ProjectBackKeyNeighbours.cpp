// Escape and the back key on what the scene holds besides dialogs and zooms:
// a playing cut-scene is skipped, a running tutorial or the shown travel map,
// the open diary, the shown replacement game of a hidden-object scene and the
// item panel each take the back key before the zooms and the in-game menu
// do, and the extras screen goes back one page.

#include "Core/Source/GameObjects/Cutscenes/CutsceneInvoker.h"
#include "Core/Source/GameObjects/Diary/Diary.h"
#include "Core/Source/GameObjects/ExtrasPageContainer.h"
#include "Core/Source/GameObjects/HO/HOInventory.h"
#include "Core/Source/GameObjects/Inventory.h"
#include "Core/Source/GameObjects/Map/GameMap.h"
#include "Core/Source/GameObjects/Map/ZoomScene.h"
#include "Core/Source/GameObjects/NewObjectPanel.h"
#include "Core/Source/GameObjects/TutorialObject.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/HierarchyAndObjects/HierarchyObjectCollection.h"
#include "Core/Source/ProjectObjects/Project.h"
#include "Core/Source/ProjectObjects/ProjectBackKeys.h"
#include "Core/Source/ProjectObjects/ProjectCutSceneWorkingThread.h"
#include "Core/Source/ProjectObjects/ProjectExtras.h"

namespace zk {
namespace {

constexpr int32_t kBackKeyCode = 132;

template <class T>
std::shared_ptr<T> FirstOfClassIn(const std::shared_ptr<CHierarchy>& hierarchy) {
    std::shared_ptr<IHierarchyObjectCollection> found =
        hierarchy ? hierarchy->GetObjectsOfClass(T::GetStaticTypeInfo()) : nullptr;
    for (int i = 0; found && i < found->GetCount(); ++i) {
        CHierarchyObject* object = CHierarchyObject::From(found->GetObject(i));
        if (std::shared_ptr<T> typed = object ? rtti_pointer_cast<T>(object->GetSelf()) : nullptr) return typed;
    }
    return nullptr;
}

bool IsWorkingThreadNode(const std::shared_ptr<CProject_Hierarchy>& node) {
    return node && node->IsKindOf(CProject_CutSceneWorkingThread::GetStaticTypeInfo().get());
}

bool IsExtrasNode(const std::shared_ptr<CProject_Hierarchy>& node) {
    return node && node->IsKindOf(CProject_Extras::GetStaticTypeInfo().get());
}

}  // namespace

std::shared_ptr<CCutsceneInvoker> FindPlayingCutsceneInvoker(const std::shared_ptr<CHierarchy>& hierarchy) {
    std::shared_ptr<IHierarchyObjectCollection> found =
        hierarchy ? hierarchy->GetObjectsOfClass(CCutsceneInvoker::GetStaticTypeInfo()) : nullptr;
    for (int i = 0; found && i < found->GetCount(); ++i) {
        CHierarchyObject* object = CHierarchyObject::From(found->GetObject(i));
        std::shared_ptr<CCutsceneInvoker> invoker =
            object ? rtti_pointer_cast<CCutsceneInvoker>(object->GetSelf()) : nullptr;
        if (invoker && invoker->IsPlaying()) return invoker;
    }
    return nullptr;
}

void DropItemInHandWithoutReturn() {
    if (std::shared_ptr<CInventory> inventory = CInventory::GetInstance()) inventory->DropSelectedWithoutReturn();
}

bool CProject::HandleBackKeyOnNeighbours(int32_t key) {
    const bool back = key == kBackKeyCode;
    std::shared_ptr<CHierarchy> current = std::dynamic_pointer_cast<CHierarchy>(currentHierarchy);
    std::shared_ptr<CCutsceneInvoker> invoker = FindPlayingCutsceneInvoker(current);
    // A cut-scene node: the back key skips its cut-scene when the invoker
    // lets it (the working thread's also wants its skip button shown), or
    // leaves for the main menu when nothing plays and the node says so.
    if (GetCurrentNodeKind() == EProjectSceneKind::Cutscene && back) {
        if (invoker) {
            bool skip = invoker->GetSkipOnBackButton();
            if (IsWorkingThreadNode(currentNode)) skip = skip && invoker->IsCustomSkipButtonVisible();
            if (skip) invoker->FastForward();
        } else if (currentNode && currentNode->BackSwitchesToMainMenu()) {
            mainMenuRequested = true;
        }
        return true;
    }
    if (invoker && back) {
        if (invoker->GetSkipOnBackButton() && invoker->IsCustomSkipButtonVisible()) invoker->FastForward();
        return true;
    }
    if (invoker && IsExtrasNode(currentNode)) {
        invoker->FastForward();
        return true;
    }
    if (!back) return false;
    if (CTutorialObject::IsAnyTutorialActive()) {
        ShowInGameMenuDialog(false);
        return true;
    }
    if (currentGameContent) {
        std::shared_ptr<CGameMap> map = CGameMap::FindInHierarchy(current);
        if (map && map->IsMapVisible()) {
            map->HideMap(false);
            return true;
        }
    }
    std::shared_ptr<CDiary> diary = CDiary::GetInstance();
    if (diary && diary->IsShown()) {
        std::shared_ptr<CDiaryButton> button = diary->GetDiaryButton();
        if (button && button->IsOpenCloseScenarioPlaying()) return true;
        std::shared_ptr<CZoomScene> zoomScene = GetZoomScene(currentNode);
        HierarchyObjectPtr zoom = zoomScene ? zoomScene->GetOpenedZoomContent() : nullptr;
        if (zoom && diary->IsDescendantOf(zoom) && hardwareKeysReady) {
            DropPointerInteraction();
            DropItemInHandWithoutReturn();
            zoomScene->CloseOpenedZoom(false);
        } else {
            diary->CloseDiary();
        }
        return true;
    }
    std::shared_ptr<CHOInventory> hoInventory = CHOInventory::GetActiveInventory();
    if (hoInventory && hoInventory->IsHoReplacementGameAvailable() && hoInventory->IsHoReplacementGameActive()) {
        DropPointerInteraction();
        hoInventory->HideHoReplacementGame();
        return true;
    }
    std::shared_ptr<CInventory> inventory = CInventory::GetInstance();
    std::shared_ptr<CNewObjectPanel> itemPanel = inventory ? inventory->GetItemPanel() : nullptr;
    if (itemPanel && itemPanel->IsShown()) {
        itemPanel->DropToInventory();
        return true;
    }
    return false;
}

bool CProject::HandleBackKeyOnExtrasPages() {
    if (!IsExtrasNode(currentNode)) return false;
    std::shared_ptr<CExtrasPageContainer> container =
        FirstOfClassIn<CExtrasPageContainer>(std::dynamic_pointer_cast<CHierarchy>(currentHierarchy));
    if (!container) return false;
    container->ShowParentPage();
    return true;
}

}  // namespace zk

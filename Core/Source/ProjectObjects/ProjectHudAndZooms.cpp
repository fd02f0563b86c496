// The HUD and the zooms across map switches: the content's "HUDScene" moves
// into each entered map; the zoom scene a map opens its zooms in is chosen
// here; a switch closes its open zoom and sends the contents that did not
// come from the HUD back to their places, while those that did go along.

#include "Core/Source/EventReporter/EventTrackingSession.h"
#include "Core/Source/GameObjects/HUD.h"
#include "Core/Source/GameObjects/Zoom/ZoomContent.h"
#include "Core/Source/GameObjects/Zoom/ZoomScene.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/HierarchyAndObjects/HierarchyObjectCollection.h"
#include "Core/Source/ProjectObjects/Project.h"
#include "Core/Source/ProjectObjects/ProjectNodes.h"
#include "Core/Source/ProjectObjects/ProjectObjectLookup.h"
#include "Core/Source/Services/FeaturePackServices.h"
#include "Core/Source/Services/Services.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

#include <memory>
#include <vector>

namespace zk {

void CProject::MoveHUDAndInGameMenu(bool loadIfMissing, bool moveZooms) {
    std::shared_ptr<CHierarchyObject> hudScene = currentGameContent ? currentGameContent->GetHUDScene() : nullptr;
    if (!hudScene || !currentHierarchy) {
        if (currentHierarchy && loadIfMissing && currentGameContent) {
            currentGameContent->DoLoadHUD();
            MoveHUDAndInGameMenu(false, moveZooms);
        }
        return;
    }
    std::shared_ptr<CHierarchy> current = std::dynamic_pointer_cast<CHierarchy>(currentHierarchy);
    std::shared_ptr<CHierarchy> from = hudScene->GetOwnerHierarchy();
    if (current && from && from != current && current->HasRoot()) {
        from->MoveObjectToHierarchy(hudScene->GetObjectSelf(), current->GetRoot());
        MoveObjectLast(FindObjectNamed(current, kTopScene2DName));
        // Once the HUD lives in a map its own hierarchy is left empty.
        if (from == currentGameContent->GetHUDHierarchy()) currentGameContent->UnloadHUD();
    }
    if (moveZooms) DoMoveZoomsOnHUD();
}

// A HUD hierarchy gets the tracking session when the feature pack tracks
// events: the session hands the service its identifier and is saved with
// the HUD, so a loaded game continues its session.
void CProject::EnsureEventTrackingSession(const std::shared_ptr<CHierarchy>& hierarchy) {
    std::shared_ptr<IFeaturePack> pack = GetFeaturePack();
    if (!pack || !pack->GetEventTrackingService() || !hierarchy || !hierarchy->HasRoot()) return;
    std::shared_ptr<CHierarchyObject> top = std::dynamic_pointer_cast<CHierarchyObject>(hierarchy->GetRoot());
    if (!top) return;
    std::vector<std::shared_ptr<CEventTrackingSession>> sessions;
    top->CollectInHierarchy(sessions);
    if (!sessions.empty()) return;
    std::vector<std::shared_ptr<CHUD>> huds;
    top->CollectInHierarchy(huds);
    if (huds.size() == 1) huds.front()->CreateChild("CEventTrackingSession", "EventTrackingSession");
}

void CProject::DoMoveZoomsOnHUD() {
    std::shared_ptr<CProject_Hierarchy> node = GetCurrentNode();
    std::shared_ptr<CProject_GameContent> content = node ? FindGameContentOfNode(node.get()) : nullptr;
    if (!content || content != currentGameContent)
        LogWarning(__FILE__, __LINE__, "zk::CProject::DoMoveZoomsOnHUD", 0,
                   "Try to move zooms to map out of current game");
    // The zooms opened from the HUD go along with it: a listed content that
    // lies outside the zoom scene joins its cache node.
    std::shared_ptr<CZoomScene> zoomScene = node ? GetZoomScene(node) : nullptr;
    if (!zoomScene) return;
    std::vector<std::shared_ptr<CZoomContent>> kept;
    LockReferences(zoomScene->m_OnHudZoomsVector, kept);
    for (const std::shared_ptr<CZoomContent>& zoom : kept) {
        if (zoom->IsDescendantOf(zoomScene->GetObjectSelf())) continue;
        zoom->AddToZoomScene(zoomScene);
        std::shared_ptr<CHierarchyObject> cache = zoomScene->GetZoomsCacheNode();
        if (cache && !zoom->IsDescendantOf(zoomScene->GetObjectSelf())) zoom->MoveTo(cache->GetObjectSelf(), false);
    }
}

HierarchyObjectPtr CProject::DoRemoveZooms(bool removeAll) {
    std::shared_ptr<CHierarchyObject> mapHudScene = FindObjectNamed(currentHierarchy, kHUDSceneName);
    std::shared_ptr<CZoomScene> zoomScene = GetZoomScene(GetCurrentNode());
    if (zoomScene) {
        // The open zoom closes before the contents leave, and a show or hide
        // still running ends at once, so that every content is at rest. The
        // scene hides itself when its last zoom has closed.
        zoomScene->FinishTransition();
        zoomScene->CloseOpenedZoom(false);
        zoomScene->FinishTransition();
    }
    if (removeAll && mapHudScene && zoomScene) {
        LogMessage(__FILE__, __LINE__, "zk::CProject::DoRemoveZooms", 0, "Remove Zooms from scene: %s",
                   zoomScene->GetClassName().c_str());
        zoomScene->RemoveZoomContents();
    }
    return mapHudScene ? mapHudScene->GetObjectSelf() : nullptr;
}

std::shared_ptr<CZoomScene> CProject::GetZoomScene(const std::shared_ptr<CProject_Hierarchy>& node) {
    const char* function = "zk::CProject::GetZoomScene";
    if (!node) return m_CommonZoomScene.lock();
    if (std::shared_ptr<CZoomScene> custom = node->m_CustomZoomScene.lock()) {
        LogMessage(__FILE__, __LINE__, function, 0, "Map has its own zoom scene");
        return custom;
    }
    const bool inContent = IsGameContentNode(node.get());
    if (inContent) {
        if (std::shared_ptr<CZoomScene> common = m_CommonZoomScene.lock()) return common;
        LogWarning(__FILE__, __LINE__, function, 0, "Main zooms scene isn't set, search for zooms scene will occur");
        LogWarning(__FILE__, __LINE__, function, 0, "You should set zooms scene in project properties");
    }
    if (std::shared_ptr<CHierarchyObject> hudScene = FindObjectNamed(currentHierarchy, kHUDSceneName)) {
        std::vector<std::shared_ptr<CZoomScene>> scenes;
        hudScene->CollectDescendants(scenes);
        if (!scenes.empty()) return scenes.front();
    }
    if (!inContent) {
        if (std::shared_ptr<CZoomScene> visible = CZoomScene::FindZoomScene(GetHierarchyForNode(node.get()), true))
            return visible;
    }
    LogError(__FILE__, __LINE__, function, 0, "Zooms scene not found");
    return nullptr;
}

}  // namespace zk

// Where map switches come from: the requests other parts of the game make,
// the switchers of the current map, and the frame's pick of one of them
// (with the zoom closing and the fade-out that precede the switch). Also the
// switcher list, the back hierarchy, the cursor object of a map and the
// re-creation of maps that start afresh on every entry.

#include "Core/Source/Cursor/Cursor.h"
#include "Core/Source/GameObjects/Map/ZoomScene.h"
#include "Core/Source/HierarchyAndObjects/BaseScene2D.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/HierarchyAndObjects/HierarchyObjectCollection.h"
#include "Core/Source/Objects/FaderScenario.h"
#include "Core/Source/Objects/HierarchySwitcher.h"
#include "Core/Source/ProjectObjects/Project.h"
#include "Core/Source/ProjectObjects/ProjectFileLoader.h"
#include "Core/Source/ProjectObjects/ProjectNodes.h"
#include "Core/Source/RTTI/Trigger.h"
#include "Core/Source/Services/EngineRoot.h"
#include "ZarnelKernel/Source/Profiler/Profiler.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

namespace zk {

void CProject::RequestSwitchTo(const std::shared_ptr<CProject_Hierarchy>& node, bool useFader) {
    if (!node) return;
    requestedNode = std::static_pointer_cast<CRttiClass>(node);
    requestedNodeFader = useFader;
}

void CProject::RequestCheatSwitch(const std::shared_ptr<CProject_Hierarchy>& node) {
    if (node) cheatNode = std::static_pointer_cast<CRttiClass>(node);
}

void CProject::PickMapSwitch() {
    m_PendingSwitch.newGameRequested = false;
    // A job of the working thread uses the content a switch would load,
    // unload or save: every request waits in its member until it is done.
    if (asyncLoadingTask || IsWorkingThreadBusy()) return;
    bool found = false;
    auto take = [this](const std::shared_ptr<CProject_Hierarchy>& target) {
        m_PendingSwitch.target = target;
        m_PendingSwitch.switcher.reset();
    };
    if (std::shared_ptr<CProject_Hierarchy> node = requestedNode.lock()) {
        take(node);
        requestedNode.reset();
        m_PendingSwitch.useFader = requestedNodeFader;
        found = true;
    } else if (std::shared_ptr<CProject_Hierarchy> cheat = cheatNode.lock()) {
        take(cheat);
        cheatNode.reset();
        m_PendingSwitch.useFader = false;
        m_PendingSwitch.newGameRequested = true;
        found = true;
    } else if (mainMenuRequested) {
        std::shared_ptr<CProject_Hierarchy> menu = mainMenuNode.lock();
        cheatNode.reset();
        if (menu) {
            take(menu);
            m_PendingSwitch.useFader = false;
            found = true;
        } else {
            mainMenuRequested = false;
        }
    } else if (scheduledRequested) {
        std::shared_ptr<CProject_Hierarchy> scheduled = scheduledNode.lock();
        cheatNode.reset();
        scheduledRequested = false;
        if (scheduled) {
            take(scheduled);
            m_PendingSwitch.useFader = false;
            found = true;
        }
    } else if (currentHierarchy && m_PendingSwitch.switcher.expired()) {
        Profiler::ScopedSample sample("GetActiveSwitcher");
        found = GetActiveSwitcher(m_PendingSwitch, false, true);
    }
    if (!found) return;
    if (currentNode) CloseOpenedZoomFor(m_PendingSwitch.target);
    if (waitingForFadeOut) return;
    std::shared_ptr<CHierarchySwitcher> switcher = m_PendingSwitch.switcher.lock();
    const bool fade = switcher ? !switcher->IsNoFade() : m_PendingSwitch.useFader;
    isSwitchingMap = true;
    if (!fadersDisabled && fade)
        PlayFader(CFaderScenario::kFadeOut, currentNode);
    else
        NotifyOnFadeOutEnd(std::shared_ptr<CFaderScenario>());
}

bool CProject::GetActiveSwitcher(SMapSwitchRequest& request, bool dropWithoutContent, bool clearActive) {
    if (IsWorkingThreadBusy()) return false;
    for (const std::weak_ptr<CHierarchySwitcher>& weak : switchers) {
        std::shared_ptr<CHierarchySwitcher> switcher = weak.lock();
        if (!switcher || !switcher->GetActiveFlag()) continue;
        request.switchOnSave = switcher->GetSwitchOnSave();
        if (clearActive) switcher->SetActiveFlag(false);
        request.switcher = switcher;
        request.target = switcher->GetTarget();
        if (!request.target) {
            if (switcher->IsExitGameSwitcher()) return true;
            request.switcher.reset();
            continue;
        }
        request.useFader = false;
        if (dropWithoutContent && !IsGameContentNode(request.target.get())) {
            request.target.reset();
            request.switcher.reset();
            continue;
        }
        return true;
    }
    return false;
}

void CProject::FindSwitchers() {
    std::shared_ptr<CHierarchy> map = std::dynamic_pointer_cast<CHierarchy>(currentHierarchy);
    if (!map) return;
    std::shared_ptr<IHierarchyObjectCollection> found = map->GetObjectsOfClass(CHierarchySwitcher::GetStaticTypeInfo());
    for (int i = 0; found && i < found->GetCount(); ++i) {
        CHierarchyObject* object = CHierarchyObject::From(found->GetObject(i));
        std::shared_ptr<CHierarchySwitcher> switcher =
            object ? rtti_pointer_cast<CHierarchySwitcher>(object->GetSelf()) : nullptr;
        if (!switcher) continue;
        switchers.push_back(switcher);
        // An activation left from an earlier visit never switches.
        if (switcher->GetActiveFlag()) switcher->SetActiveFlag(false);
    }
}

void CProject::RefreshSwitchers() {
    switchers.clear();
    FindSwitchers();
}

std::vector<std::shared_ptr<CHierarchySwitcher>> CProject::GetSwitchers() const {
    std::vector<std::shared_ptr<CHierarchySwitcher>> live;
    for (const std::weak_ptr<CHierarchySwitcher>& weak : switchers)
        if (std::shared_ptr<CHierarchySwitcher> switcher = weak.lock()) live.push_back(switcher);
    return live;
}

void CProject::DoFindBackHierarchy() {
    for (const std::weak_ptr<CHierarchySwitcher>& weak : switchers) {
        std::shared_ptr<CHierarchySwitcher> switcher = weak.lock();
        if (!switcher || !switcher->IsBackSwitcher()) continue;
        backHierarchy = switcher->GetTarget();
        if (backHierarchy) {
            LogMessage(__FILE__, __LINE__, "zk::CProject::DoFindBackHierarchy", 0, "BackHierarchy: %s",
                       backHierarchy->GetName().c_str());
            return;
        }
    }
}

void CProject::UpdateBackSwitchers() {
    if (!backHierarchy) DoFindBackHierarchy();
    if (!backHierarchy) return;
    std::shared_ptr<CProject_Hierarchy> destination = backHierarchy;
    if (currentNode && currentNode->CanEnterFromGame() && extrasReturnNode) destination = extrasReturnNode;
    if (currentNode == backHierarchy) return;
    for (const std::weak_ptr<CHierarchySwitcher>& weak : switchers)
        if (std::shared_ptr<CHierarchySwitcher> switcher = weak.lock())
            if (switcher->IsBackSwitcher()) switcher->SetTarget(destination);
}

HierarchyObjectPtr CProject::FindTopScene(const std::shared_ptr<IHierarchy>& hierarchy) {
    std::shared_ptr<CHierarchy> map = std::dynamic_pointer_cast<CHierarchy>(hierarchy);
    if (!map || !map->HasRoot()) return nullptr;
    CHierarchyObject* root = CHierarchyObject::From(map->GetRoot());
    if (!root) return nullptr;
    for (auto it = root->GetChildren().rbegin(); it != root->GetChildren().rend(); ++it)
        if (*it && (*it)->IsKindOf(CBaseScene2D::GetStaticTypeInfo().get())) return (*it)->GetObjectSelf();
    return nullptr;
}

void CProject::ReleaseCursorObject(const std::shared_ptr<IHierarchy>& hierarchy) {
    if (std::shared_ptr<ICursor> service = GetCursor()) service->SetCursorObject(nullptr);
    std::shared_ptr<CHierarchyObject> cursor = cursorObject.lock();
    std::shared_ptr<CHierarchy> map = std::dynamic_pointer_cast<CHierarchy>(hierarchy);
    if (cursor && map) map->DestroyObject(*cursor->GetGuid());
    cursorObject.reset();
}

void CProject::MarkHierarchyForReload(const std::shared_ptr<CProject_Hierarchy>& node) {
    if (!node || !rtti_pointer_cast<CProject_CutSceneWorkingThread>(node->GetSelf())) return;
    auto found = nodeHierarchies.find(*node->GetGuid());
    if (found != nodeHierarchies.end()) found->second.reloadOnEnter = true;
}

void CProject::RecreateMarkedHierarchy(const std::shared_ptr<CProject_Hierarchy>& node) {
    if (!node) return;
    auto found = nodeHierarchies.find(*node->GetGuid());
    if (found == nodeHierarchies.end() || !found->second.reloadOnEnter) return;
    SProjectHierarchyEntry& entry = found->second;
    if (entry.hierarchy) {
        entry.hierarchy->UnloadResources();
        entry.hierarchy->Finalize();
    }
    entry.hierarchy = NewLinkedHierarchy(node);
    if (entry.hierarchy && !node->GetFileName().empty())
        entry.hierarchy->Load(ResolveGameFilePath(node->GetFileName()), true);
    entry.reloadOnEnter = false;
}

}  // namespace zk

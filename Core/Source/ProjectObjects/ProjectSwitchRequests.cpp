// Where map switches come from: the requests other parts of the game make,
// the switchers of the current map, and the frame's pick of one of them
// (with the zoom closing and the fade-out that precede the switch). Also the
// switcher list and the back hierarchy.

#include "Core/Source/ProjectObjects/ProjectSwitchRequests.h"

#include "Core/Source/GameObjects/Switchers/LocationSwitcher.h"
#include "Core/Source/GameObjects/Zoom/ZoomScene.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/HierarchyAndObjects/HierarchyObjectCollection.h"
#include "Core/Source/Objects/FaderScenario.h"
#include "Core/Source/Objects/HierarchySwitcher.h"
#include "Core/Source/ProjectObjects/Project.h"
#include "Core/Source/ProjectObjects/ProjectMapSwitching.h"
#include "Core/Source/ProjectObjects/ProjectNodes.h"
#include "ZarnelKernel/Source/Profiler/Profiler.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

namespace zk {

void CProjectSwitchRequests::RequestSwitchTo(const std::shared_ptr<CProject_Hierarchy>& node, bool useFader) {
    if (!node) return;
    m_RequestedNode = std::static_pointer_cast<CRttiClass>(node);
    m_RequestedNodeFader = useFader;
}

void CProjectSwitchRequests::RequestCheatSwitch(const std::shared_ptr<CProject_Hierarchy>& node) {
    if (node) m_CheatNode = std::static_pointer_cast<CRttiClass>(node);
}

void CProjectSwitchRequests::ScheduleSwitch(std::shared_ptr<CProject_Hierarchy> node) {
    // A switch already on its way keeps its target.
    if (m_Pending.target) return;
    m_ScheduledNode = node;
    m_ScheduledRequested = true;
}

std::shared_ptr<CProject_Hierarchy> CProjectSwitchRequests::GetScheduledSwitch() const {
    return m_ScheduledRequested ? m_ScheduledNode.lock() : nullptr;
}

void CProjectSwitchRequests::CloseOpenedZoomFor(const std::shared_ptr<CProject_Hierarchy>& target) {
    if (std::shared_ptr<CZoomScene> zoom = m_Project.GetZoomScene(m_Project.GetCurrentNode()))
        zoom->CloseOpenedZoom(target && target->m_CustomZoomScene.lock() != nullptr);
}

void CProjectSwitchRequests::Pick() {
    m_Pending.newGameRequested = false;
    // A job of the working thread uses the content a switch would load,
    // unload or save: every request waits in its member until it is done.
    if (m_Project.IsContentLoading() || m_Project.IsWorkingThreadBusy()) return;
    bool found = false;
    auto take = [this](const std::shared_ptr<CProject_Hierarchy>& target) {
        m_Pending.target = target;
        m_Pending.switcher.reset();
    };
    if (std::shared_ptr<CProject_Hierarchy> node = m_RequestedNode.lock()) {
        take(node);
        m_RequestedNode.reset();
        m_Pending.useFader = m_RequestedNodeFader;
        found = true;
    } else if (std::shared_ptr<CProject_Hierarchy> cheat = m_CheatNode.lock()) {
        take(cheat);
        m_CheatNode.reset();
        m_Pending.useFader = false;
        m_Pending.newGameRequested = true;
        found = true;
    } else if (m_MainMenuRequested) {
        std::shared_ptr<CProject_Hierarchy> menu = m_Project.GetMainMenuNode();
        m_CheatNode.reset();
        if (menu) {
            take(menu);
            m_Pending.useFader = false;
            found = true;
        } else {
            m_MainMenuRequested = false;
        }
    } else if (m_ScheduledRequested) {
        std::shared_ptr<CProject_Hierarchy> scheduled = m_ScheduledNode.lock();
        m_CheatNode.reset();
        m_ScheduledRequested = false;
        if (scheduled) {
            take(scheduled);
            m_Pending.useFader = false;
            found = true;
        }
    } else if (m_Project.GetCurrentHierarchy() && m_Pending.switcher.expired()) {
        Profiler::ScopedSample sample("GetActiveSwitcher");
        found = GetActiveSwitcher(m_Pending, false, true);
    }
    if (!found) return;
    if (m_Project.GetCurrentNode()) CloseOpenedZoomFor(m_Pending.target);
    if (m_Project.IsWaitingForFadeOut()) return;
    std::shared_ptr<CHierarchySwitcher> switcher = m_Pending.switcher.lock();
    const bool fade = switcher ? !switcher->IsNoFade() : m_Pending.useFader;
    m_SwitchingMap = true;
    if (!m_Project.AreFadersDisabled() && fade)
        m_Project.PlayFader(CFaderScenario::kFadeOut, m_Project.GetCurrentNode());
    else
        m_Project.NotifyOnFadeOutEnd(std::shared_ptr<CFaderScenario>());
}

SMapSwitchRequest CProjectSwitchRequests::TakePending(const std::shared_ptr<CProject_Hierarchy>& mainMenu) {
    SMapSwitchRequest taken = m_Pending;
    m_Pending.switcher.reset();
    m_Pending.target.reset();
    if (taken.target && taken.target == mainMenu) m_MainMenuRequested = false;
    m_ScheduledRequested = false;
    return taken;
}

void CProjectSwitchRequests::DropPending() {
    m_Pending.switcher.reset();
    m_Pending.target.reset();
    m_SwitchingMap = false;
}

bool CProjectSwitchRequests::GetActiveSwitcher(SMapSwitchRequest& request, bool dropWithoutContent, bool clearActive) {
    if (m_Project.IsWorkingThreadBusy()) return false;
    for (const std::weak_ptr<CHierarchySwitcher>& weak : m_Switchers) {
        std::shared_ptr<CHierarchySwitcher> switcher = weak.lock();
        if (!switcher || !switcher->GetActiveFlag()) continue;
        request.switchOnSave = switcher->GetSwitchOnSave();
        if (clearActive) switcher->SetActiveFlag(false);
        request.switcher = switcher;
        request.target = switcher->GetTarget();
        if (!request.target) {
            if (switcher->IsExitGame()) return true;
            request.switcher.reset();
            continue;
        }
        request.useFader = false;
        if (dropWithoutContent && !CProject::IsGameContentNode(request.target.get())) {
            request.target.reset();
            request.switcher.reset();
            continue;
        }
        return true;
    }
    return false;
}

void CProjectSwitchRequests::FindSwitchers() {
    std::shared_ptr<CHierarchy> map = std::dynamic_pointer_cast<CHierarchy>(m_Project.GetCurrentHierarchy());
    if (!map) return;
    std::shared_ptr<IHierarchyObjectCollection> found = map->GetObjectsOfClass(CHierarchySwitcher::GetStaticTypeInfo());
    for (int i = 0; found && i < found->GetCount(); ++i) {
        CHierarchyObject* object = CHierarchyObject::From(found->GetObject(i));
        std::shared_ptr<CHierarchySwitcher> switcher =
            object ? rtti_pointer_cast<CHierarchySwitcher>(object->GetSelf()) : nullptr;
        if (!switcher) continue;
        m_Switchers.push_back(switcher);
        // An activation left from an earlier visit never switches.
        if (switcher->GetActiveFlag()) switcher->SetActiveFlag(false);
    }
}

void CProjectSwitchRequests::RefreshSwitchers() {
    m_Switchers.clear();
    FindSwitchers();
}

std::vector<std::shared_ptr<CHierarchySwitcher>> CProjectSwitchRequests::GetSwitchers() const {
    std::vector<std::shared_ptr<CHierarchySwitcher>> live;
    for (const std::weak_ptr<CHierarchySwitcher>& weak : m_Switchers)
        if (std::shared_ptr<CHierarchySwitcher> switcher = weak.lock()) live.push_back(switcher);
    return live;
}

void CProjectSwitchRequests::HighlightSwitchers() {
    std::shared_ptr<CProject_Hierarchy> current = m_Project.GetCurrentNode();
    if (current && current->GetClassName() == "CProject_HOGame") return;
    if (!m_Project.GetGameContent()) return;
    LogMessage(__FILE__, __LINE__, "zk::CProject::HighlightSwitchers", 0, "Highlight switchers");
    for (const std::weak_ptr<CHierarchySwitcher>& weak : m_Switchers) {
        std::shared_ptr<CHierarchySwitcher> switcher = weak.lock();
        if (switcher && switcher->IsActive() && switcher->GetClassName() == "CLocationSwitcher")
            switcher->ShowHighlight();
    }
}

void CProjectSwitchRequests::ClearSwitcherHighlights(const std::shared_ptr<CHierarchyObject>& except) {
    for (const std::weak_ptr<CHierarchySwitcher>& weak : m_Switchers) {
        std::shared_ptr<CHierarchySwitcher> switcher = weak.lock();
        if (switcher && switcher != except && switcher->IsHighlighted()) switcher->RemoveHighlight();
    }
}

bool CProjectSwitchRequests::IsAnySwitcherHighlighted() const {
    for (const std::weak_ptr<CHierarchySwitcher>& weak : m_Switchers) {
        std::shared_ptr<CHierarchySwitcher> switcher = weak.lock();
        if (switcher && switcher->IsHighlighted()) return true;
    }
    return false;
}

void CProjectSwitchRequests::DoFindBackHierarchy() {
    for (const std::weak_ptr<CHierarchySwitcher>& weak : m_Switchers) {
        std::shared_ptr<CHierarchySwitcher> switcher = weak.lock();
        if (!switcher || !switcher->IsBackSwitcher()) continue;
        m_BackHierarchy = switcher->GetTarget();
        if (m_BackHierarchy) {
            LogMessage(__FILE__, __LINE__, "zk::CProject::DoFindBackHierarchy", 0, "BackHierarchy: %s",
                       m_BackHierarchy->GetName().c_str());
            return;
        }
    }
}

void CProjectSwitchRequests::UpdateBackSwitchers(const std::shared_ptr<CProject_Hierarchy>& extrasReturn) {
    if (!m_BackHierarchy) DoFindBackHierarchy();
    if (!m_BackHierarchy) return;
    std::shared_ptr<CProject_Hierarchy> destination = m_BackHierarchy;
    std::shared_ptr<CProject_Hierarchy> current = m_Project.GetCurrentNode();
    if (current && current->CanEnterFromGame() && extrasReturn) destination = extrasReturn;
    if (current == m_BackHierarchy) return;
    for (const std::weak_ptr<CHierarchySwitcher>& weak : m_Switchers)
        if (std::shared_ptr<CHierarchySwitcher> switcher = weak.lock())
            if (switcher->IsBackSwitcher()) switcher->SetTarget(destination);
}

// The project's request operations.

void CProject::RequestSwitchTo(const std::shared_ptr<CProject_Hierarchy>& node, bool useFader) {
    m_SwitchRequests->RequestSwitchTo(node, useFader);
}

void CProject::RequestCheatSwitch(const std::shared_ptr<CProject_Hierarchy>& node) {
    m_SwitchRequests->RequestCheatSwitch(node);
}

void CProject::RequestMainMenu() { m_SwitchRequests->RequestMainMenu(); }

bool CProject::IsMainMenuRequested() const { return m_SwitchRequests->IsMainMenuRequested(); }

void CProject::ScheduleSwitch(std::shared_ptr<CProject_Hierarchy> node) {
    m_SwitchRequests->ScheduleSwitch(std::move(node));
}

std::shared_ptr<CProject_Hierarchy> CProject::GetScheduledSwitch() const {
    return m_SwitchRequests->GetScheduledSwitch();
}

std::shared_ptr<CProject_Hierarchy> CProject::GetCheatNode() const { return m_SwitchRequests->GetCheatNode(); }

const CProject::SMapSwitchRequest& CProject::GetPendingSwitch() const { return m_SwitchRequests->GetPending(); }

bool CProject::IsSwitchingMap() const { return m_SwitchRequests->IsSwitchingMap(); }

bool CProject::GetActiveSwitcher(SMapSwitchRequest& request, bool dropWithoutContent, bool clearActive) {
    return m_SwitchRequests->GetActiveSwitcher(request, dropWithoutContent, clearActive);
}

void CProject::FindSwitchers() { m_SwitchRequests->FindSwitchers(); }

void CProject::RefreshSwitchers() { m_SwitchRequests->RefreshSwitchers(); }

std::vector<std::shared_ptr<CHierarchySwitcher>> CProject::GetSwitchers() const {
    return m_SwitchRequests->GetSwitchers();
}

void CProject::HighlightSwitchers(bool force) {
    (void)force;  // no tutorial can be active yet: nothing holds the aid back
    m_SwitchRequests->HighlightSwitchers();
}

void CProject::ClearSwitcherHighlights(const std::shared_ptr<CHierarchyObject>& except) {
    m_SwitchRequests->ClearSwitcherHighlights(except);
}

bool CProject::IsAnySwitcherHighlighted() { return m_SwitchRequests->IsAnySwitcherHighlighted(); }

void CProject::DoFindBackHierarchy() { m_SwitchRequests->DoFindBackHierarchy(); }

void CProject::UpdateBackSwitchers() { m_SwitchRequests->UpdateBackSwitchers(m_MapSwitching->GetExtrasReturnNode()); }

std::shared_ptr<CProject_Hierarchy> CProject::GetBackHierarchy() const { return m_SwitchRequests->GetBackHierarchy(); }

}  // namespace zk

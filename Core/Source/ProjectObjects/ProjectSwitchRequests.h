#pragma once
// Where map switches come from: the requests other parts of the game make
// (a node, the cheat's node, the main menu, a scheduled node), the switchers
// of the current map, and the frame's pick of one of them, which becomes the
// pending switch. Also the back hierarchy the back switchers lead to and the
// switchers' highlight. Main thread only.

#include "Core/Source/ProjectObjects/ProjectMapSwitchRequest.h"
#include "Include/Reference/ReferencePtr.h"

#include <memory>
#include <vector>

namespace zk {

class CHierarchyObject;
class CProject;

class CProjectSwitchRequests {
public:
    explicit CProjectSwitchRequests(CProject& project) : m_Project(project) {}

    void RequestSwitchTo(const std::shared_ptr<CProject_Hierarchy>& node, bool useFader);
    void RequestCheatSwitch(const std::shared_ptr<CProject_Hierarchy>& node);
    void RequestMainMenu() { m_MainMenuRequested = true; }
    bool IsMainMenuRequested() const { return m_MainMenuRequested; }
    void ScheduleSwitch(std::shared_ptr<CProject_Hierarchy> node);
    std::shared_ptr<CProject_Hierarchy> GetScheduledSwitch() const;
    std::shared_ptr<CProject_Hierarchy> GetCheatNode() const { return m_CheatNode.lock(); }

    // The frame's pick: the first request in order of precedence, else an
    // activated switcher; the fade-out (or its end at once) follows.
    void Pick();
    // The switch starts: the pending switch is handed over and the requests
    // it fulfils are dropped.
    SMapSwitchRequest TakePending(const std::shared_ptr<CProject_Hierarchy>& mainMenu);
    // The pending switch is refused: nothing switches.
    void DropPending();
    // The switch is over (done, refused or ended by quitting).
    void EndSwitch() { m_SwitchingMap = false; }
    const SMapSwitchRequest& GetPending() const { return m_Pending; }
    bool IsSwitchingMap() const { return m_SwitchingMap; }
    // The current map's zoom closes ahead of a switch to the target.
    void CloseOpenedZoomFor(const std::shared_ptr<CProject_Hierarchy>& target);

    bool GetActiveSwitcher(SMapSwitchRequest& request, bool dropWithoutContent, bool clearActive);
    void FindSwitchers();
    void RefreshSwitchers();
    void ClearSwitchers() { m_Switchers.clear(); }
    std::vector<std::shared_ptr<CHierarchySwitcher>> GetSwitchers() const;
    void HighlightSwitchers();
    void ClearSwitcherHighlights(const std::shared_ptr<CHierarchyObject>& except);
    bool IsAnySwitcherHighlighted() const;

    void DoFindBackHierarchy();
    // Points the back switchers at the back hierarchy, or at extrasReturn
    // while the current node is an extras page.
    void UpdateBackSwitchers(const std::shared_ptr<CProject_Hierarchy>& extrasReturn);
    std::shared_ptr<CProject_Hierarchy> GetBackHierarchy() const { return m_BackHierarchy; }
    void SetBackHierarchy(std::shared_ptr<CProject_Hierarchy> node) { m_BackHierarchy = std::move(node); }

private:
    CProject& m_Project;
    SMapSwitchRequest m_Pending;
    bool m_SwitchingMap = false;
    reference_ptr<CProject_Hierarchy> m_RequestedNode;
    bool m_RequestedNodeFader = false;
    reference_ptr<CProject_Hierarchy> m_CheatNode;
    bool m_MainMenuRequested = false;
    bool m_ScheduledRequested = false;
    std::weak_ptr<CProject_Hierarchy> m_ScheduledNode;
    std::vector<std::weak_ptr<CHierarchySwitcher>> m_Switchers;
    std::shared_ptr<CProject_Hierarchy> m_BackHierarchy;
};

}  // namespace zk
